// The orders and texts of the editor's choice popups: items of another tab, and the creators' types.
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/library/LibraryInputs.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Normalizations.h"
#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/editor/common/TypeChoiceOrder.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/TypeOf.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

namespace {

// The least an item needs for the choice field here: a name from GetName, and the category and
// input read through the functions of KeysWithInput.
struct FakeItem final : Platform::Object {
    FakeItem(std::string itemName, std::string itemCategory, std::string itemInput)
        : name(std::move(itemName))
        , category(std::move(itemCategory))
        , input(std::move(itemInput)) {}
    [[nodiscard]] const std::string& GetName() const { return name; }
    std::string name;
    std::string category;
    std::string input;
};

using Field = ItemChoiceField<FakeItem>;

// The first function gives the category, the second the input that groups an item without a
// category.
ItemChoiceKeys<FakeItem> KeysWithInput() {
    return {[](const FakeItem& item) { return item.category; },
            [](const FakeItem& item) { return item.input; }};
}

// Lists the entries as the popup shows them, "None" and "CREATE NEW" included.
std::vector<std::string> ListTexts(const Field& field) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < field.GetChoiceCount(); ++i) {
        texts.push_back(field.GetChoiceText(i));
    }
    return texts;
}

class ItemChoices : public ::testing::Test {
protected:
    // Added as C, A, B, the reverse of the order expected in the popup, so a field that kept the
    // order of insertion would fail. The category of "A" is a single space, which counts as none.
    ItemChoices() {
        items_.push_back(std::make_unique<FakeItem>("C", "", ""));
        items_.push_back(std::make_unique<FakeItem>("A", " ", "Distance"));
        items_.push_back(std::make_unique<FakeItem>("B", "Move", "Zeta"));
    }

    // Stands for the "CREATE NEW" entry. It and items_ are declared before field_, so they exist
    // when the field is built and are destroyed after it.
    FakeItem sentinel_{"", "", ""};
    std::vector<std::unique_ptr<FakeItem>> items_;
    Field field_{"Name", KeysWithInput(), &sentinel_};
};

} // namespace

TEST_F(ItemChoices, ACategoryLeadsThenTheInputGroupsUncategorisedItemsAndCreateNewComesLast) {
    // `true` puts "None" at the front. "B" has both keys and is listed as "Move/B", not "Zeta/B",
    // because the category wins; "A" falls back to its input, and "C" has neither.
    field_.Refill(items_, true);
    EXPECT_EQ(ListTexts(field_),
              (std::vector<std::string>{"None", "Move/B", "Distance/A", "C", "CREATE NEW"}));
    field_.Refill(
        items_, [](const FakeItem& item) { return item.name != "B"; }, false);
    EXPECT_EQ(ListTexts(field_), (std::vector<std::string>{"Distance/A", "C", "CREATE NEW"}));
}

TEST_F(ItemChoices, CreateNewPutsThePreviousChoiceBackAndOtherChoicesAreReported) {
    field_.Refill(items_, true);
    int createNew = 0;
    std::vector<std::pair<FakeItem*, FakeItem*>> changes;
    const auto a = field_.CreateNewChosen().Subscribe([&] { ++createNew; });
    const auto b = field_.ChoiceChanged().Subscribe(
        [&](FakeItem* from, FakeItem* to) { changes.emplace_back(from, to); });

    // Index 0 is "None", so 1 is "Move/B"; the selected text drops the group.
    field_.Choose(1);
    EXPECT_EQ(field_.GetChosen(), items_[2].get());
    EXPECT_EQ(field_.GetSelectedText(), "B");
    // Index 4 is "CREATE NEW": it raises its own event and returns to "B" without reporting a
    // change, so `changes` keeps just the step from null to "B".
    field_.Choose(4);
    EXPECT_EQ(createNew, 1);
    EXPECT_EQ(field_.GetChosen(), items_[2].get());
    EXPECT_EQ((changes), (std::vector<std::pair<FakeItem*, FakeItem*>>{{nullptr, items_[2].get()}}));
}

TEST_F(ItemChoices, ARemovedItemLeavesTheChoicesAndOneDestroyedUnannouncedCannotBeChosen) {
    field_.Refill(items_, true);
    EXPECT_TRUE(field_.RemoveChoice(items_[0].get()));
    EXPECT_FALSE(field_.RemoveChoice(items_[0].get()));
    // items_ still holds C, A, B, since RemoveChoice took "C" out of the popup only; the second
    // element is therefore "A".
    items_.erase(items_.begin() + 1); // "A", gone without a word
    // The entry of the destroyed item keeps its place but reads as "None", and choosing it gives
    // null.
    EXPECT_EQ(ListTexts(field_), (std::vector<std::string>{"None", "Move/B", "None", "CREATE NEW"}));
    field_.Choose(2);
    EXPECT_EQ(field_.GetChosen(), nullptr);
    auto late = std::make_unique<FakeItem>("D", "", "");
    field_.InsertBeforeSentinel(late.get());
    // Inserting "D" also dropped the dead entry, so a single "None" is left.
    EXPECT_EQ(ListTexts(field_), (std::vector<std::string>{"None", "Move/B", "D", "CREATE NEW"}));
}

TEST(TypeChoices, CategorisedTypesLeadThenValueTypesGroupTheRest) {
    RegisterDecisionTypes();
    // Under these rules a type with a category is listed under it, and any other under the value
    // type it gives to Input`1: DistanceToTargetInput is an input of Float, hence
    // "Float/DistanceToTargetInput".
    const TypeChoiceRules inputs{TypeChoiceRules::CategoryRule::HasAttribute, "Vantorel.Cognara.Input`1", {}};
    const Platform::Type* basic = &Platform::TypeOf<BasicInputFloat>();
    const Platform::Type* distance = &Platform::TypeOf<Lib::DistanceToTargetInput>();
    EXPECT_EQ(TypeChoiceOrder::FormatListItem(basic, inputs), "Basic/BasicInputFloat");
    EXPECT_EQ(TypeChoiceOrder::FormatListItem(distance, inputs), "Float/DistanceToTargetInput");
    EXPECT_EQ(TypeChoiceOrder::FormatListItem(nullptr, inputs), "None");
    EXPECT_LT(TypeChoiceOrder::Compare(basic, distance, inputs), 0);
    EXPECT_GT(TypeChoiceOrder::Compare(distance, basic, inputs), 0);
    EXPECT_EQ(TypeChoiceOrder::Compare(basic, basic, inputs), 0);

    const TypeChoiceRules plain{};
    // The default rules do not group, leaving the bare type name.
    EXPECT_EQ(TypeChoiceOrder::FormatListItem(distance, plain), "DistanceToTargetInput");
    const TypeChoiceRules normalizations{
        TypeChoiceRules::CategoryRule::HasAttribute, "Vantorel.Cognara.InputNormalization`1", {}};
    // An input is not an InputNormalization`1, so under these rules it is listed as "None", just
    // as null is.
    EXPECT_EQ(TypeChoiceOrder::FormatListItem(basic, normalizations), "None");
}

} // namespace Vantorel::Cognara::UI
