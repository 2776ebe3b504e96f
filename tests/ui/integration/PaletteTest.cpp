// The view framework end to end: a root view over a small document lists, adds, renames, reorders
// and removes items, edits every value type and edits a curve, driven through the controls' own
// user-level operations, as the drawing side drives them.
#include "ui/integration/PaletteFixture.h"
#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vantorel::Common::Fixtures {
namespace {

using Platform::Toolkit::Label;
using Platform::Toolkit::TextInput;
using Strings = std::vector<std::string>;

// Builds new variables on every call, because the scene moves the pointers into its document. The
// order matters: the test below addresses rows by index, so Health is row 0, Ammo row 1 and Alert
// row 2.
std::vector<std::pair<std::string, std::shared_ptr<Variable>>> ThreeVariables() {
    return {{"Health", std::make_shared<FloatVariable>()},
            {"Ammo", std::make_shared<IntVariable>()},
            {"Alert", std::make_shared<BoolVariable>()}};
}

// The steps share one scene, and each starts from the list the previous step left, so a row index
// holds just at its own place in the test. ModelNames shows that an edit reached the document,
// RowNames that the rows followed it.
TEST(PaletteTest, ListsAddsRenamesReordersAndRemovesItems) {
    PaletteScene scene(ThreeVariables());
    EXPECT_EQ(scene.RowNames(), (Strings{"Health", "Ammo", "Alert"}));

    // Add: a type from the popup, a name, the button.
    auto* types = scene.view->GetCreator().Query<Platform::Toolkit::PopupField<const Platform::Type*>>();
    ASSERT_NE(types, nullptr);
    const auto& choices = types->GetChoices();
    // The choices are pointers to registered types, so the search compares addresses. Choose takes
    // an index, which is the distance from the start of the choices.
    auto vector3 = std::find(choices.begin(), choices.end(), &Platform::TypeOf<Vector3Variable>());
    ASSERT_NE(vector3, choices.end());
    types->Choose(static_cast<std::size_t>(vector3 - choices.begin()));
    scene.Type(scene.view->GetCreator().GetNameField()->GetTextInput(), "Target");
    // Type has already cleared the focus, so the name is committed before the button is pressed.
    // The panel update afterwards comes before the rows are read.
    scene.view->GetCreator().GetCreateButton()->Press();
    scene.panel.Update();
    EXPECT_EQ(scene.ModelNames(), (Strings{"Health", "Ammo", "Alert", "Target"}));
    EXPECT_EQ(&scene.Model().variables->GetItemByName("Target")->GetVariableType(),
              &Platform::TypeOf<Vector3Variable>());
    EXPECT_EQ(scene.RowNames(), (Strings{"Health", "Ammo", "Alert", "Target"}));
    // The quotes belong to the searched text, so a longer name that merely contains Target would
    // not match.
    EXPECT_NE(scene.asset->GetSerializedModel().find("\"Target\""), std::string::npos);

    // Rename: a double click opens the field; clicking elsewhere commits it.
    auto* name = scene.Cell(1, "Name").Query<Label>();
    // One press with a click count of 2 stands for the whole double click; no first press is sent.
    Platform::Toolkit::MouseEvent doubleClick;
    doubleClick.clickCount = 2;
    name->SendMouseDown(doubleClick);
    auto* rename = scene.Cell(1, "Name").Query<Platform::Toolkit::TextField>();
    ASSERT_NE(rename, nullptr);
    // Type focuses the input itself, so the test need not wait for the field to take the focus.
    // Clearing the focus then commits the new name.
    scene.Type(rename->GetTextInput(), "Rounds");
    EXPECT_EQ(scene.ModelNames(), (Strings{"Health", "Rounds", "Alert", "Target"}));
    EXPECT_TRUE(scene.Model().variables->Contains("Rounds"));
    EXPECT_EQ(scene.RowNames(), (Strings{"Health", "Rounds", "Alert", "Target"}));

    // Reorder: drag the last row to the top.
    scene.List().DragRow(3, 0);
    // Row 3 moves to row 0 and the others shift down by one, so Rounds goes from row 1 to row 2,
    // where the removal below looks for it.
    scene.panel.Update();
    EXPECT_EQ(scene.ModelNames(), (Strings{"Target", "Health", "Rounds", "Alert"}));
    EXPECT_EQ(scene.RowNames(), (Strings{"Target", "Health", "Rounds", "Alert"}));

    // Remove: the name's context menu.
    Platform::Toolkit::ContextMenu menu = scene.Cell(2, "Name").Query<Label>()->BuildContextMenu();
    // The size is asserted first because the next line indexes the second action, and its text is
    // checked before the action is run by index.
    ASSERT_EQ(menu.GetActions().size(), 2U);
    EXPECT_EQ(menu.GetActions()[1].text, "Remove");
    menu.Choose(1);
    scene.panel.Update();
    EXPECT_EQ(scene.ModelNames(), (Strings{"Target", "Health", "Alert"}));
    EXPECT_EQ(scene.RowNames(), (Strings{"Target", "Health", "Alert"}));
    EXPECT_EQ(scene.asset->GetSerializedModel().find("\"Rounds\""), std::string::npos);
}

// The type argument must be given explicitly, since no parameter mentions it. The new variable is
// converted to the base pointer that the scene's list takes.
template <class TVariable>
std::pair<std::string, std::shared_ptr<Variable>> Named(std::string name) {
    return {std::move(name), std::make_shared<TVariable>()};
}

// The position in this list is the row index used below: Bool is row 0 and Vector3Int row 9. A
// type added in the middle shifts every index after it.
TEST(PaletteTest, ValueCellsEditEveryValueTypeOfTheDocument) {
    PaletteScene scene({Named<BoolVariable>("Bool"), Named<IntVariable>("Int"), Named<LongVariable>("Long"),
                        Named<FloatVariable>("Float"), Named<DoubleVariable>("Double"),
                        Named<StringVariable>("String"), Named<Vector2Variable>("Vector2"),
                        Named<Vector3Variable>("Vector3"), Named<Vector2IntVariable>("Vector2Int"),
                        Named<Vector3IntVariable>("Vector3Int")});
    // Query yields one text input, which for a vector is its first component. The ASSERT leaves
    // just this lambda, so after a failure the test goes on with the next row.
    auto typeFirst = [&scene](std::size_t row, const std::string& text) {
        auto* input = scene.Cell(row, "Value").Query<TextInput>();
        ASSERT_NE(input, nullptr) << "row " << row;
        scene.Type(*input, text);
    };
    // A bool is edited with a toggle instead of text. One flip must end in true, so this relies on
    // a new BoolVariable starting as false.
    scene.Cell(0, "Value").Query<Platform::Toolkit::Toggle>()->Flip();
    typeFirst(1, "-7");
    // This number is above 2147483647, so it would not survive a detour through 32 bits. The
    // fractions 1.5 and 0.25 are exact in binary, which allows plain equality below.
    typeFirst(2, "9000000000");
    typeFirst(3, "1.5");
    typeFirst(4, "0.25");
    typeFirst(5, "hello");
    for (std::size_t row = 6; row < 10; ++row) {
        typeFirst(row, "3");
    }

    const auto& model = *scene.Model().variables;
    // Values are read from the document by name, not from the cells, so a cell that merely
    // displays the typed text does not pass.
    auto value = [&model](std::string_view name) { return model.GetItemByName(name)->GetValueObject(); };
    EXPECT_TRUE(value("Bool").Get<bool>());
    EXPECT_EQ(value("Int").Get<std::int32_t>(), -7);
    EXPECT_EQ(value("Long").Get<std::int64_t>(), 9000000000LL);
    EXPECT_EQ(value("Float").Get<float>(), 1.5f);
    EXPECT_EQ(value("Double").Get<double>(), 0.25);
    EXPECT_EQ(value("String").Get<std::string>(), "hello");
    EXPECT_EQ(value("Vector2").Get<Platform::Vector2>(), (Platform::Vector2{3.0f, 0.0f}));
    EXPECT_EQ(value("Vector3").Get<Platform::Vector3>(), (Platform::Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(value("Vector2Int").Get<Platform::Vector2Int>(), (Platform::Vector2Int{3, 0}));
    EXPECT_EQ(value("Vector3Int").Get<Platform::Vector3Int>(), (Platform::Vector3Int{3, 0, 0}));
    EXPECT_NE(scene.asset->GetSerializedModel().find("hello"), std::string::npos);
}

TEST(PaletteTest, FieldsOfTheFoundationsVectorsStoreTheirOwnTypes) {
    PaletteScene scene({});
    scene.Type(*scene.view->GetOffsetField().Query<TextInput>(), "2.5");
    // Index 2 is the third component, so -4 must arrive as {0, 0, -4} with the other two
    // untouched.
    scene.Type(*scene.view->GetCellField().QueryAll<TextInput>().at(2), "-4");
    EXPECT_EQ(scene.Model().offset, (Float2{2.5f, 0.0f}));
    EXPECT_EQ(scene.Model().cell, (Int3{0, 0, -4}));
    // A change of the document from elsewhere shows in the fields.
    scene.viewModel->SetProperty("Offset", Platform::Value::From(Float2{1.0f, 2.0f}));
    // The field is read after this update, which gives the binding its chance to carry the new
    // vector over. Index 1 is the second component, and 2.0f shows as "2".
    scene.panel.Update();
    EXPECT_EQ(scene.view->GetOffsetField().QueryAll<TextInput>().at(1)->GetText(), "2");
}

TEST(PaletteTest, TheCurveIsEditedByItsFieldsAndByPresets) {
    PaletteScene scene({});
    UI::InfluenceCurveField& field = scene.view->GetCurveField();
    auto* slope = field.Query<Platform::Toolkit::FloatField>("SlopeField");
    ASSERT_NE(slope, nullptr);
    // Clearing the focus commits the text; the curve field then reports an applied input, and the
    // view stores the whole curve in the document.
    scene.Type(slope->GetTextInput(), "2");
    EXPECT_EQ(scene.Model().curve.slope, 2.0f);

    auto& presets = field.GetPresetView()->GetPresetField();
    const auto& texts = presets.GetChoices();
    // The preset is found by its text, so its place among the choices does not matter.
    auto bell = std::find(texts.begin(), texts.end(), "Basic bell curve");
    ASSERT_NE(bell, texts.end());
    presets.Choose(static_cast<std::size_t>(bell - texts.begin()));
    field.GetPresetView()->GetApplyButton().Press();
    scene.panel.Update();
    EXPECT_EQ(scene.Model().curve, InfluenceCurve::BasicBellCurve());
    // The pointer was taken before the preset was applied, so the curve field must keep its child
    // field and refresh it instead of building a new one.
    EXPECT_EQ(slope->GetValue(), InfluenceCurve::BasicBellCurve().slope);
}

} // namespace
} // namespace Vantorel::Common::Fixtures
