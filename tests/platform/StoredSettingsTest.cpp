/*
 * Checks how registered settings of an asset are written to JSON, read back and cloned. Recipe
 * registers three of its fields with the TypeRegistry, and StoredSettings works from that
 * registration. The hooks list records which store and load callbacks ran on each object.
 */
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform {
namespace {

struct Recipe : Asset {
    float interval = 0.25f;
    std::vector<std::int32_t> steps;
    std::shared_ptr<Recipe> next;
    // Not registered as a setting, so it is absent from the stored text and a clone starts with
    // this default again.
    std::string notStored = "runtime";
    std::vector<std::string> hooks;

    void OnBeforeStore() override { hooks.emplace_back("before"); }
    void OnAfterLoad() override { hooks.emplace_back("after"); }
};

void RegisterRecipe() {
    // The registry is shared by the whole process and both tests call this function, so the flag
    // keeps the class from being registered twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        TypeRegistry::Instance()
            .Class<Recipe>("Tests.Recipe")
            .Setting("interval", &Recipe::interval, FormerNameAttribute("oldInterval"))
            .Setting("steps", &Recipe::steps)
            .Setting("next", &Recipe::next);
    }
}

TEST(StoredSettings, StoreLoadAndFormerNames) {
    RegisterRecipe();
    Recipe recipe;
    recipe.interval = 0.5f;
    recipe.steps = {1, 2};
    EXPECT_EQ(StoredSettings::Store(recipe), R"({"interval":0.5,"steps":[1,2],"next":null})");
    EXPECT_EQ(recipe.hooks, std::vector<std::string>{"before"});

    Recipe loaded;
    ASSERT_TRUE(StoredSettings::Load(loaded, R"({"oldInterval":2.0,"steps":"wrong","unknown":1})"));
    EXPECT_EQ(loaded.interval, 2.0f);  // read under its former name
    EXPECT_TRUE(loaded.steps.empty()); // a wrongly shaped value leaves the setting as it was
    EXPECT_EQ(loaded.hooks, std::vector<std::string>{"after"});
    // The text is valid JSON, but its top level is an array and not an object, so loading reports
    // failure.
    EXPECT_FALSE(StoredSettings::Load(loaded, "[1]"));
}

TEST(StoredSettings, CloneCopiesValuesSharesLinksAndRunsTheLoadHook) {
    RegisterRecipe();
    auto original = std::make_shared<Recipe>();
    original->SetName("Soup");
    original->steps = {3};
    original->next = std::make_shared<Recipe>();
    original->notStored = "changed";
    auto clone = StoredSettings::CloneAsset(*original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "Soup");
    EXPECT_EQ(clone->steps, std::vector<std::int32_t>{3});
    // The link is copied as a pointer, so both recipes share one next, whereas steps is a separate
    // list that can grow on its own.
    EXPECT_EQ(clone->next, original->next);
    EXPECT_EQ(clone->notStored, "runtime");
    EXPECT_EQ(clone->hooks, std::vector<std::string>{"after"});
    clone->steps.push_back(4);
    EXPECT_EQ(original->steps.size(), 1u);
}

} // namespace
} // namespace Vantorel::Platform
