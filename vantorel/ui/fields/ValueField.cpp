/*
 * Picks an input control for a type known only at run time and hides it behind untyped values and
 * two events. Initialize calls CreateField, which chooses the control by the type's kind and
 * subscribes to it before it is added as a child. From then on changes flow from the control
 * through those subscriptions to ValueChanged and InputApplied, while reads, writes and bindings
 * go straight to the control's "value" property. A type without a control leaves the pointer null,
 * and the accessors then do nothing or give an empty value.
 */
#include "vantorel/ui/fields/ValueField.h"

#include "vantorel/common/math/Float2.h"
#include "vantorel/common/math/Float3.h"
#include "vantorel/common/math/Int2.h"
#include "vantorel/common/math/Int3.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/VectorFields.h"
#include "vantorel/ui/fields/ConvertingVectorField.h"
#include "vantorel/ui/fields/FieldExtension.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <utility>

namespace Vantorel::Common::UI {

using Platform::Type;
using Platform::TypeKind;
using Platform::TypeOf;
using Platform::Value;
using Platform::Toolkit::BindingMode;
using Platform::Toolkit::ChangeEvent;
using Platform::Toolkit::Element;
using Platform::Toolkit::UpdateTrigger;

namespace Toolkit = Platform::Toolkit;

// Only stores the arguments. A virtual call made here would reach this class's CreateField and not
// a subclass's, so the control has to wait for Initialize.
ValueField::ValueField(const Type* valueType, bool isDelayed, std::string label)
    : valueType_(valueType)
    , isDelayed_(isDelayed)
    , label_(std::move(label)) {
}

ValueField::~ValueField() = default;

void ValueField::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before the control is made, so a call that comes back here from within CreateField
    // returns at once. A type without a control counts as initialized too and is not tried again.
    initialized_ = true;
    if (std::unique_ptr<Element> control = CreateField(valueType_, isDelayed_, label_)) {
        valueFieldConcrete_ = &Add(std::move(control));
    }
}

std::unique_ptr<Element> ValueField::CreateField(const Type* valueType, bool isDelayed,
                                                 const std::string& label) {
    if (valueType == nullptr) {
        return nullptr;
    }
    // The kind alone settles the plain types. An enumeration or a struct also passes its type on,
    // since the control depends on which one it is: Int32 gives an IntegerField at once, while
    // Float2 is a struct and is told apart in CreateVectorFieldFor.
    switch (valueType->GetKind()) {
    case TypeKind::Int32:
        return CreateTextField<Toolkit::IntegerField>(isDelayed, label);
    case TypeKind::Int64:
        return CreateTextField<Toolkit::LongField>(isDelayed, label);
    case TypeKind::Float:
        return CreateTextField<Toolkit::FloatField>(isDelayed, label);
    case TypeKind::Double:
        return CreateTextField<Toolkit::DoubleField>(isDelayed, label);
    case TypeKind::String:
        return CreateTextField<Toolkit::TextField>(isDelayed, label);
    case TypeKind::Bool:
        return CreateToggle(label);
    case TypeKind::Enum:
        return CreateEnumField(*valueType, label);
    case TypeKind::Struct:
        return CreateVectorFieldFor(*valueType, label);
    default:
        return nullptr;
    }
}

template <class TField>
std::unique_ptr<Element> ValueField::CreateTextField(bool isDelayed, const std::string& label) {
    // Numbers are capped; text is not.
    const std::int32_t maxLength = std::is_same_v<TField, Toolkit::TextField> ? -1 : MaxLength;
    auto field = std::make_unique<TField>(label, maxLength);
    field->SetDelayed(isDelayed);
    return RelayChangesAndCommits(std::move(field));
}

// Takes the control by its concrete type, because that type selects the overload of
// RegisterInputAppliedCallback: text, composite or plain. It needs a fully built control, as the
// inner elements are searched during the call. Ownership passes through, and the control stays at
// the same address, so the subscriptions remain good.
template <class TField>
std::unique_ptr<Element> ValueField::RelayChangesAndCommits(std::unique_ptr<TField> field) {
    controlChanged_.push_back(field->ValueChanged().Subscribe(
        [this](const auto& change) { RaiseValueChanged(Value::From(change.newValue)); }));
    for (Platform::Subscription& commit :
         FieldExtension::RegisterInputAppliedCallback(*field, [this] { RaiseInputApplied(); })) {
        // The registration is a temporary that ends with the loop. Each subscription is moved into
        // the member, otherwise the commits would stop being reported right here.
        controlChanged_.push_back(std::move(commit));
    }
    return field;
}

// Compares addresses, which relies on there being one Type object for each type. The engine's
// vectors get the plain vector fields; the foundation's get a converting one, so a Float2 is
// edited as a Vector2 but read back through "value" as a Float2. Any other struct gives null.
std::unique_ptr<Element> ValueField::CreateVectorFieldFor(const Type& valueType, const std::string& label) {
    using Platform::Vector2;
    using Platform::Vector2Int;
    using Platform::Vector3;
    using Platform::Vector3Int;
    if (&valueType == &TypeOf<Vector2>()) {
        return RelayChangesAndCommits(std::make_unique<Toolkit::Vector2Field>(label));
    }
    if (&valueType == &TypeOf<Vector3>()) {
        return RelayChangesAndCommits(std::make_unique<Toolkit::Vector3Field>(label));
    }
    if (&valueType == &TypeOf<Vector2Int>()) {
        return RelayChangesAndCommits(std::make_unique<Toolkit::Vector2IntField>(label));
    }
    if (&valueType == &TypeOf<Vector3Int>()) {
        return RelayChangesAndCommits(std::make_unique<Toolkit::Vector3IntField>(label));
    }
    if (&valueType == &TypeOf<Float2>()) {
        return RelayChangesAndCommits(std::make_unique<ConvertingVectorField<Vector2, Float2>>(label));
    }
    if (&valueType == &TypeOf<Float3>()) {
        return RelayChangesAndCommits(std::make_unique<ConvertingVectorField<Vector3, Float3>>(label));
    }
    if (&valueType == &TypeOf<Int2>()) {
        return RelayChangesAndCommits(std::make_unique<ConvertingVectorField<Vector2Int, Int2>>(label));
    }
    if (&valueType == &TypeOf<Int3>()) {
        return RelayChangesAndCommits(std::make_unique<ConvertingVectorField<Vector3Int, Int3>>(label));
    }
    return nullptr;
}

std::unique_ptr<Element> ValueField::CreateToggle(const std::string& label) {
    auto toggle = std::make_unique<Toolkit::Toggle>(label);
    controlChanged_.push_back(toggle->ValueChanged().Subscribe([this](const ChangeEvent<bool>& change) {
        RaiseValueChanged(Value::From(change.newValue));
        // A toggle has no unfinished state, so each change is also a commit. The order matters to
        // listeners: the new value is announced first, then its commit.
        RaiseInputApplied();
    }));
    return toggle;
}

std::unique_ptr<Element> ValueField::CreateEnumField(const Type& valueType, const std::string& label) {
    auto field = std::make_unique<Toolkit::EnumField>(valueType, label);
    // The callback needs the control after the owning pointer has been returned, so it captures a
    // plain one. The subscription belongs to this field, which also owns the control.
    Toolkit::EnumField* enumField = field.get();
    controlChanged_.push_back(
        field->ValueChanged().Subscribe([this, enumField](const ChangeEvent<std::int64_t>&) {
            // The event carries a bare 64-bit number, so the value is read from the control to
            // hand out one of the enumeration's own type.
            RaiseValueChanged(enumField->GetEnumValue());
            RaiseInputApplied();
        }));
    return field;
}

Value ValueField::GetValue() const {
    return valueFieldConcrete_ != nullptr ? valueFieldConcrete_->GetProperty("value") : Value();
}

// Before Initialize there is no control yet, so a value written then is dropped and not kept for
// later. The same holds for the silent write, the binding and the margin below.
void ValueField::SetValue(const Value& value) {
    if (valueFieldConcrete_ != nullptr) {
        valueFieldConcrete_->SetProperty("value", value);
    }
}

// Skips the control's change notification, on which ValueChanged depends, so data can be shown
// without being reported as an edit.
void ValueField::SetValueWithoutNotify(const Value& value) {
    if (valueFieldConcrete_ != nullptr) {
        valueFieldConcrete_->SetPropertyWithoutNotify("value", value);
    }
}

void ValueField::SetValueDataBinding(std::string_view sourcePropertyName, BindingMode bindingMode,
                                     UpdateTrigger updateTrigger) {
    if (valueFieldConcrete_ != nullptr) {
        Extensions::ElementExtension::SetDataBinding(*valueFieldConcrete_, "value", sourcePropertyName,
                                                     bindingMode, updateTrigger);
    }
}

void ValueField::ClearMarginLeft() {
    if (valueFieldConcrete_ != nullptr) {
        valueFieldConcrete_->GetStyle().marginLeft = 0.0f;
    }
}

// Gives subclasses that make their own control a way to report its changes, since the events
// themselves are private. The same goes for RaiseInputApplied.
void ValueField::RaiseValueChanged(const Value& newValue) {
    valueChanged_.Raise(newValue);
}

void ValueField::RaiseInputApplied() {
    inputApplied_.Raise();
}

} // namespace Vantorel::Common::UI
