/*
 * Checks a container of authoring models that mirrors its items into a runtime container. The
 * first GetRuntime builds the parts from the models in their current order; from then on adding
 * and removing must succeed on both sides or change neither. Order is not kept in step: inserts by
 * index and moves count for the models, while the runtime appends. Names can differ too, since an
 * item's own name and the key it was added under are separate.
 */
#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ItemContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Common {
namespace {

// A runtime container of parts and the authoring models that build the parts.
class Part;
// Part is still incomplete here because its base names Parts in turn, so the container template
// must manage with an item type that is only declared.
class Parts : public ItemContainer<Part> {
public:
    Parts() = default;
};
class Part : public ContainerItem<Parts> {};

class PartModels;
class PartModel : public ContainerItemModel<PartModels, Part> {
public:
    // Creates the part on first use and returns the same one afterwards; the tests compare its
    // address with the part in the runtime container.
    const std::shared_ptr<Part>& GetRuntime() override {
        if (runtime_ == nullptr) {
            runtime_ = std::make_shared<Part>();
        }
        return runtime_;
    }

private:
    std::shared_ptr<Part> runtime_;
};

class PartModels : public RuntimeItemContainerModel<PartModel, Part, Parts> {
public:
    PartModels() = default;
};

// Reads the items' own names, not the container's keys, and joins them without a separator, so
// one-letter names are needed to keep the result clear.
template <class TItem>
std::string NamesOf(const std::vector<std::shared_ptr<TItem>>& items) {
    std::string names;
    for (const auto& item : items) {
        names += item->GetName();
    }
    return names;
}

/// A model holding A, B and C, filled as the document reader fills it.
std::unique_ptr<PartModels> ModelsABC() {
    auto models = std::make_unique<PartModels>();
    for (const char* name : {"A", "B", "C"}) {
        EXPECT_TRUE(models->TryAddItemWithoutRuntime(name, std::make_shared<PartModel>()));
    }
    return models;
}

TEST(ItemContainerModel, BuildsItsRuntimeOnceInModelOrder) {
    auto models = ModelsABC();
    const auto& parts = models->GetRuntime();
    EXPECT_EQ(NamesOf(parts->GetItems()), "ABC");
    EXPECT_EQ(models->GetRuntime(), parts);
    PartModel* modelB = models->GetItemByName("B");
    Part* partB = parts->GetItem("B");
    ASSERT_NE(modelB, nullptr);
    ASSERT_NE(partB, nullptr);
    EXPECT_EQ(partB, modelB->GetRuntime().get());
    EXPECT_EQ(modelB->GetContainer(), models.get());
    EXPECT_EQ(partB->GetContainer(), parts.get());
}

TEST(ItemContainerModel, InsertsAndMovesInTheModelOnlyWhileTheRuntimeAppends) {
    auto models = ModelsABC();
    const auto& parts = models->GetRuntime();
    ASSERT_TRUE(models->TryAddItem(0, "D", std::make_shared<PartModel>()));
    EXPECT_EQ(NamesOf(models->GetItems()), "DABC");
    EXPECT_EQ(NamesOf(parts->GetItems()), "ABCD");

    // C leaves index 3, giving DAB, and goes in at index 1: DCAB.
    models->MoveItem(3, 1);
    EXPECT_EQ(NamesOf(models->GetItems()), "DCAB");
    EXPECT_EQ(NamesOf(parts->GetItems()), "ABCD");
    EXPECT_TRUE(models->Contains("C")); // the lookup is untouched by moves
}

TEST(ItemContainerModel, MoveCountsTheDestinationAfterTheRemoval) {
    struct Case {
        std::int32_t source;
        std::int32_t dest;
        const char* expected;
    };
    // With 0 to 2, A is taken out first, leaving BC, and index 2 of that is the end: BCA. The last
    // valid destination for three items is therefore 2, and 3 throws below.
    for (const Case& c : {Case{2, 0, "CAB"}, Case{0, 2, "BCA"}, Case{1, 1, "ABC"}, Case{0, 1, "BAC"}}) {
        auto models = ModelsABC();
        models->MoveItem(c.source, c.dest);
        EXPECT_EQ(NamesOf(models->GetItems()), c.expected) << c.source << " to " << c.dest;
    }
    auto models = ModelsABC();
    EXPECT_THROW(models->MoveItem(0, 3), std::out_of_range);
    EXPECT_THROW(models->MoveItem(-1, 0), std::out_of_range);
    EXPECT_THROW((void)models->TryAddItem(4, "D", std::make_shared<PartModel>()), std::out_of_range);
    EXPECT_THROW((void)models->TryAddItem("D", nullptr), std::invalid_argument);
    EXPECT_EQ(NamesOf(models->GetItems()), "ABC");
}

TEST(ItemContainerModel, ChangesBeforeTheFirstRuntimeReadReachItInModelOrder) {
    auto models = ModelsABC();
    ASSERT_TRUE(models->TryAddItem(0, "D", std::make_shared<PartModel>()));
    // No runtime exists yet, so the later build sees DAC, and D comes first instead of being
    // appended.
    ASSERT_TRUE(models->TryRemoveItem("B"));
    EXPECT_EQ(NamesOf(models->GetRuntime()->GetItems()), "DAC");
}

TEST(ItemContainerModel, RemovesFromTheRuntimeFirstAndLeavesNothingReachable) {
    auto models = ModelsABC();
    const auto& parts = models->GetRuntime();
    // The raw pointer stays valid after the removal because the model, held by removed, still owns
    // the part.
    Part* runtimeB = parts->GetItem("B");

    std::shared_ptr<PartModel> removed;
    ASSERT_TRUE(models->TryRemoveItem("B", removed));
    EXPECT_EQ(removed->GetRuntime().get(), runtimeB);
    EXPECT_EQ(NamesOf(models->GetItems()), "AC");
    EXPECT_EQ(NamesOf(parts->GetItems()), "AC");
    EXPECT_EQ(models->GetItemByName("B"), nullptr);
    EXPECT_EQ(models->GetItemById(removed->GetId()), nullptr);
    EXPECT_FALSE(removed->IsInContainer());
    EXPECT_FALSE(runtimeB->IsInContainer());

    EXPECT_FALSE(models->TryRemoveItem("B", removed));
    // A failed removal clears the out parameter, which still held B from the call before.
    EXPECT_EQ(removed, nullptr);
    EXPECT_FALSE(models->TryRemoveItem(""));
}

TEST(ItemContainerModel, ARefusalByTheRuntimeLeavesTheModelUnchanged) {
    auto models = ModelsABC();
    // A name set directly keeps the model's key "C", but a runtime built now holds the part as "X".
    models->GetItemByName("C")->SetName("X");
    const auto& parts = models->GetRuntime();
    ASSERT_TRUE(parts->Contains("X"));

    // X is free among the models' keys but taken in the runtime, and C is known to the models but
    // not to the runtime; the refusal has to come before the models change.
    EXPECT_FALSE(models->TryAddItem("X", std::make_shared<PartModel>()));
    EXPECT_FALSE(models->TryRemoveItem("C"));
    EXPECT_EQ(NamesOf(models->GetItems()), "ABX");
    EXPECT_TRUE(models->Contains("C"));
    EXPECT_FALSE(models->Contains("X"));
    EXPECT_EQ(parts->GetCount(), 3);
}

TEST(ItemContainerModel, RefusesNamesTheModelHoldsWithoutTouchingTheRuntime) {
    auto models = ModelsABC();
    // The runtime holds the part as "X", the model holds it as "C": neither side may end up alone.
    models->GetItemByName("C")->SetName("X");
    const auto& parts = models->GetRuntime();
    // The mirrored case: the runtime has no C to object to and does hold an X, so the models' keys
    // have to be checked first.
    EXPECT_FALSE(models->TryAddItem("C", std::make_shared<PartModel>()));
    EXPECT_FALSE(models->TryRemoveItem("X"));
    EXPECT_EQ(NamesOf(parts->GetItems()), "ABX");
    EXPECT_EQ(models->GetCount(), 3);
}

TEST(ItemContainerModel, RepeatedNamesReachOnlyTheFirstItemIntoTheRuntime) {
    auto models = ModelsABC();
    // The rename meets no clash check, so two items named A stand in the list; the build then
    // leaves out the second.
    models->GetItemByName("C")->SetName("A");
    EXPECT_EQ(NamesOf(models->GetItems()), "ABA"); // the list holds both
    EXPECT_EQ(models->GetItemByName("A"), models->GetItems()[0].get());
    EXPECT_EQ(NamesOf(models->GetRuntime()->GetItems()), "AB");
}

TEST(ItemContainerModel, FindsTheFirstItemOfAnIdentifier) {
    auto models = ModelsABC();
    EXPECT_EQ(models->GetItemById(""), nullptr);
    EXPECT_EQ(models->GetItemById("nothing"), nullptr);
    // C gets the identifier before B, yet B is found: list position decides, not the order of
    // assignment.
    models->GetItemByName("C")->SetId("shared");
    models->GetItemByName("B")->SetId("shared");
    EXPECT_EQ(models->GetItemById("shared"), models->GetItemByName("B"));

    std::shared_ptr<PartModel> found;
    EXPECT_FALSE(models->TryGetItem("", found));
    EXPECT_TRUE(models->TryGetItem("A", found));
    EXPECT_EQ(found.get(), models->GetItems()[0].get());
}

} // namespace
} // namespace Vantorel::Common
