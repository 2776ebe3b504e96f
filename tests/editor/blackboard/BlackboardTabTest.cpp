// The Blackboard tab: the variables with their values, the creator of new ones and the selected
// variable's details; values stay editable on a running agent.
#include "editor/EditorFixture.h"

#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/editor/blackboard/BlackboardTabViews.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/objecteditor/ValueEditorView.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Common::UI::Extensions::ElementExtension;
using Platform::Value;
using Platform::Toolkit::MultiColumnListControl;
using Platform::Toolkit::TextInput;

/// What a test reaches through a handle; a missing one fails the test instead of crashing it.
template <class T>
T& Present(T* element) {
    // By default GoogleTest reports an exception from a test body as a failure and goes on with
    // the next test, while a null dereference could end the whole run.
    if (element == nullptr) {
        throw std::logic_error("missing element");
    }
    return *element;
}

// Opens the skirmish document on its Blackboard tab. The helpers look their element up anew at
// each call, so they give the current one rather than one kept from before. In this document row 0
// is Health, a float variable holding 30 with an empty category.
class BlackboardTabTest : public Fixtures::EditorFixture {
protected:
    // `runtime` chooses between a running agent and edit mode. Counting starts after the document
    // is open but before the tab is shown, so a decision caused merely by showing the tab would be
    // counted too.
    void OpenTab(bool runtime) {
        OpenSkirmish(runtime);
        passes_ =
            Model().GetRuntime()->ContextChanged.Subscribe([this](const CognaraContext&) { ++decisions_; });
        View().SelectBlackboardTab();
        panel_.Update();
    }

    [[nodiscard]] BlackboardTabMainView& MainView() { return Present(View().GetBlackboardTabMainView()); }
    [[nodiscard]] MultiColumnListControl& List() {
        return Present(Present(MainView().GetListView()).GetListView());
    }
    [[nodiscard]] BlackboardViewModel& Blackboard() { return ViewModel().GetBlackboardViewModel(); }
    [[nodiscard]] VariableViewModel& Health() { return *Blackboard().GetItemByName("Health"); }
    [[nodiscard]] VariableView& Detail() {
        return Present(Present(MainView().GetSubView()).GetVariableView());
    }
    // Finds a cell by row index and column name; a missing row or cell throws through Present.
    [[nodiscard]] Platform::Toolkit::Element& Cell(std::size_t row, std::string_view column) {
        return Present(List().GetCell(Present(List().GetRow(row)), column));
    }
    // Edits as a user would: gain focus, change the text, lose focus, then let the panel update.
    // Tests that expect a single record rely on this whole sequence committing once.
    void Type(TextInput& input, const std::string& text) {
        input.Focus();
        input.EditText(text);
        panel_.ClearFocus();
        panel_.Update();
    }
    /// From now on the properties `variable` notifies are kept in notified_.
    void Watch(VariableViewModel& variable) {
        // Emptied first, so names from an earlier watch do not mix with the new ones.
        notified_.clear();
        watched_ = variable.PropertyChanged().Subscribe(
            [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
                notified_.push_back(args.propertyName);
            });
    }

    int decisions_ = 0;
    Platform::Subscription passes_;
    Platform::Subscription watched_;
    std::vector<std::string> notified_;
};

TEST_F(BlackboardTabTest, EditingAValueInTheListChangesTheVariableAndDecidesOnceInEditMode) {
    OpenTab(false);
    auto& input = Present(Cell(0, "Value").Query<TextInput>());
    Type(input, "12.5");
    EXPECT_FLOAT_EQ(Health().GetValueObject().Get<float>(), 12.5f);
    // Comparing the whole list also shows that opening the tab recorded nothing.
    EXPECT_EQ(asset_.records, std::vector<std::string>{"VariableViewModel Value Changed: 12.5"});
    EXPECT_EQ(decisions_, 1);
    EXPECT_NE(StoredText().find("12.5"), std::string::npos);
}

TEST_F(BlackboardTabTest, OnARunningAgentTheValueReachesItsBlackboardWithoutADecision) {
    OpenTab(true);
    auto& input = Present(Cell(0, "Value").Query<TextInput>());
    EXPECT_TRUE(input.IsEnabledInHierarchy());
    Type(input, "7");
    std::shared_ptr<Common::VariableOf<float>> variable;
    // An ASSERT, because the variable is dereferenced on the next line.
    ASSERT_TRUE(Model().GetRuntime()->GetBlackboard()->TryGetVariable("Health", variable));
    EXPECT_FLOAT_EQ(variable->GetValue(), 7.0f);
    // In edit mode the same kind of edit decides once; on a running agent it must leave the count
    // at 0.
    EXPECT_EQ(decisions_, 0);

    // The creator and renaming are off; the category cannot be edited.
    List().ClickRow(0);
    EXPECT_FALSE(Present(Present(MainView().GetCreatorView()).GetCreateButton()).IsEnabledSelf());
    EXPECT_FALSE(Present(Detail().GetCategoryField()).IsEnabledSelf());
}

// SetValueObject compares the box itself, not the number in it. Handing back the box just read
// does nothing, while Value::From makes a second box with the same 30, which counts as a change:
// one notification, one record and one decision.
TEST_F(BlackboardTabTest, TheVeryBoxHeldIsNoChangeWhileAnEqualNewBoxIs) {
    OpenTab(false);
    Watch(Health());
    Health().SetValueObject(Health().GetValueObject());
    EXPECT_TRUE(notified_.empty());
    EXPECT_TRUE(asset_.records.empty());
    EXPECT_EQ(decisions_, 0);

    Health().SetValueObject(Value::From(Health().GetValueObject().Get<float>()));
    EXPECT_EQ(notified_, std::vector<std::string>{"ValueObject"});
    EXPECT_EQ(asset_.records, std::vector<std::string>{"VariableViewModel Value Changed: 30"});
    EXPECT_EQ(decisions_, 1);
}

TEST_F(BlackboardTabTest, ACategoryIsStoredOnlyWhenItChanges) {
    OpenTab(false);
    Watch(Health());
    // Health starts without a category, so the empty string is the value already held.
    Health().SetCategory("");
    EXPECT_TRUE(notified_.empty());
    EXPECT_TRUE(asset_.records.empty());

    // The detail's category field edits the selected variable, so Health has to be selected before
    // typing.
    List().ClickRow(0);
    Type(Present(Detail().GetCategoryField()).GetTextInput(), "Vitals");
    EXPECT_EQ(Health().GetCategory(), "Vitals");
    EXPECT_EQ(asset_.records, std::vector<std::string>{"VariableViewModel Category Changed: Vitals"});
    // One record and one notification show that the committed text does not come back through the
    // field as a second change.
    EXPECT_EQ(notified_, std::vector<std::string>{"Category"});
    EXPECT_NE(StoredText().find("\"Vitals\""), std::string::npos);
}

TEST_F(BlackboardTabTest, SelectionShowsTheVariableInTheDetailAndClearingItHides) {
    OpenTab(false);
    // The new variable is listed after Health, which makes it row 1.
    Blackboard().CreateItem(&Platform::TypeOf<Common::IntVariable>(),
                            Common::UI::ItemInfo(std::string("Ammo")));
    panel_.Update();
    List().ClickRow(1);
    panel_.Update();
    EXPECT_TRUE(ElementExtension::IsDisplaying(Detail()));
    EXPECT_EQ(Detail().GetViewModel(), Blackboard().GetItemByName("Ammo"));
    EXPECT_EQ(Present(Detail().GetTitleLabel()).GetText(), "IntVariable");
    EXPECT_EQ(Present(Detail().GetNameField()).GetValue(), "Ammo");

    List().ClickRow(0);
    // Checked without a panel update in between: the detail changes to the other variable within
    // the click itself.
    EXPECT_EQ(Detail().GetViewModel(), &Health());
    EXPECT_EQ(Present(Detail().GetTitleLabel()).GetText(), "FloatVariable");

    Present(MainView().GetListView()).ClearSelection();
    // Clearing hides the detail but keeps it in place; if the view were gone, Detail() would throw
    // here.
    EXPECT_FALSE(ElementExtension::IsDisplaying(Detail()));
}

TEST_F(BlackboardTabTest, TheCreatorListsVariableTypesWithoutTheWordVariable) {
    OpenTab(false);
    auto& types = Present(
        Present(MainView().GetCreatorView()).Query<Platform::Toolkit::PopupField<const Platform::Type*>>());
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < types.GetChoiceCount(); ++i) {
        texts.push_back(types.GetChoiceText(i));
    }
    const auto basicFloat = std::find(texts.begin(), texts.end(), "Basic/Float");
    ASSERT_NE(basicFloat, texts.end());
    // Within a category the types are in order as well, with Double directly before Float.
    EXPECT_EQ(*(basicFloat - 1), "Basic/Double");
    types.Choose(static_cast<std::size_t>(basicFloat - texts.begin()));
    // The list text carries the category, the selected text does not: "Basic/Float" is shown as
    // "Float" once chosen.
    EXPECT_EQ(types.GetSelectedText(), "Float");
    // Categories in ordinal order, then the types without one.
    const auto plain = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find('/') == std::string::npos;
    });
    EXPECT_TRUE(std::is_sorted(texts.begin(), plain));
    // `plain` is only the first text without a slash; this check catches a categorised type listed
    // somewhere after it.
    EXPECT_TRUE(std::all_of(plain, texts.end(),
                            [](const std::string& text) { return text.find('/') == std::string::npos; }));
}

TEST_F(BlackboardTabTest, ReplacingTheBlackboardModelShowsEveryVariableAnew) {
    OpenTab(false);
    Watch(Health());
    Health().SetModel(std::make_shared<Common::FloatVariable>(3.0f));
    // A new model makes the variable announce Name and then ValueObject. Comparing the whole list
    // fixes the order and shows that Category is not among them.
    EXPECT_EQ(notified_, (std::vector<std::string>{"Name", "ValueObject"}));
}

TEST_F(BlackboardTabTest, AValueEditorEditsTheValueBothWays) {
    OpenTab(false);
    // The editor is added straight to the panel's root, so it is tested apart from the tab's own
    // list and detail.
    auto& editor = panel_.GetRoot().Add(Common::UI::CreateView<ValueEditorView<VariableViewModel>>());
    editor.UpdateView(&Health());
    panel_.Update();
    ASSERT_NE(editor.GetValueField(), nullptr);
    EXPECT_FLOAT_EQ(Present(editor.GetValueField()).GetValue().Get<float>(), 30.0f);
    Type(Present(Present(editor.GetValueField()).Query<TextInput>()), "8");
    EXPECT_FLOAT_EQ(Health().GetValueObject().Get<float>(), 8.0f);
    // A null view model unbinds the editor and takes its value field away, so the field must not
    // be used after this.
    editor.UpdateView(nullptr);
    EXPECT_EQ(editor.GetValueField(), nullptr);
}

TEST_F(BlackboardTabTest, LookingChangesNothing) {
    OpenTab(false);
    // Taken once the tab is open, so the comparison covers selecting, clearing the selection and
    // closing the editor.
    const std::string before = StoredText();
    List().ClickRow(0);
    panel_.Update();
    Present(MainView().GetListView()).ClearSelection();
    controller_.CloseEditor();
    EXPECT_EQ(StoredText(), before);
}

} // namespace
} // namespace Vantorel::Cognara::UI
