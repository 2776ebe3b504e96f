/*
 * Drives text, number, choice and vector fields as a user would, through EditText, keys, focus,
 * label drags and Choose, and checks the value, the shown text and the notifications. Typed text
 * stays apart from the field's value until it is committed, at each edit or, for a delayed field,
 * on Return or loss of focus. A write that leaves the value as it was is expected to stay silent.
 * Tests that need the focus use InPanel, since keys and focus are routed through the panel.
 */
#include "ToolkitTestSupport.h"

#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/Panel.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Toolkit {
namespace {

// A field in a panel, with its value changes counted.
template <class TField>
class InPanel {
public:
    // The panel's root owns the field and `field` only refers to it. The subscription captures
    // `this`, so an InPanel has to stay where it was built and must not be copied or moved.
    explicit InPanel(bool delayed = false)
        : field(panel.GetRoot().Add(std::make_unique<TField>("Weight"))) {
        field.SetDelayed(delayed);
        counted_ = field.ValueChanged().Subscribe([this](const auto&) { ++changes; });
    }
    TextInput& Input() { return field.GetTextInput(); }

    // Declared before `field`, because members are initialised in this order and the field is
    // added to this panel's root.
    Panel panel;
    TField& field;
    int changes = 0;

private:
    // Declared last and so destroyed first, while the counter and the field it serves still exist.
    Subscription counted_;
};

TEST(TextFields, ADelayedFieldCommitsOnReturnAndFocusLossNotWhileTyping) {
    InPanel<IntegerField> test(true);
    test.Input().Focus();
    test.Input().EditText("1");
    test.Input().EditText("12");
    EXPECT_EQ(test.field.GetValue(), 0);
    EXPECT_EQ(test.Input().GetText(), "12");

    KeyEvent enter;
    enter.key = Key::Return;
    // The panel passes the key to the focused element, so without the Focus call above it would
    // not reach the input.
    test.panel.SendKeyDown(enter);
    EXPECT_EQ(test.field.GetValue(), 12);

    test.Input().EditText("7");
    EXPECT_EQ(test.field.GetValue(), 12);
    test.panel.ClearFocus();
    EXPECT_EQ(test.field.GetValue(), 7);
    EXPECT_EQ(test.changes, 2);
}

TEST(TextFields, AFieldThatIsNotDelayedCommitsEveryKeystroke) {
    InPanel<FloatField> test;
    test.Input().Focus();
    test.Input().EditText("1");
    EXPECT_EQ(test.field.GetValue(), 1.0f);
    test.Input().EditText("1.");
    test.Input().EditText("1.5");
    EXPECT_EQ(test.field.GetValue(), 1.5f);
    EXPECT_EQ(test.Input().GetText(), "1.5"); // the text being typed is left alone
    EXPECT_EQ(test.changes, 2);               // "1." reads as 1, no change
}

TEST(TextFields, ATextThatIsNoNumberGivesWayToTheValuesText) {
    for (bool delayed : {false, true}) {
        InPanel<IntegerField> test(delayed);
        test.field.SetValue(5);
        test.Input().Focus();
        // "5x" does not parse as a whole, so the value stays 5 and its text replaces the typed one
        // once the focus goes.
        test.Input().EditText("5x");
        test.panel.ClearFocus();
        EXPECT_EQ(test.field.GetValue(), 5);
        EXPECT_EQ(test.Input().GetText(), "5");
    }
}

TEST(TextFields, ANotANumberOverANotANumberIsNoChange) {
    InPanel<FloatField> test;
    test.field.SetValue(std::numeric_limits<float>::quiet_NaN());
    // NaN compares unequal to itself, so a plain != would count a change for each of these writes.
    // Three writes of NaN count as one change, and the 0 afterwards as the second.
    test.field.SetValue(std::numeric_limits<float>::quiet_NaN());
    test.Input().Focus();
    test.Input().EditText("NaN");
    EXPECT_TRUE(std::isnan(test.field.GetValue()));
    EXPECT_EQ(test.changes, 1);
    test.field.SetValue(0.0f);
    EXPECT_EQ(test.changes, 2);
}

TEST(TextFields, DraggingTheLabelAfterAnEditChangesTheCommittedValue) {
    InPanel<IntegerField> test;
    test.Input().Focus();
    test.Input().EditText("7");
    Label& label = test.field.GetLabelElement();
    label.SendMouseDown({}); // takes the focus from the input: its edit is over
    EXPECT_FALSE(test.Input().IsFocused());
    // One unit of drag adds 1 to an integer, here 7 + 3 = 10, and 0.01 to a float, so the 10 units
    // below give 0.1.
    test.field.DragLabel(3.0f);
    label.SendMouseUp({});
    EXPECT_EQ(test.field.GetValue(), 10);
    EXPECT_EQ(test.Input().GetText(), "10");

    InPanel<FloatField> floats;
    floats.field.DragLabel(10.0f);
    EXPECT_FLOAT_EQ(floats.field.GetValue(), 0.1f);
    EXPECT_TRUE(floats.field.IsNumeric());
    EXPECT_FALSE(TextField().IsNumeric());
}

TEST(TextFields, MaxLengthCutsWholeCharacters) {
    TextInput input;
    input.SetMaxLength(2);
    // The limit counts characters, not bytes: two characters are h and é, which take three bytes
    // in UTF-8. Cutting after two bytes would leave half of the é.
    input.EditText("h\xC3\xA9llo"); // "héllo"
    EXPECT_EQ(input.GetText(), "h\xC3\xA9");
    input.SetMaxLength(0);
    input.EditText("abc");
    EXPECT_EQ(input.GetText(), "");
    EXPECT_TRUE(input.IsFocusable());
    EXPECT_TRUE(input.HasClass(TextInput::InputClass));
}

TEST(TextFields, NumbersReadAndWriteInTheirShortestFormOrNotAtAll) {
    EXPECT_EQ(TextFormat::ToText(0.1f), "0.1");
    EXPECT_EQ(TextFormat::ToText(0.1), "0.1");
    EXPECT_EQ(TextFormat::ToText(1e21), "1e+21");
    // This is -(2^53 + 1), which a double cannot hold, so the digits come out right only if the
    // integer is not turned into a double on the way.
    EXPECT_EQ(TextFormat::ToText(std::int64_t{-9007199254740993}), "-9007199254740993");
    EXPECT_EQ(TextFormat::ToText(std::numeric_limits<float>::infinity()), "Infinity");
    const float third = 1.0f / 3.0f;
    // The pointer argument only selects the type to parse, which is why null pointers serve below.
    // The shortest text of a float must read back as the same float.
    EXPECT_EQ(TextFormat::Parse(TextFormat::ToText(third), &third), third);

    const std::int32_t* asInt = nullptr;
    const std::int64_t* asLong = nullptr;
    const float* asFloat = nullptr;
    const std::string* asText = nullptr;
    EXPECT_EQ(TextFormat::Parse(" 42 ", asInt), 42);
    EXPECT_EQ(TextFormat::Parse("3000000000", asInt), std::nullopt); // past 32 bits
    EXPECT_EQ(TextFormat::Parse("3000000000", asLong), 3000000000);
    EXPECT_EQ(TextFormat::Parse("4x", asInt), std::nullopt);
    EXPECT_EQ(TextFormat::Parse("", asInt), std::nullopt);
    EXPECT_EQ(TextFormat::Parse("1,5", asFloat), std::nullopt); // no locale's decimal comma
    EXPECT_EQ(TextFormat::Parse("1e3", asFloat), 1000.0f);
    EXPECT_EQ(TextFormat::Parse("1e60", asFloat), std::nullopt);
    EXPECT_TRUE(std::isnan(*TextFormat::Parse("NaN", asFloat)));
    EXPECT_EQ(TextFormat::Parse(" not a number ", asText), " not a number ");
}

TEST(Controls, PressAndFlipActOnlyWhenEnabledInTheHierarchy) {
    Element parent;
    Button& button = parent.Add(std::make_unique<Button>("Go"));
    Toggle& toggle = parent.Add(std::make_unique<Toggle>());
    int clicks = 0;
    auto clicked = button.Clicked().Subscribe([&] { ++clicks; });
    parent.SetEnabled(false);
    button.Press();
    toggle.Flip();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(toggle.GetValue());
    parent.SetEnabled(true);
    button.Press();
    toggle.Flip();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(toggle.GetValue());
}

TEST(Controls, AFieldsLabelIsHiddenWhileItIsEmpty) {
    IntegerField field;
    EXPECT_EQ(field.GetLabelElement().GetStyle().display, Display::None);
    EXPECT_TRUE(field.GetLabelElement().HasClass(FieldBase::LabelClass));
    EXPECT_TRUE(field.GetInputElement().HasClass(FieldBase::InputClass));
    // The hidden label stays in the tree as child 0, so the input is child 1 even now.
    EXPECT_EQ(&field.GetChild(1), &field.GetInputElement());
    field.SetLabel("Steps");
    EXPECT_FALSE(field.GetLabelElement().GetStyle().display.has_value());
    EXPECT_EQ(field.GetLabel(), "Steps");
    field.SetLabel("");
    EXPECT_EQ(field.GetLabelElement().GetStyle().display, Display::None);
}

TEST(Controls, ALabelNotifiesItsTextOnlyWhenItChanges) {
    Label label("a");
    std::vector<std::string> heard;
    auto changed =
        label.BindablePropertyChanged().Subscribe([&](std::string_view name) { heard.emplace_back(name); });
    label.SetText("a");
    EXPECT_TRUE(label.SetProperty("text", Value::From(std::string("b"))));
    EXPECT_FALSE(label.SetProperty("text", Value::From(1.0f)));
    EXPECT_TRUE(label.SetPropertyWithoutNotify("text", Value::From(std::string("c"))));
    EXPECT_EQ(heard, std::vector<std::string>{"text"});
    EXPECT_EQ(label.GetProperty("text").Get<std::string>(), "c");
}

TEST(ChoiceFields, AnEnumFieldStartsAtZeroAndTakesItsEnumOrAnInteger) {
    using Testing::Mood;
    Testing::RegisterToolkitTestTypes();
    EnumField field(TypeOf<Mood>());
    // Calm is 1 and Angry is 2, so the starting 0 names no choice: there is no index and the
    // number itself is the text.
    EXPECT_EQ(field.GetValue(), 0);
    EXPECT_EQ(field.GetSelectedIndex(), std::nullopt);
    EXPECT_EQ(field.GetSelectedText(), "0");
    EXPECT_EQ(field.GetProperty("value").Get<Mood>(), static_cast<Mood>(0));
    EXPECT_EQ(field.GetChoiceCount(), 2u);
    EXPECT_EQ(field.GetChoiceText(1), "Angry");

    std::vector<std::int64_t> changes;
    auto changed = field.ValueChanged().Subscribe(
        [&](const ChangeEvent<std::int64_t>& change) { changes.push_back(change.newValue); });
    // Choose takes an index, not a value: index 1 is Angry, whose value is 2.
    field.Choose(1);
    EXPECT_EQ(field.GetProperty("value").Get<Mood>(), Mood::Angry);
    EXPECT_EQ(field.GetSelectedText(), "Angry");
    EXPECT_TRUE(field.SetProperty("value", Value::From(Mood::Calm)));
    EXPECT_EQ(field.GetSelectedIndex(), 0u);
    EXPECT_TRUE(field.SetProperty("value", Value::From(std::int64_t{2})));
    EXPECT_FALSE(field.SetProperty("value", Value::From(std::int64_t{1} << 40))); // does not fit
    EXPECT_FALSE(field.SetProperty("value", Value::From(std::string("Calm"))));
    field.Choose(2); // past the choices
    // 2 from Choose(1), 1 from Calm, 2 from the integer; the refused values and the index past the
    // end add nothing.
    EXPECT_EQ(changes, (std::vector<std::int64_t>{2, 1, 2}));
    EXPECT_THROW(EnumField(TypeOf<float>()), std::invalid_argument);
}

TEST(ChoiceFields, ChooseSetsTheChoiceWithItsNotification) {
    Element parent;
    auto& field = parent.Add(std::make_unique<DropdownField>("Kind", std::vector<std::string>{"a", "b/c"}));
    std::vector<std::string> heard;
    auto changed =
        field.BindablePropertyChanged().Subscribe([&](std::string_view name) { heard.emplace_back(name); });
    field.Choose(1);
    EXPECT_EQ(field.GetValue(), "b/c");
    EXPECT_EQ(field.GetSelectedIndex(), 1u);
    // Past the end, and below that index 0 under a disabled parent: both leave the value and the
    // one notification as they are.
    field.Choose(2);
    parent.SetEnabled(false);
    field.Choose(0);
    EXPECT_EQ(field.GetValue(), "b/c");
    EXPECT_EQ(heard, std::vector<std::string>{"value"});
}

TEST(ChoiceFields, AHandlerMayRemoveTheFieldThatChanged) {
    Panel panel;
    auto& field =
        panel.GetRoot().Add(std::make_unique<DropdownField>("Kind", std::vector<std::string>{"a", "b"}));
    bool notified = false;
    // Removes the field while its change is still being sent. After Choose the reference may no
    // longer be valid, so the checks read only the flag and the root.
    auto remove = field.ValueChanged().Subscribe([&](const auto&) { field.RemoveFromParent(); });
    auto heard = field.BindablePropertyChanged().Subscribe([&](std::string_view) { notified = true; });
    field.Choose(1);
    EXPECT_TRUE(notified); // the rest of the change still arrived
    EXPECT_EQ(panel.GetRoot().GetChildCount(), 0u);
}

TEST(VectorFields, APartsEditIsTheVectorsChange) {
    Vector3Field field("Position");
    std::vector<Vector3> values;
    auto changed = field.ValueChanged().Subscribe(
        [&](const ChangeEvent<Vector3>& change) { values.push_back(change.newValue); });
    field.GetPart(1).GetTextInput().EditText("2.5");
    // Reaches the parts without a change of the vector, which is why `values` still has one entry,
    // the one from the edit of y.
    field.SetValueWithoutNotify({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(field.GetPart(0).GetValue(), 1.0f);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].y, 2.5f);
}

} // namespace
} // namespace Vantorel::Platform::Toolkit
