/*
 * Exercises how a scene finds, arranges, copies and refuses objects and components, and how
 * transforms combine down a hierarchy. Each test builds its own scene and works through the
 * references that the scene hands back. Lookups go by class or by a role such as IDamageable, in
 * orders that the tests pin down. Two of the copying tests keep the original inactive and read a
 * shared Journal to see which callbacks ran.
 */
#include "platform/SceneProbe.h"

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Platform {
namespace {

using Testing::Journal;
using Testing::Probe;
using Testing::WorldProbe;
using Lines = std::vector<std::string>;

// A role that components of unrelated classes take on.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    [[nodiscard]] virtual int GetHealth() const = 0;
};

// Component and IDamageable are unrelated bases, so finding this class by its role cannot rest on
// comparing exact classes.
class Health final : public Component, public IDamageable {
public:
    explicit Health(int health)
        : health_(health) {}
    [[nodiscard]] int GetHealth() const override { return health_; }

private:
    int health_;
};

class Armour final : public Component, public IDamageable {
public:
    [[nodiscard]] int GetHealth() const override { return 100; }
};

class Marker final : public Component {};

TEST(SceneObjectLookup, ByClassAndByRole) {
    Scene scene;
    SceneObject& knight = scene.CreateObject("Knight");
    knight.AddComponent<Marker>();
    Health& health = knight.AddComponent<Health>(30);
    Armour& armour = knight.AddComponent<Armour>();

    EXPECT_EQ(knight.GetComponent<Health>(), &health);
    EXPECT_EQ(knight.GetComponent<IDamageable>(), &health);
    EXPECT_EQ(knight.GetComponents<IDamageable>(), (std::vector<IDamageable*>{&health, &armour}));
    EXPECT_EQ(health.GetComponent<Armour>(), &armour);
    EXPECT_EQ(knight.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(knight.GetComponents<Probe>().empty());

    scene.Destroy(health); // marked: no longer found, though still there until the frame ends
    EXPECT_EQ(knight.GetComponent<IDamageable>(), &armour);
    // Marker, Health and Armour still make 3: the count includes the marked Health that lookup
    // already skips, so the two may disagree until the frame ends.
    EXPECT_EQ(knight.GetComponentCount(), 3u);
}

TEST(SceneObjectLookup, ChildrenDepthFirstObjectFirstAndParentsNearestFirst) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& left = scene.CreateObject("Left", &root);
    SceneObject& leftLeaf = scene.CreateObject("LeftLeaf", &left);
    SceneObject& right = scene.CreateObject("Right", &root);
    SceneObject& hidden = scene.CreateObject("Hidden", &root, false);
    Health& deep = leftLeaf.AddComponent<Health>(1);
    Health& shallow = right.AddComponent<Health>(2);
    Marker& hiddenMarker = hidden.AddComponent<Marker>();
    Marker& rootMarker = root.AddComponent<Marker>();

    // Deep sits two levels down and shallow only one, but Left was created before Right, so its
    // whole subtree is searched first.
    EXPECT_EQ(root.GetComponentInChildren<IDamageable>(), &deep);  // depth first, not breadth first
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &rootMarker); // the object itself first
    EXPECT_EQ(right.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true), &hiddenMarker);

    EXPECT_EQ(leftLeaf.GetComponentInParent<Marker>(), &rootMarker);
    EXPECT_EQ(leftLeaf.GetComponentInParent<Health>(), &deep);
    EXPECT_EQ(shallow.GetComponentInParent<Marker>(), &rootMarker);
    // Hidden carries a Marker of its own, but it is inactive, so the upward search passes it by
    // and goes on to Root. With true, the search stops at Hidden itself.
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(), &rootMarker);
    EXPECT_EQ(hidden.GetComponentInParent<Marker>(true), &hiddenMarker);
}

TEST(SceneObject, FindByNameInCreationOrder) {
    Scene scene;
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& firstGuard = scene.CreateObject("Guard", &parent); // deeper in the tree, made first
    SceneObject& secondGuard = scene.CreateObject("Guard");
    EXPECT_EQ(scene.Find("Guard"), &firstGuard);
    scene.Destroy(firstGuard);
    EXPECT_EQ(scene.Find("Guard"), &secondGuard);
    scene.Step(0.0f);
    secondGuard.SetName("Captain");
    // The second guard now answers only to its new name, and the destroyed first one must not turn
    // up again under the old.
    EXPECT_EQ(scene.Find("Guard"), nullptr);
    EXPECT_EQ(scene.Find("Captain"), &secondGuard);
}

TEST(SceneObject, ActiveInHierarchyFollowsTheParents) {
    Scene scene;
    SceneObject& root = scene.CreateObject("Root");
    SceneObject& child = scene.CreateObject("Child", &root, false);
    SceneObject& leaf = scene.CreateObject("Leaf", &child);
    // The leaf's own flag is set, yet its parent was created inactive. The flag and the effective
    // state are separate, and changing a parent alters only the latter.
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    EXPECT_TRUE(leaf.IsActiveSelf());
    child.SetActive(true);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    root.SetActive(false);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    EXPECT_TRUE(child.IsActiveSelf());
}

TEST(SceneObject, RejectsBadArguments) {
    Scene scene;
    Scene other;
    SceneObject& object = scene.CreateObject("A");
    object.SetLayer(31);
    EXPECT_EQ(object.GetLayer(), 31);
    EXPECT_THROW(object.SetLayer(32), std::out_of_range);
    EXPECT_THROW(object.SetLayer(-1), std::out_of_range);
    EXPECT_THROW(other.CreateObject("B", &object), std::invalid_argument);
    EXPECT_THROW(object.AddComponent(nullptr), std::invalid_argument);
    Marker& marker = object.AddComponent<Marker>();
    SceneObject& second = scene.CreateObject("C");
    // Deliberately a second owner for a component that object already owns. The refusal must also
    // let go of the pointer without deleting it, or the lookup below would reach a destroyed
    // Marker.
    std::unique_ptr<Component> stolen(&marker);
    EXPECT_THROW(second.AddComponent(std::move(stolen)), std::invalid_argument);
    EXPECT_EQ(object.GetComponent<Marker>(), &marker); // still there, still owned by its object
    EXPECT_EQ(second.GetComponentCount(), 0u);
}

class Turret final : public Component {
public:
    int range = 5;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Turret>(*this);
    }
};

TEST(SceneInstantiate, CopiesTheHierarchyAndWakesItAsOneBatch) {
    Journal journal;
    Scene scene;
    // An inactive parent keeps what is below it from waking, so the tower can be assembled while
    // the journal stays empty. The copy goes under the active Level and wakes there.
    SceneObject& prefabs = scene.CreateObject("Prefabs", nullptr, false);
    SceneObject& tower = scene.CreateObject("Tower", &prefabs);
    tower.SetLayer(4);
    tower.GetTransform().SetLocalPosition({1, 2, 3});
    tower.AddComponent<Turret>().range = 12;
    tower.AddComponent<Probe>(journal, "Tower");
    SceneObject& top = scene.CreateObject("Top", &tower);
    // WorldProbe reports execution order -1001, which puts it ahead of the plain Probe on Tower.
    // Being disabled, its copy gets Awake but no OnEnable.
    top.AddComponent<WorldProbe>(journal, "Top").SetEnabled(false);
    scene.CreateObject("Flag", &tower, false).AddComponent<Probe>(journal, "Flag");
    EXPECT_TRUE(journal.entries.empty());

    SceneObject& level = scene.CreateObject("Level");
    SceneObject& copy = scene.Instantiate(tower, &level);
    EXPECT_EQ(copy.GetParent(), &level);
    EXPECT_EQ(copy.GetName(), "Tower");
    EXPECT_EQ(copy.GetLayer(), 4);
    EXPECT_EQ(copy.GetTransform().GetLocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(copy.GetComponent<Turret>()->range, 12);
    ASSERT_EQ(copy.GetChildCount(), 2u);
    EXPECT_EQ(copy.GetChild(0).GetName(), "Top");
    EXPECT_FALSE(copy.GetChild(1).IsActiveSelf());
    EXPECT_FALSE(copy.GetChild(0).GetComponent<Probe>()->IsEnabled());
    // The early class wakes first though it sits deeper; the disabled one and the inactive flag wait.
    EXPECT_EQ(journal.Take(), (Lines{"Awake Top", "Awake Tower", "OnEnable Tower"}));
    EXPECT_NE(copy.GetComponent<Turret>(), tower.GetComponent<Turret>());
    EXPECT_EQ(tower.GetChildCount(), 2u);
}

TEST(SceneInstantiate, UnderAnObjectOfTheOriginalCopiesItOnce) {
    Scene scene;
    SceneObject& tree = scene.CreateObject("Tree");
    SceneObject& branch = scene.CreateObject("Branch", &tree);
    // The copy becomes a child of Branch, which is itself part of what is copied. What to copy
    // must be settled before the copy is attached, or the copied Branch would contain a further
    // Tree.
    SceneObject& copy = scene.Instantiate(tree, &branch);
    EXPECT_EQ(branch.GetChildCount(), 1u);
    ASSERT_EQ(copy.GetChildCount(), 1u);
    EXPECT_EQ(copy.GetChild(0).GetName(), "Branch");
    EXPECT_EQ(copy.GetChild(0).GetChildCount(), 0u);
}

TEST(SceneInstantiate, AComponentThatCannotBeClonedLeavesNothingBehind) {
    Journal journal;
    Scene scene;
    SceneObject& original = scene.CreateObject("Original", nullptr, false);
    // The probe comes before Marker, so a clone of it may already exist when Marker makes the copy
    // fail.
    original.AddComponent<Probe>(journal, "Copyable");
    original.AddComponent<Marker>(); // the default Clone throws
    EXPECT_THROW(scene.Instantiate(original), std::logic_error);
    EXPECT_EQ(scene.GetRootCount(), 1u);
    EXPECT_TRUE(journal.entries.empty());
    original.SetActive(true);
    // These are the Awake and OnEnable of the original, which the failed copy has left fit for
    // use.
    EXPECT_EQ(journal.entries.size(), 2u);
}

TEST(Transform, ComposesWorldValuesFromTheParents) {
    Scene scene;
    SceneObject& ship = scene.CreateObject("Ship");
    SceneObject& gun = scene.CreateObject("Gun", &ship);
    ship.GetTransform().SetPosition({10, 0, 0});
    ship.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    gun.GetTransform().SetLocalPosition({0, 0, 2});

    auto near = [](Vector3 a, Vector3 b) {
        return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f && std::abs(a.z - b.z) < 1e-5f;
    };
    // A yaw of 90 degrees turns local +Z into world +X, so the gun's offset of 2 along Z lands at
    // 10 + 2 = 12 on X.
    EXPECT_PRED2(near, gun.GetTransform().GetPosition(), (Vector3{12, 0, 0}));
    EXPECT_PRED2(near, gun.GetTransform().Forward(), (Vector3{1, 0, 0}));
    EXPECT_PRED2(near, gun.GetTransform().Right(), (Vector3{0, 0, -1}));
    EXPECT_PRED2(near, gun.GetTransform().Up(), (Vector3{0, 1, 0}));

    // Setting a world position solves for the local one. The offset from the ship is (0, 5, -3),
    // and the ship's right axis points along world -Z, so -3 on Z becomes 3 on local X.
    gun.GetTransform().SetPosition({10, 5, -3});
    EXPECT_PRED2(near, gun.GetTransform().GetLocalPosition(), (Vector3{3, 5, 0}));
    EXPECT_PRED2(near, gun.GetTransform().GetPosition(), (Vector3{10, 5, -3}));
    gun.GetTransform().SetRotation(Quaternion::Identity());
    EXPECT_PRED2(near, gun.GetTransform().Forward(), (Vector3{0, 0, 1}));
    // To face world +Z under a parent turned by 90 degrees, the gun needs a local turn of -90,
    // which takes forward to -X.
    EXPECT_PRED2(near, gun.GetTransform().GetLocalRotation() * Vector3::Forward(), (Vector3{-1, 0, 0}));
}

} // namespace
} // namespace Vantorel::Platform
