#pragma once

#include "vantorel/platform/toolkit/DeliveryScope.h"
#include "vantorel/platform/toolkit/Element.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vantorel::Platform::Toolkit {

/// A line of text. Bindable property: "text".
class Label : public Element {
public:
    Label() = default;
    explicit Label(std::string text)
        : text_(std::move(text)) {}

    [[nodiscard]] std::string_view GetTypeName() const override { return "Label"; }
    [[nodiscard]] const std::string& GetText() const { return text_; }
    /// Raises BindablePropertyChanged("text") when the text differs.
    void SetText(std::string text);

    /// "text".
    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    [[nodiscard]] Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Value& value) override;
    bool SetPropertyWithoutNotify(std::string_view name, const Value& value) override;

private:
    std::string text_;
};

/// A push button. The drawing side calls Press() when the user clicks it.
class Button : public Element {
public:
    Button() = default;
    explicit Button(std::string text)
        : text_(std::move(text)) {}

    [[nodiscard]] std::string_view GetTypeName() const override { return "Button"; }
    [[nodiscard]] const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// Raised by Press while the button is enabled in the hierarchy.
    [[nodiscard]] Event<>& Clicked() { return clicked_; }
    /// The user's click: raises Clicked, unless the button is disabled here or above.
    void Press();

    /// "text".
    bool ApplyAttribute(std::string_view name, std::string_view value) override;
    [[nodiscard]] Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Value& value) override;

private:
    std::string text_;
    Event<> clicked_;
};

/// The old and the new value of a field's change.
template <class T>
struct ChangeEvent {
    T previousValue;
    T newValue;
};

/// The non-template part of every labelled field: the label before its input area. The label is
/// hidden while its text is empty.
class FieldBase : public Element {
public:
    /// The style class of a labelled field's label; also on the labels of composite fields' parts.
    static constexpr std::string_view LabelClass = "field-label";
    /// The style class of a labelled field's input area.
    static constexpr std::string_view InputClass = "field-input";

    [[nodiscard]] const std::string& GetLabel() const;
    void SetLabel(std::string label);
    [[nodiscard]] Label& GetLabelElement() const { return *label_; }
    /// The input area: the field's second child.
    [[nodiscard]] Element& GetInputElement() const { return *input_; }
    /// Content added to a field goes to its input area.
    [[nodiscard]] Element& GetContentContainer() override { return *input_; }
    /// "label".
    bool ApplyAttribute(std::string_view name, std::string_view value) override;

protected:
    /// `input` null: a plain element becomes the input area.
    FieldBase(std::string label, std::unique_ptr<Element> input);

private:
    Label* label_ = nullptr;
    Element* input_ = nullptr;
};

/// A labelled field that holds a `T`. Bindable property: "value".
template <class T>
class BaseField : public FieldBase {
public:
    using ValueType = T;

    [[nodiscard]] const T& GetValue() const { return value_; }
    /// Stores `value` when it differs, then raises ValueChanged and BindablePropertyChanged("value").
    /// A float NaN does not differ from a NaN: a binding that writes the value back would otherwise
    /// notify again for ever.
    void SetValue(T value) {
        if (value == value_ || BothNotANumber(value, value_)) {
            return;
        }
        // A change handler may remove this field: it stays alive until the events below are out.
        DeliveryScope scope;
        T previous = std::exchange(value_, std::move(value));
        OnValueSet();
        valueChanged_.Raise(ChangeEvent<T>{std::move(previous), value_});
        BindablePropertyChanged().Raise("value");
    }
    void SetValueWithoutNotify(T value) {
        value_ = std::move(value);
        OnValueSet();
    }
    [[nodiscard]] Event<const ChangeEvent<T>&>& ValueChanged() { return valueChanged_; }

    [[nodiscard]] Value GetProperty(std::string_view name) const override {
        return name == "value" ? Value::From(value_) : FieldBase::GetProperty(name);
    }
    bool SetProperty(std::string_view name, const Value& value) override {
        if (name != "value") {
            return FieldBase::SetProperty(name, value);
        }
        const T* typed = value.TryGet<T>();
        if (typed != nullptr) {
            SetValue(*typed);
        }
        return typed != nullptr;
    }
    bool SetPropertyWithoutNotify(std::string_view name, const Value& value) override {
        if (name != "value") {
            return FieldBase::SetPropertyWithoutNotify(name, value);
        }
        const T* typed = value.TryGet<T>();
        if (typed != nullptr) {
            SetValueWithoutNotify(*typed);
        }
        return typed != nullptr;
    }

protected:
    explicit BaseField(std::string label, std::unique_ptr<Element> input = nullptr, T value = T{})
        : FieldBase(std::move(label), std::move(input))
        , value_(std::move(value)) {}

    /// After every store of the value, before any event: controls show the new value here.
    virtual void OnValueSet() {}

private:
    static bool BothNotANumber(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return std::isnan(a) && std::isnan(b);
        } else {
            return false;
        }
    }

    T value_;
    Event<const ChangeEvent<T>&> valueChanged_;
};

/// The editable text of a text or number field: focusable, styled "text-input". The drawing side
/// edits its text with EditText and ends the edit by taking its focus away, or with Return.
class TextInput : public Element {
public:
    static constexpr std::string_view InputClass = "text-input";

    TextInput();
    [[nodiscard]] std::string_view GetTypeName() const override { return "TextInput"; }

    [[nodiscard]] const std::string& GetText() const { return text_; }
    /// The text shown, set by the field; raises nothing.
    void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }
    /// The user's typing: the whole new text. Raises TextEdited.
    void EditText(std::string text);
    [[nodiscard]] Event<>& TextEdited() { return textEdited_; }

    [[nodiscard]] const std::string& GetPlaceholder() const { return placeholder_; }
    void SetPlaceholder(std::string placeholder) { placeholder_ = std::move(placeholder); }
    /// At most this many characters; negative: no limit.
    [[nodiscard]] std::int32_t GetMaxLength() const { return maxLength_; }
    void SetMaxLength(std::int32_t maxLength) { maxLength_ = maxLength; }

private:
    std::string text_;
    std::string placeholder_;
    std::int32_t maxLength_ = -1;
    Event<> textEdited_;
};

/// The text conversions of the text and number fields: a shortest round-trip form for floats.
struct TextFormat {
    static std::string ToText(const std::string& value) { return value; }
    static std::string ToText(std::int32_t value);
    static std::string ToText(std::int64_t value);
    static std::string ToText(float value);
    static std::string ToText(double value);
    static std::optional<std::string> Parse(std::string_view text, const std::string*);
    static std::optional<std::int32_t> Parse(std::string_view text, const std::int32_t*);
    static std::optional<std::int64_t> Parse(std::string_view text, const std::int64_t*);
    static std::optional<float> Parse(std::string_view text, const float*);
    static std::optional<double> Parse(std::string_view text, const double*);
};

/// The non-template part of the text and number fields: the text input, delayed mode, commits and
/// dragging the label to change a number.
class TextValueFieldBase {
public:
    virtual ~TextValueFieldBase() = default;

    /// Delayed: the value changes when the edit ends (focus lost or Return), not at every keystroke.
    [[nodiscard]] bool IsDelayed() const { return delayed_; }
    void SetDelayed(bool delayed) { delayed_ = delayed; }
    /// Whether dragging the label changes the value (number fields).
    [[nodiscard]] virtual bool IsNumeric() const = 0;
    /// The user drags across the label by `pixels` (positive to the right).
    virtual void DragLabel(float pixels) = 0;

protected:
    /// The text fields' template attributes: "delayed", "placeholder" and "maxLength".
    bool ApplyTextAttribute(TextInput& input, std::string_view name, std::string_view value);

    bool delayed_ = false;
};

/// A text or number field: 32- and 64-bit integers, floats, doubles and text. A text that does not
/// read as a `T` is replaced by the value's text when the edit ends.
template <class T>
class TextValueField : public BaseField<T>, public TextValueFieldBase {
public:
    explicit TextValueField(std::string label = {}, std::int32_t maxLength = -1)
        : BaseField<T>(std::move(label), std::make_unique<TextInput>()) {
        GetTextInput().SetMaxLength(maxLength);
        textEdited_ = GetTextInput().TextEdited().Subscribe([this] { OnTextEdited(); });
        focusOut_ = GetTextInput().FocusOut().Subscribe([this] { CommitText(); });
        keyDown_ = GetTextInput().KeyDown().Subscribe([this](KeyEvent& event) {
            if (event.key == Key::Return) {
                CommitText();
            }
        });
        ShowValue();
    }

    [[nodiscard]] std::string_view GetTypeName() const override { return TypeNameOf(); }
    [[nodiscard]] TextInput& GetTextInput() const { return static_cast<TextInput&>(this->GetInputElement()); }
    [[nodiscard]] bool IsNumeric() const override { return !std::is_same_v<T, std::string>; }
    bool ApplyAttribute(std::string_view name, std::string_view value) override {
        return ApplyTextAttribute(GetTextInput(), name, value) || BaseField<T>::ApplyAttribute(name, value);
    }

    /// Reads the text typed so far as the new value, or puts the value's text back when it does not read.
    void CommitText() {
        if (std::optional<T> parsed =
                TextFormat::Parse(GetTextInput().GetText(), static_cast<const T*>(nullptr))) {
            this->SetValue(std::move(*parsed));
        }
        ShowValue();
    }

    void DragLabel(float pixels) override {
        if constexpr (!std::is_same_v<T, std::string>) {
            this->SetValue(DraggedValue(this->GetValue(), pixels));
        }
    }

protected:
    void OnValueSet() override { ShowValue(); }

private:
    static std::string_view TypeNameOf() {
        if constexpr (std::is_same_v<T, std::string>) {
            return "TextField";
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return "IntegerField";
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return "LongField";
        } else if constexpr (std::is_same_v<T, float>) {
            return "FloatField";
        } else {
            return "DoubleField";
        }
    }

    template <class N>
    static N DraggedValue(N value, float pixels) {
        if constexpr (std::is_integral_v<N>) {
            return static_cast<N>(value + static_cast<N>(pixels));
        } else {
            // A tenth of a unit per pixel near zero, and a share of the value further out.
            N step = std::max(N(0.01), std::abs(value) * N(0.01));
            return static_cast<N>(value + step * static_cast<N>(pixels));
        }
    }

    void OnTextEdited() {
        if (!delayed_) {
            if (std::optional<T> parsed =
                    TextFormat::Parse(GetTextInput().GetText(), static_cast<const T*>(nullptr))) {
                this->SetValue(std::move(*parsed));
            }
        }
    }
    void ShowValue() {
        if (!GetTextInput().IsFocused() || delayed_ || std::is_same_v<T, std::string>) {
            GetTextInput().SetTextWithoutNotify(TextFormat::ToText(this->GetValue()));
        }
    }

    Subscription textEdited_;
    Subscription focusOut_;
    Subscription keyDown_;
};

using TextField = TextValueField<std::string>;
using IntegerField = TextValueField<std::int32_t>;
using LongField = TextValueField<std::int64_t>;
using FloatField = TextValueField<float>;
using DoubleField = TextValueField<double>;

/// A check box. The drawing side calls Toggle() when the user clicks it.
class Toggle : public BaseField<bool> {
public:
    explicit Toggle(std::string label = {})
        : BaseField<bool>(std::move(label)) {}

    [[nodiscard]] std::string_view GetTypeName() const override { return "Toggle"; }
    /// The user's click: flips the value, unless the toggle is disabled here or above.
    void Flip();
};

} // namespace Vantorel::Platform::Toolkit
