/*
 * Checks how a list of item view models and the container model under it stay matched. A recorded
 * add goes through the root's asset, then to the container, then to the items, while hooks and
 * events report to the shared journal. The tests cover set-up, lookups, selection, adds, removes,
 * handlers that change the list from inside an event, moves and renames. After a refused call they
 * compare both sides, and often the asset's records too, to show what was left untouched.
 */
#include "ui/lists/ListFixtures.h"

#include "vantorel/platform/toolkit/ListControls.h"
#include "vantorel/ui/lists/ModelFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using namespace Fixtures;
using Journal_ = std::vector<std::string>;
using Platform::TypeOf;

TEST_F(ListViewModelTest, InitialisingMakesOneItemPerModelInOrderSilently) {
    // A second list over the fixture's container, because list_ was initialised in SetUp, before a
    // test could subscribe.
    PartListViewModel list;
    int added = 0;
    auto subscription = list.ItemAdded().Subscribe([&](PartItemViewModel*) { ++added; });
    list.SetRootViewModel(&root_);
    list.Init(parts_);
    EXPECT_EQ(added, 0);
    // Stops the test on a wrong count, since the loop below indexes the items without a bounds
    // check.
    ASSERT_EQ(NamesOf(list), "A B C");
    for (std::int32_t i = 0; i < 3; ++i) {
        const PartItemViewModel* item = list.GetItems()[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(item->GetModel(), parts_->GetItems()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(item->GetIndex(), i);
        EXPECT_TRUE(item->IsInList());
        EXPECT_TRUE(item->IsInitialized());
        EXPECT_EQ(item->GetListViewModel(), &list);
        EXPECT_EQ(item->GetRootViewModel(), &root_);
    }
    EXPECT_TRUE(asset_.records.empty());
}

TEST_F(ListViewModelTest, ModelsWithEmptyOrRepeatedIdsEachGetTheirOwnItem) {
    const auto parts = NewParts({"A", "B", "C", "D"}, {"", "", "X", "X"});
    PartListViewModel list;
    list.Init(parts);
    ASSERT_EQ(NamesOf(list), "A B C D");
    for (std::size_t i = 0; i < 4; ++i) {
        // Lookup by model goes by address, so it tells apart the models whose identifiers are
        // equal.
        EXPECT_EQ(list.GetItemByModel(parts->GetItems()[i].get()), list.GetItems()[i].get());
    }
    // Only C, at index 2, can be reached through "X"; D at index 3 shares the identifier and is
    // hidden behind it.
    EXPECT_EQ(list.GetItemByModelId("X"), list.GetItems()[2].get()) << "lookups keep their first match";
    EXPECT_EQ(list.GetModelById("X"), parts->GetItems()[2].get());
    EXPECT_EQ(list.GetModelById("Y"), nullptr);
}

TEST_F(ListViewModelTest, TheItemsPropertyIsTheListThatAListControlShares) {
    const Platform::Value items = list_.GetProperty("Items");
    auto* shared = items.TryGet<Platform::Toolkit::IItemsList>();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->GetCount(), 3u);
    EXPECT_EQ(shared->GetItem(1), Item(1));
    // The add goes through the view model, yet the list fetched before it grows from 3 to 4, so a
    // control need not fetch the property again.
    ASSERT_NE(list_.CreateItem(nullptr, std::string("D")), nullptr);
    EXPECT_EQ(shared->GetCount(), 4u);
    EXPECT_EQ(list_.GetProperty("Items").GetObject(), shared) << "one list for the view model's life";
}

TEST_F(ListViewModelTest, SelectionIsAStoredIndexAndTheItemOnlyForAnIndexInTheList) {
    EXPECT_EQ(list_.GetSelectedIndex(), -1);
    // Valid indexes are 0 to 2: -1 and -10 lie below them, 3 is the first one past the end, and
    // none of these may throw.
    for (std::int32_t index : {-1, -10, 3, 4}) {
        list_.SetSelectedIndex(index);
        EXPECT_EQ(list_.GetSelectedItem(), nullptr) << index;
    }
    EXPECT_TRUE(list_.SetProperty("SelectedIndex", Platform::Value::From(std::int32_t{2})));
    EXPECT_EQ(list_.GetSelectedItem(), Item(2));
    EXPECT_TRUE(Item(2)->IsSelected());
    EXPECT_FALSE(Item(1)->IsSelected());
    EXPECT_EQ(list_.GetProperty("SelectedIndex").Get<std::int32_t>(), 2);
    // The text "2" is refused and not converted to a number, and Items does not accept the number
    // offered to it.
    EXPECT_FALSE(list_.SetProperty("SelectedIndex", Platform::Value::From(std::string("2"))));
    EXPECT_FALSE(list_.SetProperty("Items", Platform::Value::From(std::int32_t{0})));
}

TEST_F(ListViewModelTest, AnAddRecordsThenRunsTheHooksThenRaisesItemAdded) {
    auto subscription = list_.ItemAdded().Subscribe([&](PartItemViewModel* item) {
        Journal().push_back("ItemAdded " + item->GetName());
        // By the time of the event the item is fully in place: last in the list, with index 3 and
        // its root set.
        EXPECT_EQ(list_.GetItems().back().get(), item);
        EXPECT_EQ(item->GetIndex(), 3);
        EXPECT_EQ(item->GetRootViewModel(), &root_);
    });
    // A null type means the list's own item model type, as "Add Item: PartModel" shows below.
    PartItemViewModel* item = list_.CreateItem(nullptr, std::string("D"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Journal(),
              (Journal_{"new.OnRootViewModelChanged", "D.OnItemAdded", "list.OnItemAdded D", "ItemAdded D"}));
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Add Item: PartModel"}));
    EXPECT_EQ(NamesOf(*parts_), "A B C D");
    EXPECT_EQ(parts_->GetItems().back(), item->GetModel());
}

TEST_F(ListViewModelTest, CreateItemMakesTheTypeAskedForAndRefusesWhatItCannotAdd) {
    PartItemViewModel* bolt = list_.CreateItem(&TypeOf<BoltModel>(), std::string("Bolt"));
    ASSERT_NE(bolt, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BoltModel>(bolt->GetModel()), nullptr);
    // Drops the record of the bolt, so that the check at the end sees only what the refused calls
    // leave.
    asset_.records.clear();

    // Each case has one ground for refusal: the type is null where the info is at fault, and the
    // names E and F are free where the type is.
    struct Case {
        const char* what;
        const Platform::Type* type;
        ItemInfo info;
    };
    for (const Case& refused :
         {Case{"a taken name", nullptr, std::string("A")}, Case{"no name", nullptr, {}},
          Case{"a name that is not text", nullptr, 7},
          Case{"a type that is not an item model", &TypeOf<RootModelStub>(), std::string("E")},
          Case{"a type that cannot be made", &TypeOf<PartItemViewModel>(), std::string("F")}}) {
        EXPECT_EQ(list_.CreateItem(refused.type, refused.info), nullptr) << refused.what;
    }
    EXPECT_EQ(NamesOf(list_), "A B C Bolt");
    EXPECT_EQ(NamesOf(*parts_), "A B C Bolt");
    EXPECT_TRUE(asset_.records.empty()) << "nothing is recorded for a refusal found beforehand";
}

TEST(ModelFactory, MakesTheRegisteredTypeWhenItIsAModelOfTheTypeAsked) {
    // These tests have no fixture to register the types. The call is guarded by a static flag, so
    // repeating it is harmless and the test can also run alone.
    RegisterListFixtureTypes();
    EXPECT_NE(ModelFactory<PartModel>::Create(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BoltModel>(ModelFactory<PartModel>::Create(&TypeOf<BoltModel>())),
              nullptr);
    // The check goes one way: a BoltModel is a PartModel, but a PartModel is not a BoltModel, so
    // the result is null.
    EXPECT_EQ(ModelFactory<BoltModel>::Create(&TypeOf<PartModel>()), nullptr);
    EXPECT_EQ(ModelFactory<PartModel>::Create(&TypeOf<RootModelStub>()), nullptr);
}

TEST(ListRecordNames, UseTheRegisteredShortNameElseTheClassName) {
    RegisterListFixtureTypes();
    // The type is registered as "Tests.PartModel"; the part up to the dot is left out of the
    // records.
    EXPECT_EQ(Detail::ItemTypeName(TypeOf<PartModel>()), "PartModel");
    EXPECT_EQ(Detail::ItemTypeName(TypeOf<PartItemViewModel>()), "PartItemViewModel");
}

TEST_F(ListViewModelTest, ARefusedAddChangesNothing) {
    // Over a model that already has an item: refused before anything is recorded.
    auto twin = std::make_unique<PartItemViewModel>();
    // The twin is a different item over A's model, so the refusal rests on the model and not on
    // the item.
    twin->Init(parts_->GetItems()[0]);
    EXPECT_FALSE(list_.TryAddItem(std::move(twin)));
    EXPECT_FALSE(list_.TryAddItem(nullptr));
    EXPECT_FALSE(list_.TryAddItem(std::make_unique<PartItemViewModel>())) << "an item without a model";

    // Refused by the container model.
    auto blocked = std::make_unique<PartItemViewModel>();
    // The name is free and the item has a model, so the call gets past the early checks and is
    // turned down only by the container.
    parts_->refusedNames = {"Blocked"};
    blocked->Init(NewPart("Blocked", "idBlocked"));
    EXPECT_FALSE(list_.TryAddItem(std::move(blocked)));
    // The record comes from "Blocked" alone. The container is asked inside the recorded action, so
    // a record is written even though the add fails, while the three earlier refusals leave none.
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Add Item: PartModel"}));

    // Without a root the record does not run its action.
    EXPECT_TRUE(Journal().empty());
    // The journal has to be read before this line, because a change of root itself makes the items
    // and the list write to it.
    list_.SetRootViewModel(nullptr);
    auto orphan = std::make_unique<PartItemViewModel>();
    orphan->Init(NewPart("D", "idD"));
    EXPECT_FALSE(list_.TryAddItem(std::move(orphan)));
    EXPECT_EQ(list_.CreateItem(nullptr, std::string("E")), nullptr);

    EXPECT_EQ(NamesOf(list_), "A B C");
    EXPECT_EQ(NamesOf(*parts_), "A B C");
}

TEST_F(ListViewModelTest, AModelThatSharesAnIdentifierIsAddedWithItsOwnItem) {
    auto copy = std::make_unique<PartItemViewModel>();
    // Only the name has to be free. A check by identifier would take the copy for A, as both carry
    // "idA", and refuse it.
    copy->Init(NewPart("A2", parts_->GetItems()[0]->GetId()));
    ASSERT_TRUE(list_.TryAddItem(std::move(copy)));
    EXPECT_EQ(NamesOf(list_), "A B C A2");
    EXPECT_EQ(NamesOf(*parts_), "A B C A2");
}

/// A list that gives every model an item as soon as the storage takes it, as a list following its
/// storage's changes would; so the list step of an add always finds the model taken.
class EagerPartList final : public PartListViewModel {
protected:
    // The base step puts the model into the container first; if that fails, no item is made. The
    // created item comes back through `item`, which nothing here reads.
    bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) override {
        if (!PartListViewModel::TryAddModelWithoutRecord(model, index)) {
            return false;
        }
        PartItemViewModel* item = nullptr;
        return TryCreateItemWithoutModel(model, item);
    }
    // The item is removed only once the container has let the model go. It can still be found by
    // the model's address, since the list holds it until then.
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override {
        return PartListViewModel::TryRemoveModelWithoutRecord(model) &&
               TryRemoveItemWithoutModel(GetItemByModel(model.get()));
    }
};

TEST_F(ListViewModelTest, AnAddThatTheListRefusesAfterTheModelStepTakesTheModelBackOut) {
    EagerPartList list;
    list.SetRootViewModel(&root_);
    list.Init(parts_);
    // The model step inserts D and, through the override, gives it an item at once. The list step
    // then finds D taken and refuses, so the model is taken out again, and its early item with it.
    EXPECT_EQ(list.CreateItem(nullptr, std::string("D")), nullptr);
    EXPECT_EQ(NamesOf(*parts_), "A B C");
    EXPECT_EQ(NamesOf(list), "A B C");
    // Taking the model back is a recorded step of its own, so the asset shows an add followed by a
    // remove.
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Add Item: PartModel", "Remove Item: PartModel"}));
}

TEST_F(ListViewModelTest, ARemoveRaisesItemRemovingWhileTheItemIsListedAndItemRemovedAfter) {
    // Taken before the removal, since Item(1) gives C afterwards.
    PartItemViewModel* b = Item(1);
    auto removing = list_.ItemRemoving().Subscribe([&](PartItemViewModel* item) {
        Journal().push_back("ItemRemoving " + item->GetName());
        EXPECT_EQ(item->GetIndex(), 1);
        EXPECT_EQ(list_.GetItems().size(), 3u);
    });
    auto removed = list_.ItemRemoved().Subscribe([&](PartItemViewModel* item) {
        Journal().push_back("ItemRemoved " + item->GetName());
        EXPECT_EQ(list_.GetItemIndex(item), -1);
        EXPECT_EQ(NamesOf(list_), "A C");
    });
    b->RemoveFromList();
    // Both events come before the hooks. The item then loses its root before it is deinitialised,
    // hence "(no root)", and the list's own hook runs last, on an item that is no longer
    // initialised.
    EXPECT_EQ(Journal(),
              (Journal_{"ItemRemoving B", "ItemRemoved B", "B.OnItemRemoved", "B.OnRootViewModelChanged",
                        "B.OnDeinit(no root)", "list.OnItemRemoved(deinitialised)"}));
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Remove Item: PartModel"}));
    EXPECT_EQ(NamesOf(*parts_), "A C");
    EXPECT_EQ(NamesOf(list_), "A C");
}

TEST_F(ListViewModelTest, ARefusedRemoveChangesNothing) {
    PartListViewModel other;
    other.SetRootViewModel(&root_);
    // This part is also named A with "idA", so a match by name or identifier would pick the wrong
    // list's item; the refusal must go by the item itself.
    other.Init(NewParts({"A"}));
    EXPECT_FALSE(list_.TryRemoveItem(other.GetItems()[0].get())) << "an item of another list";
    EXPECT_FALSE(list_.TryRemoveItem(nullptr));
    // The valid indexes end at 2; an index on either side of the range is ignored without an
    // exception.
    list_.RemoveItemAt(3);
    list_.RemoveItemAt(-1);
    // Has neither list nor model, so each call on it must cope with both being absent.
    PartItemViewModel loose;
    loose.RemoveFromList();
    EXPECT_EQ(loose.GetIndex(), -1);
    EXPECT_FALSE(loose.IsSelected());
    loose.HandleItemAdded(nullptr);
    EXPECT_FALSE(loose.IsInList()) << "an item keeps only a list of its list type";

    // Comes after the other refusals, because without a root they could fail for this reason
    // instead of their own.
    list_.SetRootViewModel(nullptr);
    EXPECT_FALSE(list_.TryRemoveItem(Item(0))) << "the record does not run its action without a root";

    EXPECT_EQ(NamesOf(*parts_), "A B C");
    EXPECT_EQ(NamesOf(list_), "A B C");
    EXPECT_EQ(NamesOf(other), "A");
    EXPECT_TRUE(asset_.records.empty());
}

TEST_F(ListViewModelTest, DeinitRemovesEveryItemSilently) {
    int events = 0;
    auto removing = list_.ItemRemoving().Subscribe([&](PartItemViewModel*) { ++events; });
    auto removed = list_.ItemRemoved().Subscribe([&](PartItemViewModel*) { ++events; });
    list_.Deinit();
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(list_.GetItems().empty());
    // The hooks still run although the events stay silent: B is deinitialised exactly once, after
    // its root was taken away.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "B.OnDeinit(no root)"), 1);
    EXPECT_EQ(NamesOf(*parts_), "A B C") << "the models stay";
}

TEST_F(ListViewModelTest, ANewRootReachesEveryItemBeforeTheListsOwnHook) {
    TestRootViewModel other;
    list_.SetRootViewModel(&other);
    // Items are told in list order. When the list's hook runs, it can therefore rely on every item
    // having the new root.
    EXPECT_EQ(Journal(), (Journal_{"A.OnRootViewModelChanged", "B.OnRootViewModelChanged",
                                   "C.OnRootViewModelChanged", "list.OnRootViewModelChanged"}));
    EXPECT_EQ(Item(2)->GetRootViewModel(), &other);
}

// Handlers that change the list while it raises.

TEST_F(ListViewModelTest, HandlersMayRemoveOtherItemsAndEndSubscriptionsWhileTheListRaises) {
    // Declared ahead of the handler that resets it, and filled only after that handler is
    // subscribed.
    Platform::Subscription removedOnce;
    Platform::Subscription addedOnce = list_.ItemAdded().Subscribe([&](PartItemViewModel* item) {
        // The handler ends its own subscription and goes on using its captures, so it has to stay
        // alive until it returns.
        addedOnce.Reset();
        removedOnce.Reset();
        EXPECT_TRUE(list_.TryRemoveItem(Item(0)));
        // D was added at index 3; removing A in front of it moves it to 2 while its own event is
        // still being raised.
        EXPECT_EQ(item->GetIndex(), 2);
    });
    removedOnce =
        list_.ItemRemoved().Subscribe([&](PartItemViewModel*) { FAIL() << "ended before the raise"; });
    ASSERT_NE(list_.CreateItem(nullptr, std::string("D")), nullptr);
    EXPECT_EQ(NamesOf(list_), "B C D");

    // Starting from B C D, removing B first takes out D from this handler, then C from the one
    // below. The name test keeps the nested removals from starting further ones.
    auto removing = list_.ItemRemoving().Subscribe([&](PartItemViewModel* item) {
        if (item->GetName() == "B") {
            EXPECT_TRUE(list_.TryRemoveItem(Item(2)));
        }
    });
    auto removed = list_.ItemRemoved().Subscribe([&](PartItemViewModel* item) {
        if (item->GetName() == "B") {
            // B has already left the list and D is gone, so index 0 is C.
            EXPECT_TRUE(list_.TryRemoveItem(Item(0)));
        }
    });
    EXPECT_TRUE(list_.TryRemoveItem(Item(0)));
    EXPECT_EQ(NamesOf(list_), "");
    EXPECT_EQ(NamesOf(*parts_), "");
}

TEST_F(ListViewModelTest, AHandlerThatRemovesTheItemBeingRemovedEndsTheOuterRemoval) {
    bool once = false;
    auto removing = list_.ItemRemoving().Subscribe([&](PartItemViewModel* item) {
        // std::exchange returns the old value and sets the flag, so only the first call removes;
        // the event raised by the inner removal passes through.
        if (!std::exchange(once, true)) {
            EXPECT_TRUE(list_.TryRemoveItemWithoutModel(item, true));
        }
    });
    int removedEvents = 0;
    auto removed = list_.ItemRemoved().Subscribe([&](PartItemViewModel*) { ++removedEvents; });
    // The inner call has already removed A, so the outer one finds nothing left to remove and
    // returns false. ItemRemoved is raised once, by the inner call.
    EXPECT_FALSE(list_.TryRemoveItemWithoutModel(Item(0), true));
    EXPECT_EQ(removedEvents, 1);
    EXPECT_EQ(NamesOf(list_), "B C");
}

// Reordering.

TEST_F(ListViewModelTest, NotifyItemIndexChangedMovesTheContainerEntryAndLeavesTheItemsList) {
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
    auto moved = list_.ItemIndexChanged().Subscribe(
        [&](std::int32_t from, std::int32_t to) { moves.emplace_back(from, to); });
    // Moves only the container's entry, from A B C to C A B. The items list is left alone because
    // a list control has already moved its own entry when it notifies.
    list_.NotifyItemIndexChanged(2, 0);
    EXPECT_EQ(NamesOf(list_), "A B C");
    EXPECT_EQ(NamesOf(*parts_), "C A B");

    // Moves both sides by the same step, from their different orders: the items go from A B C to B
    // C A, the container from C A B back to A B C.
    list_.HandleItemIndexChanged(0, 2);
    EXPECT_EQ(NamesOf(list_), "B C A");
    EXPECT_EQ(NamesOf(*parts_), "A B C");
    EXPECT_EQ(moves, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}, {0, 2}}));
    // Index 3 is one past the end; a move reports this by throwing, whereas RemoveItemAt ignores
    // it.
    EXPECT_THROW(list_.HandleItemIndexChanged(3, 0), std::out_of_range);
}

TEST_F(ListViewModelTest, AMoveByTheListControlThenItsNotificationKeepsBothInStep) {
    auto* shared = list_.GetProperty("Items").TryGet<Platform::Toolkit::IItemsList>();
    ASSERT_NE(shared, nullptr);
    // Stands in for the control: it reorders the shared items list directly, and the container
    // follows only with the notification below.
    shared->Move(2, 0);
    list_.NotifyItemIndexChanged(2, 0);
    EXPECT_EQ(NamesOf(list_), "C A B");
    EXPECT_EQ(NamesOf(*parts_), "C A B");
    EXPECT_EQ(Item(0)->GetIndex(), 0);
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Move Item: PartModel"})) << "the document follows";

    // Without a root there is nothing to record in, and the entry moves all the same.
    const auto parts = NewParts({"A", "B", "C"});
    PartListViewModel rootless;
    rootless.Init(parts);
    rootless.NotifyItemIndexChanged(2, 0);
    EXPECT_EQ(NamesOf(*parts), "C A B");
}

// Renaming.

TEST_F(ListViewModelTest, ARenameKeepsTheEntryInPlaceAndRaisesItemNameChanged) {
    std::vector<std::string> changes;
    auto changed = list_.ItemNameChanged().Subscribe(
        [&](PartItemViewModel* item, const std::string& oldName, const std::string& newName) {
            changes.push_back(item->GetName() + ":" + oldName + ">" + newName);
        });
    Item(1)->RenameItem("Beam");
    // The item already answers with its new name when the event is raised, so the old one is
    // available only from the argument.
    EXPECT_EQ(changes, (std::vector<std::string>{"Beam:B>Beam"}));
    EXPECT_EQ(NamesOf(*parts_), "A Beam C");
    EXPECT_TRUE(parts_->Contains("Beam"));
    EXPECT_FALSE(parts_->Contains("B"));
    EXPECT_EQ(list_.GetItemByName("Beam"), Item(1));
    EXPECT_EQ(list_.GetItemByName(""), nullptr);
}

TEST_F(ListViewModelTest, ARefusedRenameChangesNothing) {
    int changes = 0;
    auto changed = list_.ItemNameChanged().Subscribe(
        [&](PartItemViewModel*, const std::string&, const std::string&) { ++changes; });
    EXPECT_FALSE(list_.TryRenameItem(Item(1), "C")) << "a taken name";
    EXPECT_FALSE(list_.TryRenameItem(Item(1), ""));
    parts_->refusedNames = {"Blocked"};
    // The name is free, so the refusal comes from the container's insert. B must still be at index
    // 1 afterwards.
    EXPECT_FALSE(list_.TryRenameItem(Item(1), "Blocked")) << "refused by the container model";
    PartListViewModel other;
    other.Init(NewParts({"Z"}));
    EXPECT_FALSE(list_.TryRenameItem(other.GetItems()[0].get(), "Y")) << "an item of another list";

    EXPECT_EQ(changes, 0);
    EXPECT_EQ(NamesOf(list_), "A B C");
    EXPECT_EQ(NamesOf(*parts_), "A B C");
    // Checks the lookup by name as well as the order, so an entry left under a wrong key would
    // show.
    EXPECT_EQ(parts_->GetItemByName("B"), Item(1)->GetModel().get());
    EXPECT_EQ(NamesOf(other), "Z");
}

} // namespace
} // namespace Vantorel::Common::UI
