/*
 * Checks the reflection data of the scoring types: their names, fields, categories and whether an
 * object can be created from them. Two helpers reduce a type to plain strings, which are compared
 * with a table of expected rows. Registration has to run first, because the rows look their types
 * up by name in the shared registry.
 */
#include "vantorel/decision/scoring/ScoringTypes.h"
#include "vantorel/common/Registration.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Normalizations.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/platform/reflection/Attribute.h"
#include "vantorel/platform/reflection/Field.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Platform::TypeRegistry;

// Includes inherited fields, base class first. The vectors are compared element by element, so the
// order of the fields is checked as well as their names.
std::vector<std::string> FieldNames(const Platform::Type& type) {
    std::vector<std::string> names;
    for (const Platform::Field* field : type.GetAllFields()) {
        names.push_back(field->GetName());
    }
    return names;
}

// A type without the attribute gives an empty string, which is what the rows with no category
// expect.
std::string CategoryOf(const Platform::Type& type) {
    const auto* category = type.GetAttribute<Platform::CategoryAttribute>();
    return category == nullptr ? "" : category->category;
}

TEST(ScoringTypes, DocumentNamesFieldsAndCategories) {
    Common::RegisterFoundationTypes();
    RegisterScoringTypes();
    RegisterScoringTypes(); // a second call does nothing

    struct Expected {
        const char* name;
        std::vector<std::string> fields;
        const char* category;
    };
    const std::vector<std::string> input = {"Id", "Name", "Category", "HasNoTarget", "EnableCachePerTarget"};
    // Takes the base list by value, so the shared lists stay unchanged while many rows extend
    // them. The normalization list has six names, and adding MaxValue gives a row of seven.
    auto with = [](std::vector<std::string> base, std::vector<std::string> more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    const auto normalization = with(input, {"Input"});
    const std::vector<Expected> expected = {
        {"Vantorel.Cognara.BasicInputFloat", with(input, {"InputValue"}), "Basic"},
        {"Vantorel.Cognara.BasicInputLong", with(input, {"InputValue"}), "Basic"},
        {"Vantorel.Cognara.CooldownElapsedTimeInput", with(input, {"CooldownStartTime"}), ""},
        {"Vantorel.Cognara.BasicNormalizationBool", normalization, "Basic"},
        {"Vantorel.Cognara.DivideByMaxValueNormalizationFloat", with(normalization, {"MaxValue"}),
         "Division"},
        {"Vantorel.Cognara.InRangeNormalizationInt", with(normalization, {"MinValue", "MaxValue"}), "Range"},
        {"Vantorel.Cognara.IsInRangeNormalizationFloat", with(normalization, {"MinValue", "MaxValue"}),
         "Range"},
        {"Vantorel.Cognara.IsLessThanOrEqualToValueNormalizationFloat", with(normalization, {"Value"}),
         "Comparison"},
        {"Vantorel.Cognara.IsInCooldownNormalization", with(normalization, {"CooldownDuration"}), ""},
        {"Vantorel.Cognara.AgentFilter", {"Id", "Name", "Category"}, ""},
        {"Vantorel.Cognara.OtherFilter", {"Id", "Name", "Category"}, ""},
    };
    for (const Expected& e : expected) {
        const Platform::Type* type = TypeRegistry::Instance().FindByName(e.name);
        // Must be an ASSERT, since the next lines dereference the type.
        ASSERT_NE(type, nullptr) << e.name;
        EXPECT_EQ(FieldNames(*type), e.fields) << e.name;
        EXPECT_EQ(CategoryOf(*type), e.category) << e.name;
    }
    // A generic base is registered under its full name with the argument type in brackets.
    // Comparing addresses shows that both lookups reach the same Type object.
    EXPECT_EQ(&Platform::TypeOf<InputOf<float>>(),
              TypeRegistry::Instance().FindByName("Vantorel.Cognara.Input`1[System.Single]"));
    EXPECT_NE(Platform::TypeOf<BasicInputFloat>().CreateObject(), nullptr);
    EXPECT_EQ(Platform::TypeOf<InputOf<float>>().CreateObject(), nullptr); // a base: never created
}

} // namespace
} // namespace Vantorel::Cognara
