// The recorded settings of the editor's items, served by name: each change is one undo record under
// its item's own record name and notifies as its rule says; a value its rule counts as unchanged, or
// one of another type, records and notifies nothing; without a model nothing happens at all.
#include "editor/inputs/ScoringTabFixture.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Vantorel::Cognara::UI {

namespace {

// Chooses the list searched by Item and the class built by ItemWithoutModel. A new tab needs a
// case in both: without one Item throws, and ItemWithoutModel returns null, which the test would
// dereference.
enum class Tab { Blackboard, Inputs, Normalizations, Considerations, TargetFilters, Decisions };

using Setting = std::variant<std::string, bool, float, std::int32_t, ActionExecutionMode>;

// Visiting boxes the alternative actually held, so the Value has the setting's own type and not
// that of the variant. SetProperty depends on this, as it refuses a value of another type.
Platform::Value Boxed(const Setting& setting) {
    return std::visit([](const auto& value) { return Platform::Value::From(value); }, setting);
}

// One property of one item, with a value that changes it, a value that then does not, and what the
// change leaves behind.
struct RecordedCase {
    Tab tab;
    const char* item;
    const char* property;
    // A literal such as "Vigour" becomes the string alternative, not bool, by the C++20 rules for
    // converting to a variant.
    Setting changed;   // differs from the skirmish document's value
    Setting unchanged; // what the property's rule takes for the value held once `changed` is set
    // The complete record text, compared exactly. The prefix can differ within one item: Chase
    // records its Name under DecisionViewModel but its Category under DecisionItemViewModel. The
    // property can be spelled differently too, as ActionExecutionMode is recorded as
    // ActionsExecutionMode.
    const char* record;
    // False for KeepRunningUntilFinished and MaxRepeatCount, which are recorded without any
    // notification.
    bool notified; // the property's own name, and nothing else
};

// GoogleTest finds this by argument-dependent lookup and names a failing row with it, such as
// "Chase.Weight".
void PrintTo(const RecordedCase& row, std::ostream* out) {
    *out << row.item << "." << row.property;
}

// Weight is the row whose two values differ: 2.5f + 5e-6f is a separate float, about 21 steps
// above 2.5, yet the rule takes it for the 2.5 already held. An exact comparison would make a
// second record there.
const RecordedCase recordedCases[] = {
    {Tab::Blackboard, "Health", "Name", "Vigour", "Vigour", "VariableViewModel Name Changed: Vigour", true},
    {Tab::Blackboard, "Health", "Category", "Vitals", "Vitals", "VariableViewModel Category Changed: Vitals",
     true},
    {Tab::Inputs, "Distance", "Name", "Range", "Range", "InputItemViewModel Name Changed: Range", true},
    {Tab::Inputs, "Distance", "Category", "Sensing", "Sensing",
     "InputItemViewModel Category Changed: Sensing", true},
    {Tab::Inputs, "Distance", "HasNoTarget", true, true, "InputItemViewModel HasNoTarget Changed: True",
     true},
    {Tab::Inputs, "MyHealth", "EnableCachePerTarget", true, true,
     "InputItemViewModel EnableCachePerTarget Changed: True", true},
    {Tab::Normalizations, "WithinReach", "Name", "Close", "Close",
     "InputNormalizationItemViewModel Name Changed: Close", true},
    {Tab::Normalizations, "WithinReach", "Category", "Range", "Range",
     "InputNormalizationItemViewModel Category Changed: Range", true},
    {Tab::Normalizations, "WithinReach", "HasNoTarget", true, true,
     "InputNormalizationItemViewModel HasNoTarget Changed: True", true},
    {Tab::Normalizations, "WithinReach", "EnableCachePerTarget", true, true,
     "InputNormalizationItemViewModel EnableCachePerTarget Changed: True", true},
    {Tab::Considerations, "IsNear", "Name", "IsNearby", "IsNearby",
     "ConsiderationItemViewModel Name Changed: IsNearby", true},
    {Tab::Considerations, "IsNear", "Category", "Range", "Range",
     "ConsiderationItemViewModel Category Changed: Range", true},
    {Tab::Considerations, "IsNear", "HasNoTarget", true, true,
     "ConsiderationItemViewModel HasNoTarget Changed: True", true},
    {Tab::Considerations, "IsNear", "EnableCachePerTarget", true, true,
     "ConsiderationItemViewModel EnableCachePerTarget Changed: True", true},
    {Tab::TargetFilters, "Agents", "Name", "Everyone", "Everyone",
     "TargetFilterItemViewModel Name Changed: Everyone", true},
    {Tab::TargetFilters, "Agents", "Category", "Crowd", "Crowd",
     "TargetFilterItemViewModel Category Changed: Crowd", true},
    {Tab::Decisions, "Chase", "Name", "Pursue", "Pursue", "DecisionViewModel Name Changed: Pursue", true},
    {Tab::Decisions, "Chase", "Category", "Move", "Move", "DecisionItemViewModel Category Changed: Move",
     true},
    {Tab::Decisions, "Chase", "Weight", 2.5f, 2.5f + 5e-6f, "DecisionItemViewModel Weight Changed: 2.5",
     true},
    {Tab::Decisions, "Chase", "HasNoTarget", true, true, "DecisionViewModel HasNoTarget Changed: True", true},
    {Tab::Decisions, "Chase", "EnableCachePerTarget", true, true,
     "DecisionViewModel EnableCachePerTarget Changed: True", true},
    {Tab::Decisions, "Chase", "KeepRunningUntilFinished", true, true,
     "DecisionViewModel KeepRunningUntilFinished Changed: True", false},
    {Tab::Decisions, "Chase", "MaxRepeatCount", std::int32_t{3}, std::int32_t{3},
     "DecisionViewModel MaxRepeatCount Changed: 3", false},
    {Tab::Decisions, "Chase", "ActionExecutionMode", ActionExecutionMode::Parallel,
     ActionExecutionMode::Parallel, "DecisionViewModel ActionsExecutionMode Changed: Parallel", true},
};

// Builds the item class of a tab by its default constructor, which gives it no model. The caller
// owns the result.
std::unique_ptr<Common::UI::ViewModelBase> ItemWithoutModel(Tab tab) {
    switch (tab) {
    case Tab::Blackboard:
        return std::make_unique<VariableViewModel>();
    case Tab::Inputs:
        return std::make_unique<InputItemViewModel>();
    case Tab::Normalizations:
        return std::make_unique<InputNormalizationItemViewModel>();
    case Tab::Considerations:
        return std::make_unique<ConsiderationItemViewModel>();
    case Tab::TargetFilters:
        return std::make_unique<TargetFilterItemViewModel>();
    case Tab::Decisions:
        return std::make_unique<DecisionItemViewModel>();
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}

} // namespace

class RecordedPropertyTest : public Fixtures::EditorFixture,
                             public ::testing::WithParamInterface<RecordedCase> {
protected:
    // Finds an item by name in its tab's list and gives it as the common base, so one test body
    // can serve every kind of item through GetProperty and SetProperty. The view model keeps
    // ownership.
    Common::UI::ViewModelBase& Item(Tab tab, const std::string& name) {
        CognaraViewModel& root = ViewModel();
        switch (tab) {
        case Tab::Blackboard:
            return Fixtures::Existing(root.GetBlackboardViewModel().GetItemByName(name));
        case Tab::Inputs:
            return Fixtures::Existing(root.GetInputListViewModel().GetItemByName(name));
        case Tab::Normalizations:
            return Fixtures::Existing(root.GetInputNormalizationListViewModel().GetItemByName(name));
        case Tab::Considerations:
            return Fixtures::Existing(root.GetConsiderationListViewModel().GetItemByName(name));
        case Tab::TargetFilters:
            return Fixtures::Existing(root.GetTargetFilterListViewModel().GetItemByName(name));
        case Tab::Decisions:
            return Fixtures::Existing(root.GetDecisionListViewModel().GetItemByName(name));
        }
        throw std::logic_error("no such tab");
    }
};

TEST_P(RecordedPropertyTest, AChangeIsOneNamedRecordAndAnUnchangedValueNone) {
    const RecordedCase& row = GetParam();
    OpenSkirmish();
    Common::UI::ViewModelBase& item = Item(row.tab, row.item);
    // Listening starts once the document is open, so notifications from opening it are not
    // counted.
    Fixtures::NotifiedNames notified(item);
    const Platform::Value changed = Boxed(row.changed);
    // A bool for the string properties and a string for all others, so the type is wrong in every
    // row. The string is "1", which could be read as a number or a flag; its refusal shows that
    // nothing is converted.
    const Platform::Value otherType =
        changed.Is<std::string>() ? Platform::Value::From(true) : Platform::Value::From(std::string("1"));

    // Tried first, so a record or notification from the refused value would show up in the
    // comparisons below.
    EXPECT_FALSE(item.SetProperty(row.property, otherType));
    EXPECT_TRUE(item.SetProperty(row.property, changed));
    EXPECT_TRUE(item.GetProperty(row.property).Equals(changed));
    // Comes last because it is measured against `changed`, which the item now holds. The result is
    // true although nothing changes: it says that the value was accepted, not that it differed.
    EXPECT_TRUE(item.SetProperty(row.property, Boxed(row.unchanged)));

    // Three calls, one record: the refused value and the unchanged one leave none.
    EXPECT_EQ(asset_.records, std::vector<std::string>{row.record});
    EXPECT_EQ(notified.Get(),
              row.notified ? std::vector<std::string>{row.property} : std::vector<std::string>{});
}

TEST_P(RecordedPropertyTest, WithoutAModelASettingChangesAndNotifiesNothing) {
    const RecordedCase& row = GetParam();
    const std::unique_ptr<Common::UI::ViewModelBase> item = ItemWithoutModel(row.tab);
    // Declared after the item it listens to, so it is destroyed first.
    Fixtures::NotifiedNames notified(*item);
    // True here as well, although there is no model to hold the value.
    EXPECT_TRUE(item->SetProperty(row.property, Boxed(row.changed)));
    // Works only while `changed` differs from what an item without a model gives, so a new row
    // must not use that value.
    EXPECT_FALSE(item->GetProperty(row.property).Equals(Boxed(row.changed)));
    EXPECT_TRUE(notified.Get().empty());
}

// Each row runs through both tests above, so a new property needs only a new row.
INSTANTIATE_TEST_SUITE_P(EditorItems, RecordedPropertyTest, ::testing::ValuesIn(recordedCases));

} // namespace Vantorel::Cognara::UI
