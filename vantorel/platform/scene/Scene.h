#pragma once

#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/DebugDraw.h"
#include "vantorel/platform/scene/RoutineScheduler.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/Time.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Platform {

class Camera;
class Keyboard;
class NavMesh;
class Physics;

/// The objects of one game world and the frame loop that runs their components. The host makes a
/// scene, fills it and calls `Step` once a frame, on one thread.
///
/// One frame (`Step`):
/// 1. the clock advances; expired debug lines are dropped;
/// 2. Start of every component that became active and enabled since the last frame;
/// 3. FixedUpdate, once for each whole fixed step of scaled time accumulated (at most
///    `Time::GetMaxFixedStepsPerFrame()`), with `Time::GetDeltaTime()` giving the fixed step;
/// 4. Update; 5. routines whose wait is over; 6. LateUpdate;
/// 7. destruction of what was marked for it, in the order of the requests.
/// Components added during a frame take part from the next one; components marked for destruction
/// get no further frame callbacks. A steady frame allocates nothing.
///
/// Destroying an object disables it (OnDisable in callback order across its whole hierarchy), then
/// calls OnDestroy parent first, each object's components in callback order, children depth first.
/// Memory is freed once the outermost callback under way returns (at once outside callbacks); until
/// then a handle to it still reads it, but `IsDestroyed()` tells.
class Scene {
public:
    /// The first scene made becomes the current one.
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Destroys every object as `DestroyImmediate` would.
    ~Scene();

    /// The scene that is stepping, else the last one made current (by `MakeCurrent`, `Step` or being
    /// the first made); null once that scene is gone.
    static Scene* Current();
    void MakeCurrent();

    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] const Time& GetTime() const { return time_; }

    /// Runs one frame of `deltaTime` real seconds. Throws std::invalid_argument for a negative or NaN
    /// time, std::logic_error when called from inside a step.
    void Step(float deltaTime);

    /// Makes an object, last among its parent's children (or the roots). An inactive object's
    /// components wait to wake until it is activated. Throws std::invalid_argument for a parent of
    /// another scene or one that was destroyed.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, bool active = true);
    /// Copies `original` and its hierarchy (names, layers, active switches, local transforms, and
    /// each component through `Component::Clone`) under `parent`; its components wake like newly
    /// added ones, in one batch. A failing `Clone` leaves nothing behind and passes its exception on.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    /// Marks for destruction at the end of the frame (the next one when not stepping).
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Destroys at once; see the class comment for when memory is freed.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    /// The first object of that name in the order of creation, not counting those marked for
    /// destruction; null when there is none.
    [[nodiscard]] SceneObject* Find(std::string_view name) const;

    [[nodiscard]] std::size_t GetRootCount() const { return roots_.size(); }
    [[nodiscard]] SceneObject& GetRoot(std::size_t index) const { return *roots_.at(index); }

    /// The first active and enabled camera marked main, in the order they were enabled; or null.
    [[nodiscard]] Camera* GetMainCamera() const;

    /// Where `DebugDraw` sends lines: the installed drawer, else this scene's line list.
    [[nodiscard]] IDebugDrawer& GetDebugDrawer() { return drawer_ != nullptr ? *drawer_ : debugLines_; }
    /// Installs a drawer that the scene does not own; null goes back to the line list.
    void SetDebugDrawer(IDebugDrawer* drawer) { drawer_ = drawer; }
    [[nodiscard]] const DebugLineList& GetDebugLines() const { return debugLines_; }

    /// The host's physics queries and navigation mesh, installed by the host and not owned by the
    /// scene; null while the host has none.
    [[nodiscard]] Physics* GetPhysics() const { return physics_; }
    void SetPhysics(Physics* physics) { physics_ = physics; }
    [[nodiscard]] NavMesh* GetNavMesh() const { return navMesh_; }
    void SetNavMesh(NavMesh* navMesh) { navMesh_ = navMesh; }
    /// The host's keyboard, installed like the physics; null while the host has none (no key is down).
    [[nodiscard]] Keyboard* GetKeyboard() const { return keyboard_; }
    void SetKeyboard(Keyboard* keyboard) { keyboard_ = keyboard; }

    /// OnValidate of every component, in callback order (what the host's editor calls after loading).
    void ValidateAll();

private:
    friend class SceneObject;
    friend class Component;
    friend class Camera;

    class DispatchScope;
    struct PendingDestroy {
        SceneObject* object;
        Component* component;
    };
    using Callback = void (Component::*)();

    // Components
    Component& AttachComponent(SceneObject& object, std::unique_ptr<Component> component);
    void SetComponentEnabled(Component& component, bool enabled);
    void Enable(Component& component);
    void Disable(Component& component);
    void Invoke(Component& component, Callback callback, const char* callbackName);
    void Broadcast(SceneObject& object, const char* callbackName, void (*call)(Component&, const void*),
                   const void* argument);
    RoutineHandle StartRoutine(Component& component, std::string_view name, Routine routine);
    static bool Precedes(const Component* a, const Component* b);
    static void LogFailure(const Component& component, const char* callbackName);

    // Objects
    void SetObjectActive(SceneObject& object, bool active);
    void CollectHierarchy(SceneObject& object, bool active);
    void MarkPending(SceneObject& object, bool dying);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void CollectForDestroy(SceneObject& object);
    void Retire(SceneObject& object);
    void Unlist(Component& component);
    void CopyHierarchy(const SceneObject& source, SceneObject& copy, const SceneObject& cloneRoot);

    // Frame
    void Maintain();
    void RunStarts();
    template <Callback callback>
    void RunPass(const char* callbackName);
    void DestroyPending();
    void FreeRetired();
    void SortBatch(std::size_t start);

    Time time_;
    RoutineScheduler routines_;
    DebugLineList debugLines_{time_};
    IDebugDrawer* drawer_ = nullptr;
    Physics* physics_ = nullptr;
    NavMesh* navMesh_ = nullptr;
    Keyboard* keyboard_ = nullptr;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<SceneObject*> objects_;  // by creation, null where destroyed
    std::vector<Component*> components_; // callback order, null where destroyed
    std::vector<Component*> added_;      // since the last frame, in order of adding
    std::vector<Component*> batch_;      // scratch of the batch under way, nested batches on top
    std::vector<PendingDestroy> pendingDestroy_;
    std::vector<Camera*> cameras_; // active and enabled, in the order they were enabled
    std::vector<std::unique_ptr<SceneObject>> retiredObjects_;  // destroyed, freed when no
    std::vector<std::unique_ptr<Component>> retiredComponents_; // callback is under way

    std::uint64_t lastSequence_ = 0;
    int dispatchDepth_ = 0; // callbacks under way
    bool stepping_ = false;
    bool startsDue_ = false; // some component became active and enabled without having started
    bool hasGaps_ = false;   // null entries in objects_ or components_
};

} // namespace Vantorel::Platform
