#pragma once

#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantorel::Platform {

class Component;
class Scene;
class SceneObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
struct ControllerColliderHit;

namespace Detail {
/// The one piece of a component lookup that knows the type: the component as a `T`, or null.
using ComponentCast = void* (*)(Component&);
template <class T>
void* CastComponent(Component& component) {
    return dynamic_cast<T*>(&component);
}

using ComponentSink = void (*)(void* list, void* match);
template <class T>
void AppendComponent(void* list, void* match) {
    static_cast<std::vector<T*>*>(list)->push_back(static_cast<T*>(match));
}
} // namespace Detail

/// A piece of behaviour on a scene object, which owns it. The scene calls it back as it wakes, is
/// enabled, steps frames, is disabled and is destroyed; the host delivers contacts, triggers and
/// animation callbacks to it through `SceneObject`.
///
/// Lifecycle, per component:
/// - Awake once, when it is first on an active object (at once when added to one).
/// - OnEnable each time it becomes active and enabled; OnDisable each time that ends.
/// - Start once, at the start of the first frame in which it is active and enabled, before any
///   FixedUpdate or Update of it; then FixedUpdate, Update and LateUpdate every frame while it is
///   active and enabled.
/// - OnDestroy once, when it or its object is destroyed, if it ever woke.
/// Every callback kind runs in ascending `GetExecutionOrder()`, then in the order of adding. A
/// component added during a frame gets its first frame callbacks in the next frame. An exception
/// that leaves a callback is logged with the object's name and the callback, and the frame goes on.
///
/// The scene object, transform and scene are reachable from Awake on, never in the constructor.
class Component : public Object {
public:
    Component() = default;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    [[nodiscard]] SceneObject& GetSceneObject() const { return *owner_; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Scene& GetScene() const;

    /// The component's own switch; it runs only while enabled and on an active object.
    [[nodiscard]] bool IsEnabled() const { return Has(kEnabled); }
    /// Calls OnEnable or OnDisable at once when that changes whether the component runs.
    void SetEnabled(bool enabled);
    /// Between its OnEnable and its OnDisable.
    [[nodiscard]] bool IsActiveAndEnabled() const { return Has(kLive); }

    /// Where the callbacks of this class run among those of other classes, lowest first. Read once,
    /// when the component is added.
    [[nodiscard]] virtual int GetExecutionOrder() const { return 0; }

    /// A copy of the component's stored settings, for `Scene::Instantiate`, not yet on any object.
    /// The default throws std::logic_error.
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const;

    /// Tells the component that its stored settings were changed in the host's editor (OnValidate).
    void Validate();

    /// Lookups on this component's object; see `SceneObject`.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return static_cast<T*>(FindOnObject(&Detail::CastComponent<T>));
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindInChildren(&Detail::CastComponent<T>, includeInactive));
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(FindInParent(&Detail::CastComponent<T>, includeInactive));
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOnObject(&Detail::CastComponent<T>, &Detail::AppendComponent<T>, &found);
        return found;
    }

    /// Runs `routine` at once up to its first wait, then resumes it each frame after Update once its
    /// wait is over. It ends when it returns, throws (logged), is stopped, or when this component is
    /// destroyed or its object deactivated. On an inactive object nothing runs: the error is logged
    /// and the handle names nothing.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    RoutineHandle StartRoutine(Routine routine);
    /// Stops every routine of this component started under `name`. A routine that stops itself ends
    /// at its next wait.
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    /// For `Clone` overrides: copies the enabled switch and nothing of the scene's bookkeeping.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnValidate() {}

    // Delivered by the host through `SceneObject`, while the component is active and enabled. The
    // records and what they point to live for the call only.
    virtual void OnContactBegan(const Collision& /*collision*/) {}
    virtual void OnContactStayed(const Collision& /*collision*/) {}
    virtual void OnContactEnded(const Collision& /*collision*/) {}
    virtual void OnTriggerBegan(Collider& /*other*/) {}
    virtual void OnTriggerStayed(Collider& /*other*/) {}
    virtual void OnTriggerEnded(Collider& /*other*/) {}
    virtual void OnContactBegan2D(const Collision2D& /*collision*/) {}
    virtual void OnContactStayed2D(const Collision2D& /*collision*/) {}
    virtual void OnContactEnded2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerBegan2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStayed2D(Collider2D& /*other*/) {}
    virtual void OnTriggerEnded2D(Collider2D& /*other*/) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit& /*hit*/) {}
    /// The animation controller applies root motion.
    virtual void OnAnimatorMove() {}
    /// The animation controller's inverse-kinematics pass of one layer.
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class RoutineScheduler;

    enum : std::uint8_t {
        kEnabled = 1 << 0,   // the switch
        kAwake = 1 << 1,     // Awake has been called
        kLive = 1 << 2,      // between OnEnable and OnDisable
        kStarted = 1 << 3,   // Start has been called
        kPending = 1 << 4,   // marked for destruction: no further callbacks but OnDisable, OnDestroy
        kDying = 1 << 5,     // destruction under way; further requests are ignored
        kDestroyed = 1 << 6, // OnDestroy has run (or was not due); no longer on its object
        kInAdded = 1 << 7,   // slot_ indexes the scene's list of components added since the last frame
    };
    /// The state in which frame callbacks run.
    static constexpr std::uint8_t kFrameMask = kLive | kStarted | kPending;
    static constexpr std::uint8_t kFrameReady = kLive | kStarted;

    [[nodiscard]] bool Has(std::uint8_t bits) const { return (state_ & bits) != 0; }
    void Set(std::uint8_t bits) { state_ |= bits; }
    void Clear(std::uint8_t bits) { state_ &= static_cast<std::uint8_t>(~bits); }
    [[nodiscard]] bool RunsFrames() const { return (state_ & kFrameMask) == kFrameReady; }

    void* FindOnObject(Detail::ComponentCast cast) const;
    void* FindInChildren(Detail::ComponentCast cast, bool includeInactive) const;
    void* FindInParent(Detail::ComponentCast cast, bool includeInactive) const;
    void CollectOnObject(Detail::ComponentCast cast, Detail::ComponentSink sink, void* list) const;

    SceneObject* owner_ = nullptr;
    std::uint64_t sequence_ = 0; // order of adding, scene-wide
    int order_ = 0;              // GetExecutionOrder(), read once
    std::uint32_t slot_ = 0;     // index in the scene's list of components
    std::uint32_t routineCount_ = 0;
    std::uint8_t state_ = kEnabled;
};

} // namespace Vantorel::Platform
