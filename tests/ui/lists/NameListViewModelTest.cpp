/*
 * Checks a list whose models are kept by a derived class, here in a plain vector, and not in the
 * container passed to Init. The list view model reaches the vector through the overridden add and
 * remove steps, and the tests compare its names with those of the items. Renames use these steps
 * too, so a refusal in the add step also stops a rename.
 */
#include "ui/lists/ListFixtures.h"

#include "vantorel/ui/lists/NameListViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI {
namespace {

using namespace Fixtures;

// The item's base class takes the list type as an argument while the list's base takes the item
// type, so one of them has to be declared ahead.
class NamedPartListViewModel;

class NamedPartViewModel final
    : public BaseItemViewModel<PartModel, NamedPartListViewModel, TestRootViewModel>,
      public virtual INameViewModel {
public:
    // Requires a model; unlike the fixture's part item, it has no fallback name.
    [[nodiscard]] const std::string& GetName() const override { return GetModel()->GetName(); }
    void SetName(const std::string& name) override { GetModel()->SetName(name); }
};

/// A name list whose storage is a plain vector of models, in the list's order.
class NamedPartListViewModel final
    : public NameListViewModel<PartModels, PartModel, NamedPartViewModel, TestRootViewModel> {
public:
    std::vector<ItemModelPtr> storage;
    std::vector<std::string> refusedNames;

    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override { return storage; }
    [[nodiscard]] bool Contains(const std::string& name) const override {
        return std::any_of(storage.begin(), storage.end(),
                           [&](const ItemModelPtr& model) { return model->GetName() == name; });
    }

protected:
    bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) override {
        // Refuses before the insert, so false means an unchanged vector.
        if (std::find(refusedNames.begin(), refusedNames.end(), model->GetName()) != refusedNames.end()) {
            return false;
        }
        // The index must lie between 0 and the size; the size itself appends.
        storage.insert(storage.begin() + index, model);
        return true;
    }
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override {
        return TryRemoveModelWithoutRecord(model->GetName(), model);
    }
    bool TryRemoveModelWithoutRecord(const std::string& name, const ItemModelPtr& model) override {
        // Finds the model by identity, not by name. The name only has to be non-empty, so the
        // model is found even if its own name differs from the one passed.
        const auto found = std::find(storage.begin(), storage.end(), model);
        if (found == storage.end() || name.empty()) {
            return false;
        }
        storage.erase(found);
        return true;
    }
};

class NameListTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterListFixtureTypes();
        root_.Init(&asset_);
        list_.SetRootViewModel(&root_);
        // Filled before Init, which makes one item per stored model. The container given to Init
        // is empty, so items can come only from here.
        list_.storage = NewParts({"A", "B", "C"})->GetItems();
        list_.Init(std::make_shared<PartModels>());
    }

    [[nodiscard]] std::string StorageNames() const {
        std::string names;
        for (const auto& model : list_.storage) {
            names += (names.empty() ? "" : " ") + model->GetName();
        }
        return names;
    }

    RecordingAsset asset_;
    TestRootViewModel root_;
    NamedPartListViewModel list_;
};

TEST_F(NameListTest, CreatesNamedItemsAndRefusesTakenNames) {
    ASSERT_NE(list_.CreateItem(nullptr, std::string("D")), nullptr);
    EXPECT_EQ(list_.CreateItem(nullptr, std::string("A")), nullptr);
    EXPECT_EQ(NamesOf(list_), "A B C D");
    EXPECT_EQ(StorageNames(), "A B C D");
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Add Item: PartModel"}));
}

TEST_F(NameListTest, ARenameMovesTheModelToItsNewNameAtTheItemsIndexWithoutEvents) {
    // The model returns at index 1, so Beam stands where B stood.
    list_.GetItems()[1]->RenameItem("Beam");
    EXPECT_EQ(NamesOf(list_), "A Beam C");
    EXPECT_EQ(StorageNames(), "A Beam C");
    EXPECT_FALSE(list_.TryRenameItem(list_.GetItems()[0].get(), "C"));

    list_.refusedNames = {"Blocked"};
    // "Blocked" is not taken, so the attempt gets as far as the add step, which turns it down.
    EXPECT_FALSE(list_.TryRenameItem(list_.GetItems()[0].get(), "Blocked"));
    EXPECT_EQ(NamesOf(list_), "A Beam C") << "a refused rename puts the old name and the model back";
    EXPECT_EQ(StorageNames(), "A Beam C");
}

TEST_F(NameListTest, RemovesByNameWithOrWithoutTheModel) {
    std::vector<std::string> events;
    auto removing = list_.ItemRemoving().Subscribe(
        [&](NamedPartViewModel* item) { events.push_back("Removing " + item->GetName()); });
    auto removed = list_.ItemRemoved().Subscribe(
        [&](NamedPartViewModel* item) { events.push_back("Removed " + item->GetName()); });
    EXPECT_TRUE(list_.TryRemoveItem("B"));
    EXPECT_EQ(StorageNames(), "A C");
    // Removes only the item, so list and storage differ from here on: C against A C.
    EXPECT_TRUE(list_.TryRemoveItemWithoutModel("A"));
    EXPECT_EQ(StorageNames(), "A C") << "the storage keeps A";
    EXPECT_FALSE(list_.TryRemoveItem("Z"));
    EXPECT_EQ(NamesOf(list_), "C");
    EXPECT_EQ(events, (std::vector<std::string>{"Removing B", "Removed B", "Removing A", "Removed A"}));
    // Both removals raised events, but only B's, which also changed the storage, was recorded.
    EXPECT_EQ(asset_.records, (std::vector<std::string>{"Remove Item: PartModel"}));
}

} // namespace
} // namespace Vantorel::Common::UI
