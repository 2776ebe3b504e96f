// The Target Filter tab: the filter items with their recorded settings and their following of the
// blackboard, the creator's order of classes, and the tab's views in both modes.
#include "editor/EditorFixture.h"
#include "editor/considerations/ConsiderationFixture.h"
#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/scoring/TargetFilter.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/targetfilters/TargetFilterTabViews.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

namespace {

using Fixtures::Must;
using Strings = std::vector<std::string>;

/// Keeps every target; its range can be read from the blackboard.
class RangeFilter final : public TargetFilter {
public:
    // Starts as a plain value of 5. It reads from the blackboard only once it holds a reference
    // that names a variable.
    Common::VariableReference<float> range = 5.0f;

protected:
    bool OnFilterTarget(UtilityEntity* /*target*/) override { return true; }
};

/// A class whose category attribute is blank.
class BlankCategoryFilter final : public TargetFilter {
protected:
    bool OnFilterTarget(UtilityEntity* /*target*/) override { return true; }
};

void RegisterTestFilters() {
    // The type registry is shared by the whole process, while the fixture is constructed anew for
    // each test. The static initialiser runs its body once, so the two classes are not registered
    // again.
    static const bool registered = [] {
        auto& types = Platform::TypeRegistry::Instance();
        // The list shows the category, a slash and the short class name, so this class appears as
        // "Space/RangeFilter". Naming TargetFilter as the base ties it to the filters the creator
        // offers.
        types.Class<RangeFilter, TargetFilter>("Tests.Filters.RangeFilter")
            .Category("Space")
            .Field("Range", &RangeFilter::range);
        types.Class<BlankCategoryFilter, TargetFilter>("Tests.Filters.BlankCategoryFilter").Category(" ");
        return true;
    }();
    (void)registered;
}

} // namespace

// Opens the skirmish editor through its base fixture and works the tab as a user would: Select
// clicks a row and Create fills in the creator. The lookups go from the view model or the view
// down to the wanted part, so a test must call OpenSkirmish before using them. What was recorded
// is then read from the model or the asset's text, not from the views.
class TargetFilterTabTest : public Fixtures::EditorFixture {
protected:
    // Registration happens in the constructor, before a test body can open the editor, so the
    // creator already finds both classes when it builds its choices.
    TargetFilterTabTest() { RegisterTestFilters(); }

    [[nodiscard]] TargetFilterListViewModel& Filters() { return ViewModel().GetTargetFilterListViewModel(); }
    [[nodiscard]] TargetFilterItemViewModel& Filter(const std::string& name) {
        TargetFilterItemViewModel* item = Filters().GetItemByName(name);
        EXPECT_NE(item, nullptr) << name;
        return *item;
    }
    [[nodiscard]] TargetFilterTabMainView& Tab() { return Must(View().GetTargetFilterTabMainView()); }
    // The row is found through the item's index, then clicked. The panel update must come before
    // the sub view is read, since the editor for the new selection is fetched right after it.
    TargetFilterView& Select(const std::string& name) {
        Must(Must(Tab().GetListView()).GetListView())
            .ClickRow(static_cast<std::size_t>(Filter(name).GetIndex()));
        panel_.Update();
        return Must(Must(Tab().GetSubView()).GetTargetFilterView());
    }
    /// The creator's type choices as the list shows them.
    [[nodiscard]] Strings TypeChoices() {
        auto* types =
            Must(Tab().GetCreatorView()).Query<Platform::Toolkit::PopupField<const Platform::Type*>>();
        Strings texts;
        // A missing popup ends the loop at once and gives an empty list, so the caller's
        // comparison fails instead of the helper crashing.
        for (std::size_t i = 0; types != nullptr && i < types->GetChoiceCount(); ++i) {
            texts.push_back(types->GetChoiceText(i));
        }
        return texts;
    }
    /// Makes a filter with the creator, as the user does.
    void Create(const std::string& typeText, const std::string& name) {
        TargetFilterItemCreatorView& creator = Must(Tab().GetCreatorView());
        auto& types = Must(creator.Query<Platform::Toolkit::PopupField<const Platform::Type*>>());
        const Strings texts = TypeChoices();
        const auto found = std::find(texts.begin(), texts.end(), typeText);
        // In a helper, a failed assertion returns from the helper only; the calling test carries
        // on without the new filter.
        ASSERT_NE(found, texts.end()) << typeText;
        types.Choose(static_cast<std::size_t>(found - texts.begin()));
        auto& input = Must(creator.GetNameField()).GetTextInput();
        // The name is typed while the field has focus, and the focus is then cleared and the panel
        // updated. Create is pressed only after that, once the field has been left.
        input.Focus();
        input.EditText(name);
        panel_.ClearFocus();
        panel_.Update();
        Must(creator.GetCreateButton()).Press();
        panel_.Update();
    }
    [[nodiscard]] const std::string& RecordedText() const { return asset_.GetSerializedModel(); }
    // Reads the parameter from the model by its registered name, so it shows what the filter
    // really holds. The result is the name of the referenced variable, not its value.
    [[nodiscard]] std::string RangeVariableName(const std::string& filterName) {
        const Platform::Value value = Model().GetTargetFilters().GetItemByName(filterName)->GetValue("Range");
        return value.Get<Common::VariableReference<float>>().GetName();
    }
};

TEST_F(TargetFilterTabTest, TheCategoryIsRecordedOnlyWhenItChanges) {
    OpenSkirmish();
    TargetFilterItemViewModel& agents = Filter("Agents");
    std::vector<std::string> notified;
    Platform::Subscription listening = agents.PropertyChanged().Subscribe(
        [&](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
            notified.push_back(args.propertyName);
        });
    EXPECT_EQ(agents.GetTypeName(), "AgentFilter");

    // The asset's text is kept from before the call, because an unneeded record could otherwise go
    // unnoticed. Setting the category the filter already has must neither write nor notify.
    const std::string recorded = RecordedText();
    agents.SetCategory("");
    EXPECT_EQ(RecordedText(), recorded);
    EXPECT_TRUE(notified.empty());

    agents.SetCategory("Crowd");
    EXPECT_EQ(agents.GetCategory(), "Crowd");
    // One change has to reach the view model, the runtime filter and the stored text; each is
    // checked on its own.
    EXPECT_EQ(agents.GetModel()->GetRuntime()->GetCategory(), "Crowd");
    EXPECT_EQ(notified, Strings{"Category"});
    EXPECT_NE(StoredText().find("\"Crowd\""), std::string::npos);

    // A replaced model shows only its name afresh.
    notified.clear();
    // Without a model the item falls back to "None" for both name and type, yet it announces the
    // name alone. A view bound to another property hears nothing from this call.
    agents.SetModel(nullptr);
    EXPECT_EQ(notified, Strings{"Name"});
    EXPECT_EQ(agents.GetName(), "None");
    EXPECT_EQ(agents.GetTypeName(), "None");
}

TEST_F(TargetFilterTabTest, TheCreatorListsCategorisedClassesFirstAndMakesABoundFilter) {
    OpenSkirmish();
    // A blank category sorts among the classes without one, yet the list still shows it. Other tests
    // may register filters of their own: only these four are compared.
    const Strings known{"Space/RangeFilter", "AgentFilter", " /BlankCategoryFilter", "OtherFilter"};
    Strings listed = TypeChoices();
    // Erasing keeps the remaining entries in their listed order, so the comparison still catches a
    // wrong order, a missing class or one listed twice.
    std::erase_if(listed, [&](const std::string& text) {
        return std::find(known.begin(), known.end(), text) == known.end();
    });
    EXPECT_EQ(listed, known);

    Create("Space/RangeFilter", "InRange");
    TargetFilterItemViewModel& range = Filter("InRange");
    EXPECT_EQ(range.GetTypeName(), "RangeFilter");
    EXPECT_EQ(range.GetModel()->GetId().size(), 36u);
    EXPECT_NE(range.GetModel()->GetId(), Filter("Agents").GetModel()->GetId());

    // Its parameters follow the blackboard: a variable renamed, then removed.
    Common::VariableReference<float> health;
    // The reference is made of the variable's name and the blackboard flag together. The name has
    // to match a variable of the blackboard, since the rename below looks up the same "Health".
    health.SetName("Health");
    health.SetIsBlackboardReference(true);
    range.GetModel()->SetValue("Range", Platform::Value::From(health));
    BlackboardViewModel& blackboard = ViewModel().GetBlackboardViewModel();
    // The rename is made on the blackboard and the filter is not touched, yet its stored reference
    // must change from "Health" to "Vigour". Removing the variable then clears the name, so no
    // reference to a missing variable is left behind.
    ASSERT_TRUE(blackboard.TryRenameItem(&Must(blackboard.GetItemByName("Health")), "Vigour"));
    EXPECT_EQ(RangeVariableName("InRange"), "Vigour");
    ASSERT_TRUE(blackboard.TryRemoveItem(blackboard.GetItemByName("Vigour")));
    EXPECT_EQ(RangeVariableName("InRange"), "");
}

TEST_F(TargetFilterTabTest, TheTabListsFiltersAndEditsTheSelectedOne) {
    OpenSkirmish();
    EXPECT_EQ(Must(Tab().Query<Platform::Toolkit::Label>()).GetText(), "TargetFilters");

    TargetFilterView& editor = Select("Others");
    EXPECT_TRUE(Common::UI::Extensions::ElementExtension::IsDisplaying(editor));
    // The title shows the class, "OtherFilter", and the name field shows the filter's own name,
    // "Others".
    EXPECT_EQ(Must(editor.GetTitleLabel()).GetText(), "OtherFilter");
    EXPECT_EQ(Must(editor.GetNameField()).GetValue(), "Others");
    auto& category = Must(editor.GetCategoryField()).GetTextInput();
    category.Focus();
    category.EditText("Crowd");
    // As in Create, the field is left and the panel updated before the model is checked.
    panel_.ClearFocus();
    panel_.Update();
    EXPECT_EQ(Model().GetTargetFilters().GetItemByName("Others")->GetCategory(), "Crowd");
}

TEST_F(TargetFilterTabTest, OnARunningCopyTheCategoryAndTheCreatorAreOff) {
    OpenSkirmish(true);
    TargetFilterView& editor = Select("Agents");
    EXPECT_FALSE(Must(editor.GetCategoryField()).IsEnabledInHierarchy());
    // The editor around the category field stays enabled, so the field is switched off by itself
    // and not through a disabled parent.
    EXPECT_TRUE(Must(editor.GetEditorView()).IsEnabledInHierarchy());
    EXPECT_FALSE(Must(Must(Tab().GetCreatorView()).GetCreateButton()).IsEnabledInHierarchy());
}

TEST_F(TargetFilterTabTest, LookingAtEveryFilterChangesNothing) {
    OpenSkirmish();
    const std::string before = StoredText();
    // Selecting a filter fills the editor's fields from it. A field that wrote its value back
    // while being filled would show up as a change in the stored text.
    for (const auto& item : Filters().GetItems()) {
        Select(item->GetName());
    }
    // The editor is closed before the comparison, so anything written on closing counts too.
    controller_.CloseEditor();
    EXPECT_EQ(StoredText(), before);
}

} // namespace Vantorel::Cognara::UI
