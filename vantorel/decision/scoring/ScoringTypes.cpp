/*
 * Describes the scoring classes to the type registry: parent class, name, fields and, for some, a
 * category. RegisterScoringTypes is the single entry and runs the helpers so that a parent is
 * registered ahead of the classes derived from it: members and containers, then the family bases,
 * then the templates for each value type and the concrete classes on top of them. The helpers
 * write to the one registry that TypeRegistry::Instance() returns and keep no state of their own.
 * The name strings are the ones documents use, so they have to stay as they are even when a C++
 * class or field is renamed.
 */
#include "vantorel/decision/scoring/ScoringTypes.h"

#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Consideration.h"
#include "vantorel/decision/scoring/InputFromSource.h"
#include "vantorel/decision/scoring/Normalizations.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <cstdint>
#include <string>

namespace Vantorel::Cognara {
namespace {

using Platform::TypeRegistry;

// Joined only in RegisterConcrete; the other registrations spell their names out in full, so a
// change here has to be repeated in them.
constexpr const char* prefix = "Vantorel.Cognara.";

// The ending of the name is .NET's mark for a generic type with one type parameter. Generic takes
// that name together with TValue, so each value type is registered as a type of its own.
template <class TValue>
void RegisterInputOf() {
    TypeRegistry::Instance().Class<InputOf<TValue>, Input>(
        TypeRegistry::Generic<TValue>("Vantorel.Cognara.Input`1"));
}

// Names InputOf<T> as the parent, so RegisterInputOf<T> has to come first. InputValue is described
// once, on the template, and not again for concrete classes such as BasicInputInt.
template <class T>
void RegisterBasicInput() {
    TypeRegistry::Instance()
        .Class<BasicInput<T>, InputOf<T>>(TypeRegistry::Generic<T>("Vantorel.Cognara.BasicInput`1"))
        .Field("InputValue", &BasicInput<T>::inputValue);
}

// Registers T as a child of Base under the prefix plus the name: "AgentFilter" becomes
// "Vantorel.Cognara.AgentFilter". It describes no fields, so a class with fields of its own needs
// a registration written out, as CooldownElapsedTimeInput has.
template <class T, class Base>
void RegisterConcrete(const char* name, const char* category) {
    auto builder = TypeRegistry::Instance().Class<T, Base>(std::string(prefix) + name);
    // Null leaves the type without a category; the target filters are registered that way.
    if (category != nullptr) {
        builder.Category(category);
    }
}

// Keeps parent before child for one value type; a new value type needs this call before its
// concrete input is registered.
template <class TValue>
void RegisterInputs() {
    RegisterInputOf<TValue>();
    RegisterBasicInput<TValue>();
}

template <class TValue>
void RegisterNormalizationBases() {
    auto& types = TypeRegistry::Instance();
    types.Class<InputNormalizationOf<TValue>, InputNormalization>(
        TypeRegistry::Generic<TValue>("Vantorel.Cognara.InputNormalization`1"));
    types.Class<BasicNormalization<TValue>, InputNormalizationOf<TValue>>(
        TypeRegistry::Generic<TValue>("Vantorel.Cognara.BasicNormalization`1"));
}

// The templates with configured limits. They derive from InputNormalizationOf<TValue> and not from
// BasicNormalization<TValue>, so RegisterNormalizationBases<TValue> has to run before this.
template <class TValue>
void RegisterLimitBases() {
    auto& types = TypeRegistry::Instance();
    types
        .Class<DivideByMaxValueNormalization<TValue>, InputNormalizationOf<TValue>>(
            TypeRegistry::Generic<TValue>("Vantorel.Cognara.DivideByMaxValueNormalization`1"))
        .Field("MaxValue", &DivideByMaxValueNormalization<TValue>::maxValue);
    types
        .Class<InRangeNormalization<TValue>, InputNormalizationOf<TValue>>(
            TypeRegistry::Generic<TValue>("Vantorel.Cognara.InRangeNormalization`1"))
        .Field("MinValue", &InRangeNormalization<TValue>::minValue)
        .Field("MaxValue", &InRangeNormalization<TValue>::maxValue);
    types
        .Class<IsGreaterThanOrEqualToValueNormalization<TValue>, InputNormalizationOf<TValue>>(
            TypeRegistry::Generic<TValue>("Vantorel.Cognara.IsGreaterThanOrEqualToValueNormalization`1"))
        .Field("Value", &IsGreaterThanOrEqualToValueNormalization<TValue>::value);
    types
        .Class<IsLessThanOrEqualToValueNormalization<TValue>, InputNormalizationOf<TValue>>(
            TypeRegistry::Generic<TValue>("Vantorel.Cognara.IsLessThanOrEqualToValueNormalization`1"))
        .Field("Value", &IsLessThanOrEqualToValueNormalization<TValue>::value);
}

void RegisterMembersAndContainers() {
    auto& types = TypeRegistry::Instance();
    types.Class<CognaraMember>("Vantorel.Cognara.CognaraMember");
    types.Class<InputContainer>("Vantorel.Cognara.InputContainer");
    types.Class<InputNormalizationContainer>("Vantorel.Cognara.InputNormalizationContainer");
    types.Class<ConsiderationContainer>("Vantorel.Cognara.ConsiderationContainer");
    types.Class<TargetFilterContainer>("Vantorel.Cognara.TargetFilterContainer");
    // CognaraMemberItem is a template over its container, so each container needs its own call;
    // RegisterBases then names three of these instantiations as parents.
    CognaraMemberItem<InputContainer>::RegisterTypes();
    CognaraMemberItem<InputNormalizationContainer>::RegisterTypes();
    CognaraMemberItem<ConsiderationContainer>::RegisterTypes();
    CognaraMemberItem<TargetFilterContainer>::RegisterTypes();
}

void RegisterAllInputs() {
    RegisterInputs<bool>();
    RegisterInputs<std::int32_t>();
    RegisterInputs<std::int64_t>();
    RegisterInputs<float>();
    RegisterInputs<double>();
    // The library's vector inputs derive from these.
    RegisterInputs<Platform::Vector2>();
    RegisterInputs<Platform::Vector2Int>();
    RegisterInputs<Platform::Vector3>();
    RegisterInputs<Platform::Vector3Int>();
    // Only the five scalar types get a concrete basic input here; the vector types stop at the
    // templates.
    RegisterConcrete<BasicInputBool, BasicInput<bool>>("BasicInputBool", "Basic");
    RegisterConcrete<BasicInputInt, BasicInput<std::int32_t>>("BasicInputInt", "Basic");
    RegisterConcrete<BasicInputLong, BasicInput<std::int64_t>>("BasicInputLong", "Basic");
    RegisterConcrete<BasicInputFloat, BasicInput<float>>("BasicInputFloat", "Basic");
    RegisterConcrete<BasicInputDouble, BasicInput<double>>("BasicInputDouble", "Basic");
    // Derives from InputOf<float> directly, so it has no InputValue; its own field is what a
    // document sets.
    TypeRegistry::Instance()
        .Class<CooldownElapsedTimeInput, InputOf<float>>("Vantorel.Cognara.CooldownElapsedTimeInput")
        .Field("CooldownStartTime", &CooldownElapsedTimeInput::cooldownStartTime);
    TypeRegistry::Instance().Enum<InputSource>("Vantorel.Cognara.InputSource");
}

// Goes from the bases to the limit templates to the concrete classes. Limit templates are
// registered for int32 and float only, so a bool normalization cannot name one of them as its
// parent without a further RegisterLimitBases call.
void RegisterNormalizations() {
    RegisterNormalizationBases<bool>();
    RegisterNormalizationBases<std::int32_t>();
    RegisterNormalizationBases<float>();
    RegisterLimitBases<std::int32_t>();
    RegisterLimitBases<float>();
    RegisterConcrete<BasicNormalizationBool, BasicNormalization<bool>>("BasicNormalizationBool", "Basic");
    RegisterConcrete<BasicNormalizationFloat, BasicNormalization<float>>("BasicNormalizationFloat", "Basic");
    RegisterConcrete<BasicNormalizationInt, BasicNormalization<std::int32_t>>("BasicNormalizationInt",
                                                                              "Basic");
    RegisterConcrete<DivideByMaxValueNormalizationFloat, DivideByMaxValueNormalization<float>>(
        "DivideByMaxValueNormalizationFloat", "Division");
    RegisterConcrete<DivideByMaxValueNormalizationInt, DivideByMaxValueNormalization<std::int32_t>>(
        "DivideByMaxValueNormalizationInt", "Division");
    RegisterConcrete<InRangeNormalizationFloat, InRangeNormalization<float>>("InRangeNormalizationFloat",
                                                                             "Range");
    RegisterConcrete<InRangeNormalizationInt, InRangeNormalization<std::int32_t>>("InRangeNormalizationInt",
                                                                                  "Range");
    // Shares its parent with InRangeNormalizationFloat, so both have the same MinValue and
    // MaxValue; the pair for int32 below is built alike.
    RegisterConcrete<IsInRangeNormalizationFloat, InRangeNormalization<float>>("IsInRangeNormalizationFloat",
                                                                               "Range");
    RegisterConcrete<IsInRangeNormalizationInt, InRangeNormalization<std::int32_t>>(
        "IsInRangeNormalizationInt", "Range");
    RegisterConcrete<IsGreaterThanOrEqualToValueNormalizationFloat,
                     IsGreaterThanOrEqualToValueNormalization<float>>(
        "IsGreaterThanOrEqualToValueNormalizationFloat", "Comparison");
    RegisterConcrete<IsGreaterThanOrEqualToValueNormalizationInt,
                     IsGreaterThanOrEqualToValueNormalization<std::int32_t>>(
        "IsGreaterThanOrEqualToValueNormalizationInt", "Comparison");
    RegisterConcrete<IsLessThanOrEqualToValueNormalizationFloat,
                     IsLessThanOrEqualToValueNormalization<float>>(
        "IsLessThanOrEqualToValueNormalizationFloat", "Comparison");
    RegisterConcrete<IsLessThanOrEqualToValueNormalizationInt,
                     IsLessThanOrEqualToValueNormalization<std::int32_t>>(
        "IsLessThanOrEqualToValueNormalizationInt", "Comparison");
    TypeRegistry::Instance()
        .Class<IsInCooldownNormalization, InputNormalizationOf<float>>(
            "Vantorel.Cognara.IsInCooldownNormalization")
        .Field("CooldownDuration", &IsInCooldownNormalization::cooldownDuration);
}

void RegisterTargetFilters() {
    RegisterConcrete<AgentFilter, TargetFilter>("AgentFilter", nullptr);
    RegisterConcrete<OtherFilter, TargetFilter>("OtherFilter", nullptr);
}

} // namespace

// Reaches the persisted private fields of the family bases.
struct ScoringTypeRegistrar {
    // Its struct stands outside the unnamed namespace because the friend declaration in
    // TargetFilter names Vantorel::Cognara::ScoringTypeRegistrar; moved inside, it would be
    // another type and lose access to the private fields.
    static void RegisterBases() {
        auto& types = TypeRegistry::Instance();
        types.Class<Input, CognaraMemberItem<InputContainer>>("Vantorel.Cognara.Input")
            .DataMember("Category", &Input::category_)
            .DataMember("HasNoTarget", &Input::hasNoTarget_)
            .DataMember("EnableCachePerTarget", &Input::enableCachePerTarget_);
        types
            .Class<InputNormalization, CognaraMemberItem<InputNormalizationContainer>>(
                "Vantorel.Cognara.InputNormalization")
            .DataMember("Category", &InputNormalization::category_)
            .DataMember("HasNoTarget", &InputNormalization::hasNoTarget_)
            .DataMember("EnableCachePerTarget", &InputNormalization::enableCachePerTarget_)
            .DataMember("Input", &InputNormalization::inputName_);
        types.Class<TargetFilter, CognaraMemberItem<TargetFilterContainer>>("Vantorel.Cognara.TargetFilter")
            .DataMember("Category", &TargetFilter::category_);
    }
};

void RegisterScoringTypes() {
    // Input stands for the whole set. It is registered in the second step, so registering it from
    // elsewhere beforehand would make this call skip all the rest.
    if (Platform::TypeOf<Input>().IsRegistered()) {
        return;
    }
    RegisterMembersAndContainers();
    ScoringTypeRegistrar::RegisterBases();
    RegisterAllInputs();
    RegisterNormalizations();
    RegisterTargetFilters();
}

} // namespace Vantorel::Cognara
