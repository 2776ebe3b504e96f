/*
 * Replaces the container model under a list that already shows A B C and checks which items
 * survive, which go and which are new. The fixture writes the list's events into the same journal
 * as the item and list hooks, so a single comparison covers the order between both kinds. A test
 * usually builds a second container, hands it to SetModel and then compares items, models and
 * journal.
 */
#include "ui/lists/ListFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using namespace Fixtures;
using Journal_ = std::vector<std::string>;

/// The list of A B C after its container model was replaced, as an undo or a reload replaces it:
/// new model objects, matched to the items by identity or identifier.
class ListResyncTest : public ListViewModelTest {
protected:
    void SetUp() override {
        ListViewModelTest::SetUp();
        for (const auto& item : list_.GetItems()) {
            before_.push_back(item.get());
        }
        // Event lines carry the index at the time of the raise: "ItemAdded X at 1" comes from
        // here, "X.OnItemAdded" from the item's own hook.
        added_ = list_.ItemAdded().Subscribe([](PartItemViewModel* item) {
            Journal().push_back("ItemAdded " + item->GetName() + " at " + std::to_string(item->GetIndex()));
        });
        removing_ = list_.ItemRemoving().Subscribe([](PartItemViewModel* item) {
            Journal().push_back("ItemRemoving " + item->GetName() + " at " +
                                std::to_string(item->GetIndex()));
        });
        // The item has already left the list here, so no index is written. Its name can still be
        // read because deinitialisation comes later.
        removed_ = list_.ItemRemoved().Subscribe(
            [](PartItemViewModel* item) { Journal().push_back("ItemRemoved " + item->GetName()); });
    }

    /// Each item follows the entry of the new container at its index.
    void ExpectItemsFollow(const PartModels& parts) const {
        // Ends only this helper on a mismatch; without it, Item(i) would throw from at() for a
        // list shorter than the container.
        ASSERT_EQ(list_.GetItems().size(), parts.GetItems().size());
        for (std::size_t i = 0; i < parts.GetItems().size(); ++i) {
            EXPECT_EQ(Item(i)->GetModel(), parts.GetItems()[i]) << i;
        }
    }

    // Compared by address only; an item that the list has dropped must not be read through these
    // pointers.
    std::vector<PartItemViewModel*> before_;
    Platform::Subscription added_;
    Platform::Subscription removing_;
    Platform::Subscription removed_;
};

TEST_F(ListResyncTest, TheSameIdentifiersRepointEveryItemWithoutEvents) {
    const auto parts = NewParts({"A", "B", "C"});
    list_.SetModel(parts);
    ExpectItemsFollow(*parts);
    // The new B is another object, but both carry "idB", so the identifier alone pairs them.
    EXPECT_EQ(Item(1), before_[1]) << "items are kept, not rebuilt";
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(asset_.records.empty());
}

TEST_F(ListResyncTest, AMissingEntryRemovesItsItemWithEvents) {
    const auto parts = NewParts({"A", "C"});
    list_.SetModel(parts);
    ExpectItemsFollow(*parts);
    EXPECT_EQ(Journal(),
              (Journal_{"ItemRemoving B at 1", "ItemRemoved B", "B.OnItemRemoved", "B.OnRootViewModelChanged",
                        "B.OnDeinit(no root)", "list.OnItemRemoved(deinitialised)"}));
}

TEST_F(ListResyncTest, AnExtraEntryGetsANewItemAtItsIndex) {
    const auto parts = NewParts({"A", "X", "B", "C"});
    list_.SetModel(parts);
    ExpectItemsFollow(*parts);
    // The first entry says "new" because the item gets its root before its model.
    EXPECT_EQ(Journal(), (Journal_{"new.OnRootViewModelChanged", "X.OnItemAdded", "list.OnItemAdded X",
                                   "ItemAdded X at 1"}));
    EXPECT_EQ(Item(2), before_[1]);
}

TEST_F(ListResyncTest, AnEntryReplacedByAnotherReplacesItsItemInPlace) {
    const auto parts = NewParts({"A", "D", "C"});
    list_.SetModel(parts);
    ExpectItemsFollow(*parts);
    // "idD" matches none of idA, idB and idC, so B's item goes and D gets a new one at index 1.
    EXPECT_EQ(NamesOf(list_), "A D C") << "no item is left over a model that is gone";
}

TEST_F(ListResyncTest, NoModelKeepsTheItemsWithoutModels) {
    list_.SetModel(nullptr);
    ASSERT_EQ(list_.GetItems().size(), 3u);
    for (const auto& item : list_.GetItems()) {
        EXPECT_EQ(item->GetModel(), nullptr);
    }
    EXPECT_TRUE(Journal().empty());

    // Items without models follow nothing: a later model gives new items.
    const auto parts = NewParts({"A", "B"});
    list_.SetModel(parts);
    // The size check inside also shows that the three items without models are gone.
    ExpectItemsFollow(*parts);
}

TEST_F(ListResyncTest, RepeatedAndEmptyIdentifiersPairInOrder) {
    // A lookup by first match would hand A's item to both A and B; each old item may be used only
    // once.
    const std::vector<std::string> ids = {"", "", "X", "X"};
    const auto first = NewParts({"A", "B", "C", "D"}, ids);
    list_.SetModel(first);
    // None of the old identifiers occurs in `ids`, so the items noted in SetUp were replaced and
    // have to be noted again.
    before_.clear();
    for (const auto& item : list_.GetItems()) {
        before_.push_back(item.get());
    }
    Journal().clear();

    const auto second = NewParts({"A", "B", "C", "D"}, ids);
    list_.SetModel(second);
    ExpectItemsFollow(*second);
    for (std::size_t i = 0; i < before_.size(); ++i) {
        EXPECT_EQ(Item(i), before_[i]) << i;
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ListResyncTest, ModelsThatIdentifiersCannotTellApartAreFollowedByIdentity) {
    const auto first = NewParts({"A", "B", "C"}, {"", "", ""});
    list_.SetModel(first);
    PartItemViewModel* c = Item(2);
    PartItemViewModel* a = Item(0);
    Journal().clear();

    // C and A remain, as the very same objects, in a new container that dropped B.
    auto second = std::make_shared<PartModels>();
    second->TryAddItem("C", first->GetItems()[2]);
    second->TryAddItem("A", first->GetItems()[0]);
    list_.SetModel(second);
    // The container now holds C before A, yet the kept items stay in their old order, so
    // ExpectItemsFollow does not fit here.
    EXPECT_EQ(NamesOf(list_), "A C");
    EXPECT_EQ(Item(0), a);
    EXPECT_EQ(Item(1), c);
    EXPECT_EQ(Journal(),
              (Journal_{"ItemRemoving B at 1", "ItemRemoved B", "B.OnItemRemoved", "B.OnRootViewModelChanged",
                        "B.OnDeinit(no root)", "list.OnItemRemoved(deinitialised)"}));
}

TEST_F(ListResyncTest, AHandlerThatRemovesAnotherItemDuringResynchronisationIsSafe) {
    // A is missing from the new container, so its removal raises this event, and the handler then
    // takes out C, which the new container does hold.
    removing_ = list_.ItemRemoving().Subscribe([this](PartItemViewModel* item) {
        if (item->GetName() == "A") {
            list_.TryRemoveItemWithoutModel(list_.GetItemByName("C"));
        }
    });
    const auto parts = NewParts({"B", "C"});
    list_.SetModel(parts);
    EXPECT_EQ(NamesOf(list_), "B C") << "C, removed by the handler, gets a new item";
    ExpectItemsFollow(*parts);
}

} // namespace
} // namespace Vantorel::Common::UI
