// The variable reference field: the constant or a blackboard variable of the reference's value type,
// following the Blackboard tab's list while it lives, and nothing of it once it is gone.
#include "editor/EditorFixture.h"

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/editor/blackboard/BlackboardTabViews.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/objecteditor/VariableReferenceField.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {
namespace {

using Common::VariableReference;
using Common::UI::Extensions::ElementExtension;
using Platform::Value;

// Each test starts with one field that refers to the variable "b". The counters hold totals since
// the field was attached, so an expected count in a test sums up all earlier steps of that test.
class VariableReferenceFieldTest : public Fixtures::EditorFixture {
protected:
    // All variables exist before the field is attached, so its first choice list already has them.
    // "b" is added before "a" so that a sorted list differs from insertion order, and "c" is an
    // int so that a field of floats has something to leave out.
    void SetUp() override {
        OpenSkirmish(); // its blackboard holds the float "Health", without category
        AddVariable<Common::FloatVariable>("b", "");
        AddVariable<Common::FloatVariable>("a", "Combat");
        AddVariable<Common::IntVariable>("c", "");
        // The constant 1.5 stays inside the reference while it points to a variable; the toggle
        // test reads it back after switching.
        VariableReference<float> reference = 1.5f;
        reference.SetIsBlackboardReference(true);
        reference.SetName("b");
        field_ = &AttachField(Value::From(reference));
    }

    // The item is created under its bare name and gets its category in a second step. The popup
    // joins the two, so "a" in "Combat" is offered as "Combat/a", while a reference stores only
    // "a".
    template <class TVariable>
    VariableViewModel& AddVariable(const std::string& name, const std::string& category) {
        VariableViewModel* item =
            Blackboard().CreateItem(&Platform::TypeOf<TVariable>(), Common::UI::ItemInfo(name));
        item->SetCategory(category);
        return *item;
    }
    // The reference is set before the counters subscribe, so this first assignment is not counted
    // and both totals start at zero.
    VariableReferenceField& AttachField(Value reference) {
        auto field = std::make_unique<VariableReferenceField>("Target");
        field->Initialize();
        field->SetRootView(&View());
        field->SetReference(std::move(reference));
        auto watched = field->ReferenceChanged().Subscribe([this](const Value&) { ++changes_; });
        auto applied = field->InputApplied().Subscribe([this] { ++commits_; });
        subscriptions_.push_back(std::move(watched));
        subscriptions_.push_back(std::move(applied));
        // The panel's tree takes ownership here; the caller gets a plain reference that is good
        // only while the field stays in the tree.
        return panel_.GetRoot().Add(std::move(field));
    }

    [[nodiscard]] BlackboardViewModel& Blackboard() { return ViewModel().GetBlackboardViewModel(); }
    // Reads through field_, as do the two helpers below, so none of them may be used after a test
    // has removed the field.
    [[nodiscard]] const Common::IVariableReference& Reference() const {
        return *Common::AsVariableReference(field_->GetReference());
    }
    [[nodiscard]] std::vector<std::string> ChoiceTexts() const {
        std::vector<std::string> texts;
        auto& popup = field_->GetVariableSelectionField();
        for (std::size_t i = 0; i < popup.GetChoiceCount(); ++i) {
            texts.push_back(popup.GetChoiceText(i));
        }
        return texts;
    }
    // Turns the text into its index among the current choices: in the starting list "Combat/a" is
    // 0 and "CREATE NEW" is 3. A text that is not offered would give the choice count, one past
    // the last index, so callers must pass an offered one.
    void Choose(const std::string& text) {
        const auto texts = ChoiceTexts();
        field_->GetVariableSelectionField().Choose(
            static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin()));
    }

    // Not owned; null before SetUp attaches the field and again once a test has taken it out.
    VariableReferenceField* field_ = nullptr;
    // Counts every change raised for the reference, including a new value of the selected
    // variable. commits_ counts applied input and stays behind in that last case.
    int changes_ = 0;
    int commits_ = 0;
    std::vector<Platform::Subscription> subscriptions_;
};

TEST_F(VariableReferenceFieldTest, OffersTheVariablesOfItsValueTypeSortedThenCreateNew) {
    // The order agrees with comparing character codes, capitals before small letters: C is 67, H
    // is 72 and b is 98. "CREATE NEW" stands after the sorted part, and the int "c" is missing.
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Combat/a", "Health", "b", "CREATE NEW"}));
    EXPECT_EQ(field_->GetVariableSelectionField().GetSelectedText(), "b");
    EXPECT_EQ(field_->GetVariableViewModel(), Blackboard().GetItemByName("b"));
}

TEST_F(VariableReferenceFieldTest, ChoosingAVariableNamesItAndCreateNewOpensTheBlackboardTab) {
    Choose("Combat/a");
    EXPECT_EQ(Reference().GetName(), "a");
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(commits_, 1);

    // "CREATE NEW" acts as a command and not as a selection: the popup returns to the variable
    // chosen before, and neither the reference nor the change count moves.
    Choose("CREATE NEW");
    EXPECT_EQ(View().GetTabView()->GetActiveTab(), View().GetBlackboardTab());
    // The selected text is the bare name, although the same variable is listed as "Combat/a".
    EXPECT_EQ(field_->GetVariableSelectionField().GetSelectedText(), "a");
    EXPECT_EQ(Reference().GetName(), "a");
    EXPECT_EQ(changes_, 1);
}

TEST_F(VariableReferenceFieldTest, FollowsRenamesAndRemovalsOfTheBlackboardList) {
    // Renaming a variable the reference does not name leaves the reference alone, so nothing is
    // raised.
    Blackboard().TryRenameItem(Blackboard().GetItemByName("Health"), "Vitality");
    EXPECT_EQ(changes_, 0);
    // The reference holds a name, so renaming its variable has to rewrite it, and that counts as
    // one change and one commit.
    Blackboard().TryRenameItem(Blackboard().GetItemByName("b"), "bee");
    EXPECT_EQ(Reference().GetName(), "bee");
    EXPECT_EQ(field_->GetVariableSelectionField().GetSelectedText(), "bee");
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(commits_, 1);

    // A variable added now comes just before "CREATE NEW", where sorting would not put it.
    AddVariable<Common::FloatVariable>("aa", "");
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Combat/a", "Vitality", "bee", "aa", "CREATE NEW"}));

    Blackboard().TryRemoveItem(Blackboard().GetItemByName("Vitality"));
    EXPECT_EQ(Reference().GetName(), "bee");
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Combat/a", "bee", "aa", "CREATE NEW"}));

    // Losing the selected variable clears the name and the view model; the field does not move on
    // to another variable.
    Blackboard().TryRemoveItem(Blackboard().GetItemByName("bee"));
    EXPECT_EQ(Reference().GetName(), "");
    EXPECT_EQ(field_->GetVariableViewModel(), nullptr);
    EXPECT_EQ(ChoiceTexts(), (std::vector<std::string>{"Combat/a", "aa", "CREATE NEW"}));
    // Two in all: the rename of "b" and the removal of "bee". Renaming "Health", adding "aa" and
    // removing "Vitality" added nothing.
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(commits_, 2);
}

TEST_F(VariableReferenceFieldTest, TheToggleSwitchesBetweenTheConstantAndThePopup) {
    // Asserted, not just expected, because the pointer is dereferenced further down.
    ASSERT_NE(field_->GetValueField(), nullptr);
    EXPECT_TRUE(ElementExtension::IsDisplaying(field_->GetVariableSelectionField()));
    EXPECT_TRUE(ElementExtension::IsDisplaying(field_->GetLabelElement()));
    EXPECT_FALSE(ElementExtension::IsDisplaying(field_->GetValueFieldContainer()));

    field_->GetIsBlackboardReferenceField().Flip();
    EXPECT_FALSE(Reference().IsBlackboardReference());
    EXPECT_FALSE(ElementExtension::IsDisplaying(field_->GetVariableSelectionField()));
    EXPECT_FALSE(ElementExtension::IsDisplaying(field_->GetLabelElement())); // the constant carries it
    EXPECT_TRUE(ElementExtension::IsDisplaying(field_->GetValueFieldContainer()));
    EXPECT_FLOAT_EQ(field_->GetValueField()->GetValue().Get<float>(), 1.5f);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(commits_, 1);
}

TEST_F(VariableReferenceFieldTest, TheSelectedVariablesValueChangesAreRaised) {
    // The reference still names the same variable, so this is a change without a commit, unlike a
    // rename, which raises both.
    Blackboard().GetItemByName("b")->SetValueObject(Value::From(4.0f));
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(commits_, 0);
}

TEST_F(VariableReferenceFieldTest, WithoutABlackboardListOnlyCreateNewIsOffered) {
    field_->SetBlackboardViewModel(nullptr);
    EXPECT_EQ(ChoiceTexts(), std::vector<std::string>{"CREATE NEW"});
}

// The field follows the Blackboard tab's main view, its list and the selected variable. Once it is
// gone none of them may reach it (other tabs' fields follow the main view too, so the sanitizer run
// is what shows it for the main view).
TEST_F(VariableReferenceFieldTest, ItsSubscriptionsEndWithIt) {
    BlackboardTabMainView& mainView = *View().GetBlackboardTabMainView();
    VariableViewModel& selected = *Blackboard().GetItemByName("b");
    // Shows that there is a subscription to lose. Without this, the check after the removal would
    // also pass for a field that never subscribed.
    ASSERT_TRUE(selected.ValueChanged().HasSubscribers());

    field_->RemoveFromParent();
    field_ = nullptr;
    EXPECT_FALSE(selected.ValueChanged().HasSubscribers());

    // Under the address sanitizer a handler left behind would read the freed field here.
    selected.SetValueObject(Value::From(4.0f));
    AddVariable<Common::FloatVariable>("late", "");
    Blackboard().TryRenameItem(&selected, "renamed");
    // The last use of selected: once the list has let the item go, the reference must not be
    // touched.
    Blackboard().TryRemoveItem(&selected);
    mainView.UpdateView(nullptr);
    EXPECT_EQ(changes_, 0);
}

} // namespace
} // namespace Vantorel::Cognara::UI
