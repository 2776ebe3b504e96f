/*
 * Clones scene objects with Instantiate and checks what the copy holds: new components with the
 * same stored settings, while a link to another object still points to that same object.
 */
#include "vantorel/common/Registration.h"
#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/TextLabel.h"
#include "vantorel/platform/scene/Transform.h"

#include <gtest/gtest.h>

namespace Vantorel::Platform {
namespace {

// Deliberately kept out of the type registration, so that cloning has no description of it to work
// from.
struct Unregistered final : Component {};

TEST(ComponentClone, InstantiateCopiesStoredSettingsAndSharesLinks) {
    // Must run before Instantiate, which throws for component types that are not registered.
    Common::RegisterFoundationTypes();
    Scene scene;
    SceneObject& target = scene.CreateObject("Target");
    SceneObject& original = scene.CreateObject("Label");
    original.AddComponent<TextLabel>().SetText("hello");
    original.AddComponent<Common::TargetFollower>().FollowTarget(&target.GetTransform());
    original.GetComponent<TextLabel>()->SetEnabled(false);

    SceneObject& copy = scene.Instantiate(original, nullptr);
    auto* label = copy.GetComponent<TextLabel>();
    ASSERT_NE(label, nullptr);
    // The copy needs a label of its own; sharing the original's would pass the text and enabled
    // checks below just as well.
    EXPECT_NE(label, original.GetComponent<TextLabel>());
    EXPECT_EQ(label->GetText(), "hello");
    EXPECT_FALSE(label->IsEnabled());
    EXPECT_EQ(copy.GetComponent<Common::TargetFollower>()->target.Get(), &target.GetTransform());
}

TEST(ComponentClone, AnUnregisteredComponentCannotBeCloned) {
    Scene scene;
    SceneObject& original = scene.CreateObject("Odd");
    // Adding the component works without registration; it is only Instantiate that throws.
    original.AddComponent<Unregistered>();
    EXPECT_THROW((void)scene.Instantiate(original, nullptr), std::logic_error);
}

} // namespace
} // namespace Vantorel::Platform
