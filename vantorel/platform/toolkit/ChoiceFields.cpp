/*
 * Keeps an enumeration's value as a 64-bit integer and converts at the edges through the type's
 * reflected operations. Writes to the "value" property, with or without notification, pass through
 * ToInteger, which rejects what the enumeration cannot hold; reads box the integer again. The
 * choice methods work by position in the type's enumerator list, so an index and a value are
 * different things.
 */
#include "vantorel/platform/toolkit/ChoiceFields.h"

#include <stdexcept>

namespace Vantorel::Platform::Toolkit {

EnumField::EnumField(const Type& enumType, std::string label)
    : BaseField<std::int64_t>(std::move(label))
    , enumType_(&enumType) {
    // The other methods rely on this check, since they use the type's integer conversions and
    // enumerators.
    if (enumType.GetKind() != TypeKind::Enum) {
        throw std::invalid_argument("EnumField: " + enumType.GetFullName() + " is not an enumeration");
    }
}

Value EnumField::GetEnumValue() const {
    const TypeOps& ops = enumType_->Ops();
    std::shared_ptr<void> box = ops.newBox();
    // The value came in through ToInteger, which checked that it fits.
    ops.fromInteger(box.get(), GetValue());
    return Value::Copy(*enumType_, box.get());
}

std::size_t EnumField::GetChoiceCount() const {
    return enumType_->GetEnumerators().size();
}

std::string EnumField::GetChoiceText(std::size_t index) const {
    if (index >= GetChoiceCount()) {
        throw std::out_of_range("EnumField::GetChoiceText: index past the choices");
    }
    return enumType_->GetEnumerators()[index].name;
}

std::string EnumField::GetSelectedText() const {
    if (std::optional<std::size_t> index = GetSelectedIndex()) {
        return GetChoiceText(*index);
    }
    return std::to_string(GetValue()); // a value without a name shows as its number
}

// The first match wins. If two names share a value, choosing the second one reads back as the
// index and text of the first.
std::optional<std::size_t> EnumField::GetSelectedIndex() const {
    std::span<const Type::Enumerator> enumerators = enumType_->GetEnumerators();
    for (std::size_t index = 0; index < enumerators.size(); ++index) {
        if (enumerators[index].value == GetValue()) {
            return index;
        }
    }
    return std::nullopt;
}

void EnumField::Choose(std::size_t index) {
    if (index < GetChoiceCount() && IsEnabledInHierarchy()) {
        SetValue(enumType_->GetEnumerators()[index].value);
    }
}

std::optional<std::int64_t> EnumField::ToInteger(const Value& value) const {
    const TypeOps& ops = enumType_->Ops();
    std::int64_t integer = 0;
    // Types are compared by address. A value already of this enumeration needs no range check.
    if (value.GetType() == enumType_) {
        return ops.toInteger(value.Data());
    }
    if (const auto* wide = value.TryGet<std::int64_t>()) {
        integer = *wide;
    } else if (const auto* narrow = value.TryGet<std::int32_t>()) {
        integer = *narrow;
    } else {
        return std::nullopt;
    }
    // An integer must fit the enumeration's underlying type, or it could not be boxed back.
    std::shared_ptr<void> probe = ops.newBox();
    // The box is thrown away; only the conversion's success matters. With an unsigned 8-bit
    // underlying type, 300 gives none.
    if (!ops.fromInteger(probe.get(), integer)) {
        return std::nullopt;
    }
    return integer;
}

Value EnumField::GetProperty(std::string_view name) const {
    return name == "value" ? GetEnumValue() : BaseField<std::int64_t>::GetProperty(name);
}

bool EnumField::SetProperty(std::string_view name, const Value& value) {
    if (name != "value") {
        return BaseField<std::int64_t>::SetProperty(name, value);
    }
    std::optional<std::int64_t> integer = ToInteger(value);
    if (integer) {
        SetValue(*integer);
    }
    // Tells whether the value was acceptable, not whether it changed. On false the field keeps its
    // old value.
    return integer.has_value();
}

bool EnumField::SetPropertyWithoutNotify(std::string_view name, const Value& value) {
    if (name != "value") {
        return BaseField<std::int64_t>::SetPropertyWithoutNotify(name, value);
    }
    std::optional<std::int64_t> integer = ToInteger(value);
    if (integer) {
        // Same check as SetProperty, but stored without the change notification.
        SetValueWithoutNotify(*integer);
    }
    return integer.has_value();
}

} // namespace Vantorel::Platform::Toolkit
