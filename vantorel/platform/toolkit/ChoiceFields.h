#pragma once

#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {

/// The untyped side of a popup field, through which the drawing side lists and picks choices. A "/"
/// in a choice's text files it under a submenu of the text before it.
class PopupFieldBase {
public:
    virtual ~PopupFieldBase() = default;
    [[nodiscard]] virtual std::size_t GetChoiceCount() const = 0;
    /// The text the list shows for a choice.
    [[nodiscard]] virtual std::string GetChoiceText(std::size_t index) const = 0;
    /// The text shown for the chosen value.
    [[nodiscard]] virtual std::string GetSelectedText() const = 0;
    /// The index of the chosen value among the choices, or none.
    [[nodiscard]] virtual std::optional<std::size_t> GetSelectedIndex() const = 0;
    /// The user's pick: sets the value to that choice with its change notification. Nothing for an
    /// index past the choices or a field disabled here or above.
    virtual void Choose(std::size_t index) = 0;
};

/// A field whose value is one of a list of choices, shown through formatting callbacks.
template <class T>
class PopupField : public BaseField<T>, public PopupFieldBase {
public:
    using Formatter = std::function<std::string(const T&)>;

    explicit PopupField(std::string label = {}, std::vector<T> choices = {}, T value = T{})
        : BaseField<T>(std::move(label), nullptr, std::move(value))
        , choices_(std::move(choices)) {}

    [[nodiscard]] std::string_view GetTypeName() const override { return "PopupField"; }

    [[nodiscard]] std::vector<T>& GetChoices() { return choices_; }
    [[nodiscard]] const std::vector<T>& GetChoices() const { return choices_; }
    void SetChoices(std::vector<T> choices) { choices_ = std::move(choices); }

    /// How a choice reads in the list; without one, the selected-value formatter or the value's text.
    void SetFormatListItem(Formatter format) { formatListItem_ = std::move(format); }
    /// How the chosen value reads on the field.
    void SetFormatSelectedValue(Formatter format) { formatSelectedValue_ = std::move(format); }

    [[nodiscard]] std::size_t GetChoiceCount() const override { return choices_.size(); }
    [[nodiscard]] std::string GetChoiceText(std::size_t index) const override {
        const T& choice = choices_.at(index);
        return formatListItem_ ? formatListItem_(choice) : FormatSelected(choice);
    }
    [[nodiscard]] std::string GetSelectedText() const override { return FormatSelected(this->GetValue()); }
    [[nodiscard]] std::optional<std::size_t> GetSelectedIndex() const override {
        for (std::size_t index = 0; index < choices_.size(); ++index) {
            if (choices_[index] == this->GetValue()) {
                return index;
            }
        }
        return std::nullopt;
    }
    void Choose(std::size_t index) override {
        if (index < choices_.size() && this->IsEnabledInHierarchy()) {
            this->SetValue(choices_[index]);
        }
    }

private:
    [[nodiscard]] std::string FormatSelected(const T& value) const {
        if (formatSelectedValue_) {
            return formatSelectedValue_(value);
        }
        if constexpr (std::is_convertible_v<T, std::string>) {
            return std::string(value);
        } else {
            return {};
        }
    }

    std::vector<T> choices_;
    Formatter formatListItem_;
    Formatter formatSelectedValue_;
};

/// A drop-down of texts.
using DropdownField = PopupField<std::string>;

/// A field for a value of a reflected enumeration, offering its named values. The value is carried as
/// a boxed value of the enumeration's type; it starts at the value 0, named or not.
class EnumField : public BaseField<std::int64_t>, public PopupFieldBase {
public:
    /// `enumType` must be a registered enumeration; it outlives the field (types live as long as the
    /// program).
    explicit EnumField(const Type& enumType, std::string label = {});

    [[nodiscard]] std::string_view GetTypeName() const override { return "EnumField"; }
    [[nodiscard]] const Type& GetEnumType() const { return *enumType_; }
    /// The value boxed as the enumeration's type.
    [[nodiscard]] Value GetEnumValue() const;

    [[nodiscard]] std::size_t GetChoiceCount() const override;
    [[nodiscard]] std::string GetChoiceText(std::size_t index) const override;
    [[nodiscard]] std::string GetSelectedText() const override;
    [[nodiscard]] std::optional<std::size_t> GetSelectedIndex() const override;
    void Choose(std::size_t index) override;

    /// "value" is the boxed enumeration; an integer is taken as well.
    [[nodiscard]] Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Value& value) override;
    bool SetPropertyWithoutNotify(std::string_view name, const Value& value) override;

private:
    [[nodiscard]] std::optional<std::int64_t> ToInteger(const Value& value) const;

    const Type* enumType_;
};

} // namespace Vantorel::Platform::Toolkit
