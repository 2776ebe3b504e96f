/*
 * Carries out user actions on labels, buttons, fields and toggles, and converts field text to
 * values and back. Typing arrives as a whole new text in TextInput::EditText, which cuts it to the
 * limit, stores it and raises TextEdited; a text field that is not delayed then parses it with
 * TextFormat and sets its value. Label, Button and FieldBase handle their own attribute or
 * property name first and pass other names to Element. New text is stored before its event goes
 * out, so a handler that reads the control sees the new state.
 */
#include "vantorel/platform/toolkit/Controls.h"

#include "vantorel/platform/core/NumberParsing.h"
#include "vantorel/platform/toolkit/DeliveryScope.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Vantorel::Platform::Toolkit {

namespace {

// Matches these three spellings exactly. Other text, "TRUE" or "yes" included, reads as false
// rather than as an error.
bool ReadFlag(std::string_view value) {
    return value == "true" || value == "True" || value == "1";
}

} // namespace

// Label.

void Label::SetText(std::string text) {
    // Equal text ends here, so two sides that keep writing the same text to each other do not
    // raise events without end.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    // Opened before the event: a handler may remove this element, which has to stay alive until
    // the delivery is over.
    DeliveryScope scope;
    BindablePropertyChanged().Raise("text");
}

bool Label::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        SetText(std::string(value));
        return true;
    }
    return Element::ApplyAttribute(name, value);
}

Value Label::GetProperty(std::string_view name) const {
    return name == "text" ? Value::From(text_) : Element::GetProperty(name);
}

bool Label::SetProperty(std::string_view name, const Value& value) {
    if (name != "text") {
        return Element::SetProperty(name, value);
    }
    const auto* text = value.TryGet<std::string>();
    if (text != nullptr) {
        SetText(*text);
    }
    // False tells the caller that the value holds no string. Text equal to the current one still
    // counts as taken, though no event is raised.
    return text != nullptr;
}

bool Label::SetPropertyWithoutNotify(std::string_view name, const Value& value) {
    if (name != "text") {
        return Element::SetPropertyWithoutNotify(name, value);
    }
    const auto* text = value.TryGet<std::string>();
    if (text != nullptr) {
        // Stored directly, because SetText would raise the event this setter has to avoid.
        text_ = *text;
    }
    return text != nullptr;
}

// Button.

void Button::Press() {
    if (!IsEnabledInHierarchy()) {
        return;
    }
    DeliveryScope scope;
    clicked_.Raise();
}

bool Button::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "text") {
        SetText(std::string(value));
        return true;
    }
    return Element::ApplyAttribute(name, value);
}

Value Button::GetProperty(std::string_view name) const {
    return name == "text" ? Value::From(text_) : Element::GetProperty(name);
}

bool Button::SetProperty(std::string_view name, const Value& value) {
    if (name != "text") {
        return Element::SetProperty(name, value);
    }
    const auto* text = value.TryGet<std::string>();
    if (text == nullptr) {
        return false;
    }
    if (*text != text_) {
        text_ = *text;
        DeliveryScope scope;
        BindablePropertyChanged().Raise("text");
    }
    return true;
}

// Fields.

FieldBase::FieldBase(std::string label, std::unique_ptr<Element> input) {
    // The label is added first so that the input area becomes the second child. Both members are
    // plain pointers to elements handed over to the tree.
    label_ = &Add(std::make_unique<Label>());
    label_->AddClass(LabelClass);
    if (input == nullptr) {
        input = std::make_unique<Element>();
    }
    input_ = &Add(std::move(input));
    input_->AddClass(InputClass);
    // Comes after the label has been added, since SetLabel goes through label_. It also hides the
    // label when the text is empty.
    SetLabel(std::move(label));
}

const std::string& FieldBase::GetLabel() const {
    return label_->GetText();
}

void FieldBase::SetLabel(std::string label) {
    // Unset, not Flex, once there is a text: the style sheets keep the say over how it shows.
    if (label.empty()) {
        label_->GetStyle().display = Display::None;
    } else {
        label_->GetStyle().display.reset();
    }
    label_->SetText(std::move(label));
}

bool FieldBase::ApplyAttribute(std::string_view name, std::string_view value) {
    if (name == "label") {
        SetLabel(std::string(value));
        return true;
    }
    return Element::ApplyAttribute(name, value);
}

// Text input.

TextInput::TextInput() {
    SetFocusable(true);
    // Here InputClass is TextInput's own "text-input". Inside a field, FieldBase adds
    // "field-input" as well, so the element carries both classes.
    AddClass(InputClass);
}

namespace {

// The first `count` characters of UTF-8 text; a sequence is never cut in two.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // UTF-8 continuation bytes have the bit form 10xxxxxx; a byte of another form begins a
        // character.
        const bool startsCharacter = (static_cast<unsigned char>(text[index]) & 0xC0u) != 0x80u;
        // The counter moves only on a starting byte, and the cut falls where character count + 1
        // begins. For "aéb" with a count of 2, the starts are at bytes 0, 1 and 3, so the first 3
        // bytes, "aé", are returned. A count of 0 gives an empty view.
        if (startsCharacter && characters++ == count) {
            return text.substr(0, index);
        }
    }
    return text;
}

} // namespace

void TextInput::EditText(std::string text) {
    if (!IsEnabledInHierarchy()) {
        return;
    }
    // A limit of 0 leaves only empty text; a negative one skips the cut.
    if (maxLength_ >= 0) {
        text.resize(FirstCharacters(text, static_cast<std::size_t>(maxLength_)).size());
    }
    // Compared after the cut: with a limit of 3 and "abc" stored, typing "abcd" is cut back to
    // "abc" and raises nothing.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    DeliveryScope scope;
    textEdited_.Raise();
}

// False means the attribute was not taken, and TextValueField then offers it to its base class. An
// unreadable "maxLength" takes that route too and leaves the old limit in place.
bool TextValueFieldBase::ApplyTextAttribute(TextInput& input, std::string_view name, std::string_view value) {
    if (name == "delayed") {
        delayed_ = ReadFlag(value);
        return true;
    }
    if (name == "placeholder") {
        input.SetPlaceholder(std::string(value));
        return true;
    }
    if (name == "maxLength") {
        std::int32_t length = -1;
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // The number must fill the whole value: for "12px" from_chars stops at the "p", so the
        // text is refused. Out-of-range numbers are refused through the error code.
        if (error != std::errc() || end != value.data() + value.size()) {
            return false;
        }
        input.SetMaxLength(length);
        return true;
    }
    return false;
}

// Text conversions: the shortest text that reads back as the same number, whatever the locale.

namespace {

template <class N>
std::string FormatInteger(N value) {
    // The longest 64-bit value, the lowest negative one, takes 20 characters, and to_chars adds no
    // terminator.
    std::array<char, 24> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // 24 characters hold every 64-bit integer
    return {buffer.data(), end};
}

// Gives a number only when the whole trimmed text reads as one. On an empty result the field keeps
// its value, and CommitText puts that value's text back.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    // Blanks around the number are the user's slack, not part of it.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    N value{};
    auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string TextFormat::ToText(std::int32_t value) {
    return FormatInteger(value);
}

std::string TextFormat::ToText(std::int64_t value) {
    return FormatInteger(value);
}

std::string TextFormat::ToText(float value) {
    return Detail::FormatNumber(value);
}

std::string TextFormat::ToText(double value) {
    return Detail::FormatNumber(value);
}

// The pointer only selects the overload by type; callers pass null and it is not read. Text is
// taken as it stands, blanks included, so this overload always yields a value.
std::optional<std::string> TextFormat::Parse(std::string_view text, const std::string* /*type*/) {
    return std::string(text);
}

std::optional<std::int32_t> TextFormat::Parse(std::string_view text, const std::int32_t* /*type*/) {
    return ParseNumber<std::int32_t>(text);
}

std::optional<std::int64_t> TextFormat::Parse(std::string_view text, const std::int64_t* /*type*/) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> TextFormat::Parse(std::string_view text, const float* /*type*/) {
    return ParseNumber<float>(text);
}

std::optional<double> TextFormat::Parse(std::string_view text, const double* /*type*/) {
    return ParseNumber<double>(text);
}

// Toggle.

void Toggle::Flip() {
    // Only the click is blocked while disabled; SetValue itself makes no such check, so code and
    // bindings can still change the value.
    if (IsEnabledInHierarchy()) {
        SetValue(!GetValue());
    }
}

} // namespace Vantorel::Platform::Toolkit
