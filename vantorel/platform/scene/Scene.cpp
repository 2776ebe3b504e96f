/*
 * Owns a tree of objects, drives their components through each frame and carries out their
 * creation, activation and destruction. Step sorts in new components, then runs Start, the fixed
 * steps, Update, the due routines and LateUpdate, and last destroys what was marked. Callbacks may
 * change the scene while it is being walked: new components wait in added_, destroyed ones leave
 * null entries, and their memory sits in the retired lists until the outermost DispatchScope
 * closes. Work on several components first collects them in batch_, then checks each one's state
 * again just before its callback.
 */
#include "vantorel/platform/scene/Scene.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Vantorel::Platform {
namespace {
// The first scene built takes this place while it is empty; MakeCurrent and each Step replace it,
// and a scene's destructor clears it only if it still points to that scene.
Scene* currentScene = nullptr;
} // namespace

/// Brackets callbacks: memory of what they destroy is freed when the outermost scope ends, so no
/// loop of the scene ever meets a freed component. It also owns a batch on top of the scratch list.
class Scene::DispatchScope {
public:
    // Nested scopes stack their batches: if the outer one has put 5 entries on the list, an inner
    // one starts at 5 and cuts the list back to 5 when it ends, leaving the outer entries as they
    // were.
    explicit DispatchScope(Scene& scene)
        : scene_(scene)
        , batchStart_(scene.batch_.size()) {
        ++scene_.dispatchDepth_;
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope() {
        // The batch is dropped before anything is freed, so no pointer to a freed component stays
        // on it.
        scene_.batch_.resize(batchStart_);
        if (--scene_.dispatchDepth_ == 0) {
            scene_.FreeRetired();
        }
    }

    [[nodiscard]] std::size_t BatchStart() const { return batchStart_; }

private:
    Scene& scene_;
    std::size_t batchStart_;
};

Scene::Scene() {
    if (currentScene == nullptr) {
        currentScene = this;
    }
}

Scene::~Scene() {
    {
        DispatchScope scope(*this);
        // DestroyNow takes the front root off the list, so the loop also reaches roots that
        // callbacks add. It would return at once for a dying root and leave it there, hence the
        // check that keeps the loop from running forever.
        while (!roots_.empty() && !roots_.front()->dying_) {
            DestroyNow(*roots_.front());
        }
    }
    routines_.Clear();
    if (currentScene == this) {
        currentScene = nullptr;
    }
}

Scene* Scene::Current() {
    return currentScene;
}

void Scene::MakeCurrent() {
    currentScene = this;
}

// A lower execution order comes first and the order of attachment breaks ties: order 0 with
// sequence 7 precedes order 5 with sequence 2, but follows order 0 with sequence 3. Sequences are
// unique within a scene, so sorting gives one definite result.
bool Scene::Precedes(const Component* a, const Component* b) {
    return a->order_ < b->order_ || (a->order_ == b->order_ && a->sequence_ < b->sequence_);
}

// Must be called from inside a catch block, since it logs the exception being handled.
void Scene::LogFailure(const Component& component, const char* callbackName) {
    std::string where = component.owner_ != nullptr ? component.owner_->GetName() : std::string();
    where += ": ";
    where += callbackName;
    Log::CurrentException(where);
}

// A throwing callback is logged and goes no further, so the other components still get theirs.
// State bits that the caller set beforehand stay set.
void Scene::Invoke(Component& component, Callback callback, const char* callbackName) {
    try {
        (component.*callback)();
    } catch (...) {
        LogFailure(component, callbackName);
    }
}

// ---- Frame

void Scene::Step(float deltaTime) {
    // Maintain moves entries and renumbers slots, which would break any walk still under way
    // further up the stack.
    if (stepping_ || dispatchDepth_ > 0) {
        throw std::logic_error("Scene: Step was called from inside a step or a callback");
    }
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(deltaTime >= 0.0f)) {
        throw std::invalid_argument("Scene: the frame time must be 0 or more");
    }
    // The destructor lowers the flag on every way out, so an exception does not block later steps.
    struct SteppingFlag {
        bool& flag;
        ~SteppingFlag() { flag = false; }
    } stepping{stepping_ = true};
    currentScene = this;

    time_.BeginFrame(deltaTime);
    debugLines_.Prune(time_.GetUnscaledTime());
    // Has to come before the first scope of the frame, while no index into the lists is in use.
    Maintain();
    RunStarts();
    const int fixedSteps = time_.TakeFixedSteps();
    for (int step = 0; step < fixedSteps; ++step) {
        // The flag is up only around the pass. RunPass catches what callbacks throw, so the line
        // that lowers it is reached.
        time_.inFixedStep_ = true;
        RunPass<&Component::FixedUpdate>("FixedUpdate");
        time_.inFixedStep_ = false;
    }
    RunPass<&Component::Update>("Update");
    {
        // A resumed routine may destroy its own component or others; the scope keeps their memory
        // until the resume pass is over.
        DispatchScope scope(*this);
        routines_.ResumeDue(time_.GetTimeAsDouble(), time_.GetFrameCount());
    }
    RunPass<&Component::LateUpdate>("LateUpdate");
    // Last in the frame, so what was marked during any of the passes above is destroyed in this
    // same frame.
    DestroyPending();
}

// Runs only between frames, with no callback under way: closes the gaps that destruction left and
// brings the components added since the last frame into callback order.
void Scene::Maintain() {
    if (hasGaps_) {
        std::erase(components_, nullptr);
        // Unlist finds a component by its slot, so each slot must equal the index again once
        // entries have moved.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->slot_ = static_cast<std::uint32_t>(i);
        }
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            objects_[i]->creationSlot_ = static_cast<std::uint32_t>(i);
        }
        // The slots of added_ need no renumbering here, because the merge below gives its
        // components new ones.
        std::erase(added_, nullptr);
        hasGaps_ = false;
    }
    if (added_.empty()) {
        return;
    }
    std::sort(added_.begin(), added_.end(), &Precedes);
    const auto middle = static_cast<std::ptrdiff_t>(components_.size());
    components_.insert(components_.end(), added_.begin(), added_.end());
    // Both halves are sorted already, so a merge is enough. Orders 0, 0, 10 with -1, 5 appended
    // have their middle at 3 and become -1, 0, 0, 5, 10.
    std::inplace_merge(components_.begin(), components_.begin() + middle, components_.end(), &Precedes);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->slot_ = static_cast<std::uint32_t>(i);
        // From here on the slot is an index into components_, and this bit tells Unlist which list
        // to use.
        components_[i]->Clear(Component::kInAdded);
    }
    added_.clear();
}

void Scene::RunStarts() {
    if (!startsDue_) {
        return;
    }
    // Lowered before the walk: a component that becomes live during a Start callback raises it
    // again, so one that this walk does not reach is started in the next frame.
    startsDue_ = false;
    DispatchScope scope(*this);
    constexpr std::uint8_t mask = Component::kLive | Component::kStarted | Component::kPending;
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Live, not yet started and not marked for destruction. A component disabled before its
        // turn is passed over, and Enable raises the flag again when it comes back.
        if (component != nullptr && (component->state_ & mask) == Component::kLive) {
            // Set before the call, so Start runs once at most, even if it throws.
            component->Set(Component::kStarted);
            Invoke(*component, &Component::Start, "Start");
        }
    }
}

// The list does not grow during a pass (new components wait in added_) and destroyed ones leave a
// null behind, so an index walk sees every component once and never a freed one.
template <Scene::Callback callback>
void Scene::RunPass(const char* callbackName) {
    DispatchScope scope(*this);
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Asked just before each call, so changes made by earlier callbacks in the pass count.
        if (component != nullptr && component->RunsFrames()) {
            try {
                (component->*callback)();
            } catch (...) {
                LogFailure(*component, callbackName);
            }
        }
    }
}

void Scene::DestroyPending() {
    if (pendingDestroy_.empty()) {
        return;
    }
    DispatchScope scope(*this);
    // Callbacks may ask for more; those go on the end and are destroyed in this frame too.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        // A copy, because a callback that asks for another destruction can reallocate the list.
        const PendingDestroy entry = pendingDestroy_[i];
        if (entry.object != nullptr) {
            DestroyNow(*entry.object);
        } else {
            DestroyNow(*entry.component);
        }
    }
    pendingDestroy_.clear();
}

void Scene::FreeRetired() {
    if (retiredObjects_.empty() && retiredComponents_.empty()) {
        return;
    }
    // A marked target may have been destroyed early by DestroyImmediate or along with its parent.
    // Its entry must go before its memory does, or DestroyPending would read a freed object.
    std::erase_if(pendingDestroy_, [](const PendingDestroy& entry) {
        return entry.object != nullptr ? entry.object->destroyed_
                                       : entry.component->Has(Component::kDestroyed);
    });
    // Swapped out first: a destructor that reaches the scene must not meet a half-cleared list.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> objects;
    components.swap(retiredComponents_);
    objects.swap(retiredObjects_);
    // Held above 0 so that scopes opened by these destructors do not come back in here. What the
    // destructors retire waits until the next outermost scope ends.
    ++dispatchDepth_;
    components.clear();
    objects.clear();
    --dispatchDepth_;
}

// Entries below `start` belong to outer scopes that may be walking them, so they are not moved.
void Scene::SortBatch(std::size_t start) {
    std::sort(batch_.begin() + static_cast<std::ptrdiff_t>(start), batch_.end(), &Precedes);
}

// ---- Objects

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent, bool active) {
    // A destroyed parent can still be in memory while callbacks run, but it has left the scene and
    // can take no children.
    if (parent != nullptr && (parent->scene_ != this || parent->destroyed_)) {
        throw std::invalid_argument("Scene: the parent is not an object of this scene");
    }
    std::unique_ptr<SceneObject> object(new SceneObject(*this, parent, std::move(name), active));
    SceneObject& created = *object;
    created.activeInHierarchy_ = active && (parent == nullptr || parent->activeInHierarchy_);
    // A child made under a marked parent shares its fate. It needs no queue entry of its own,
    // since destroying the parent takes it along.
    if (parent != nullptr && parent->pending_) {
        MarkPending(created, parent->dying_);
    }
    created.creationSlot_ = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back(&created);
    (parent != nullptr ? parent->children_ : roots_).push_back(std::move(object));
    return created;
}

// Goes through the objects in creation order, so the oldest of several with the same name is
// returned. Inactive objects are found too, those marked for destruction are not.
SceneObject* Scene::Find(std::string_view name) const {
    for (SceneObject* object : objects_) {
        if (object != nullptr && !object->pending_ && object->name_ == name) {
            return object;
        }
    }
    return nullptr;
}

void Scene::SetObjectActive(SceneObject& object, bool active) {
    if (object.activeSelf_ == active) {
        return;
    }
    // Stored even under an inactive parent; CollectHierarchy reads it when that parent becomes
    // active.
    object.activeSelf_ = active;
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    if (!parentActive || object.dying_) {
        return;
    }
    DispatchScope scope(*this);
    const std::size_t start = scope.BatchStart();
    CollectHierarchy(object, active);
    SortBatch(start);
    // Fixed here, as nested scopes add entries past this point and remove them again before
    // control returns.
    const std::size_t end = batch_.size();
    // Each step checks again, since any callback may change any of it.
    if (active) {
        for (std::size_t i = start; i < end; ++i) {
            Component& component = *batch_[i];
            if (!component.Has(Component::kAwake | Component::kPending) &&
                component.owner_->activeInHierarchy_) {
                // Set first, because Enable requires this bit: if Awake switches its own component
                // on, OnEnable follows at once. The component's own enabled switch plays no part
                // in whether Awake runs.
                component.Set(Component::kAwake);
                Invoke(component, &Component::Awake, "Awake");
            }
        }
        // A second loop, so that every Awake of the batch has run before this loop gives out
        // OnEnable, and components can rely on each other's setup.
        for (std::size_t i = start; i < end; ++i) {
            Enable(*batch_[i]);
        }
    } else {
        for (std::size_t i = start; i < end; ++i) {
            Component& component = *batch_[i];
            if (!component.owner_->activeInHierarchy_) {
                Disable(component);
            }
            // Asked again, because OnDisable may have switched the object back on, in which case
            // its routines keep running.
            if (!component.owner_->activeInHierarchy_) {
                routines_.StopAll(component);
            }
        }
    }
}

// Sets the hierarchy flag of `object` and of every descendant whose own switch is on, and puts their
// components on the batch.
void Scene::CollectHierarchy(SceneObject& object, bool active) {
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        batch_.push_back(component.get());
    }
    for (const auto& child : object.children_) {
        // A child that is switched off keeps its whole branch inactive: with A on, B off below it
        // and C on below B, activating A changes neither B nor C.
        if (child->activeSelf_ && !child->dying_) {
            CollectHierarchy(*child, active);
        }
    }
}

void Scene::MarkPending(SceneObject& object, bool dying) {
    object.pending_ = true;
    // Once set, dying stays set, even if a later call passes false. Pending means that destruction
    // is due, dying that it has begun.
    object.dying_ = object.dying_ || dying;
    const std::uint8_t bits = dying ? Component::kPending | Component::kDying : Component::kPending;
    for (const auto& component : object.components_) {
        component->Set(bits);
    }
    for (const auto& child : object.children_) {
        MarkPending(*child, dying);
    }
}

void Scene::Destroy(SceneObject& object) {
    // A descendant of a marked object is marked as well, so asking for it separately adds nothing
    // to the queue.
    if (object.pending_ || object.scene_ != this) {
        return;
    }
    MarkPending(object, false);
    pendingDestroy_.push_back({&object, nullptr});
}

// Accepts an object that is already marked and destroys it now instead of at the end of the frame.
void Scene::DestroyImmediate(SceneObject& object) {
    if (object.scene_ == this) {
        DestroyNow(object);
    }
}

void Scene::DestroyNow(SceneObject& object) {
    // Stops a second run when one of the object's own callbacks asks for its destruction again.
    if (object.dying_) {
        return;
    }
    DispatchScope scope(*this);
    const std::size_t start = scope.BatchStart();
    if (object.activeInHierarchy_) {
        // Must precede MarkPending, because it leaves out dying children and would then collect
        // only the components of `object` itself.
        CollectHierarchy(object, false);
    }
    // Marked before any callback runs, so Enable refuses to bring a component back to life.
    MarkPending(object, true);
    SortBatch(start);
    for (std::size_t i = start, end = batch_.size(); i < end; ++i) {
        Disable(*batch_[i]);
        routines_.StopAll(*batch_[i]);
    }
    batch_.resize(start);

    // Unlike the first batch this one includes inactive branches, and it stays in tree order
    // instead of being sorted. By now OnDisable has run for the whole hierarchy.
    CollectForDestroy(object);
    for (std::size_t i = start, end = batch_.size(); i < end; ++i) {
        Component& component = *batch_[i];
        // A callback may already have destroyed this component on its own, and OnDestroy must not
        // run twice.
        if (!component.Has(Component::kDestroyed)) {
            component.Set(Component::kDestroyed);
            routines_.StopAll(component);
            // A component that was never woken gets no OnDestroy.
            if (component.Has(Component::kAwake)) {
                Invoke(component, &Component::OnDestroy, "OnDestroy");
            }
        }
    }
    batch_.resize(start);

    if (object.destroyed_) {
        return; // an ancestor's destruction, started from one of the callbacks, took it along
    }
    Retire(object);
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    // Searched only now, since the callbacks may have added or removed siblings.
    const auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [&object](const std::unique_ptr<SceneObject>& o) { return o.get() == &object; });
    // The object still owns its children and components, so moving this one pointer keeps the
    // whole hierarchy in memory until the outermost scope ends.
    retiredObjects_.push_back(std::move(*it));
    siblings.erase(it);
}

// Parent first, then the children depth first; each object's components in callback order.
void Scene::CollectForDestroy(SceneObject& object) {
    for (const auto& component : object.components_) {
        batch_.push_back(component.get());
    }
    for (const auto& child : object.children_) {
        CollectForDestroy(*child);
    }
}

// Takes `object` and its hierarchy out of the scene's lists; their memory goes with the object.
void Scene::Retire(SceneObject& object) {
    object.destroyed_ = true;
    object.activeInHierarchy_ = false;
    if (objects_[object.creationSlot_] == &object) {
        objects_[object.creationSlot_] = nullptr;
    }
    for (const auto& component : object.components_) {
        component->Set(Component::kPending | Component::kDying | Component::kDestroyed);
        Unlist(*component);
    }
    for (const auto& child : object.children_) {
        Retire(*child);
    }
    hasGaps_ = true;
}

void Scene::Unlist(Component& component) {
    auto& list = component.Has(Component::kInAdded) ? added_ : components_;
    // The entry is cleared only if it still holds this component, so a second call for the same
    // one does nothing.
    if (component.slot_ < list.size() && list[component.slot_] == &component) {
        list[component.slot_] = nullptr;
        hasGaps_ = true;
    }
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    // Inactive at first, so no callback of the copied components runs while the hierarchy is
    // incomplete.
    SceneObject& root = CreateObject(original.name_, parent, false);
    try {
        CopyHierarchy(original, root, root);
    } catch (...) {
        // Removes the half-built copy, then passes the error on. Its components were never woken,
        // so they get no OnDestroy.
        DestroyImmediate(root);
        throw;
    }
    // Built inactive, so that the whole copy wakes as one batch here.
    root.SetActive(original.activeSelf_);
    return root;
}

// `cloneRoot` is skipped where it turns up, which it does when it is built inside `original`.
void Scene::CopyHierarchy(const SceneObject& source, SceneObject& copy, const SceneObject& cloneRoot) {
    copy.layer_ = source.layer_;
    copy.transform_.SetLocalPosition(source.transform_.GetLocalPosition());
    copy.transform_.SetLocalRotation(source.transform_.GetLocalRotation());
    for (std::size_t i = 0; i < source.components_.size(); ++i) {
        const Component& component = *source.components_[i];
        std::unique_ptr<Component> clone = component.Clone();
        if (!clone) {
            throw std::logic_error("Component::Clone gave no component");
        }
        // Only the enabled switch carries over. A copy of a live, started component begins as
        // neither, and gets its own Awake, OnEnable and Start.
        clone->state_ = static_cast<std::uint8_t>(component.state_ & Component::kEnabled);
        AttachComponent(copy, std::move(clone));
    }
    for (std::size_t i = 0; i < source.children_.size(); ++i) {
        const SceneObject& child = *source.children_[i];
        if (&child != &cloneRoot) {
            CopyHierarchy(child, CreateObject(child.name_, &copy, child.activeSelf_), cloneRoot);
        }
    }
}

// ---- Components

Component& Scene::AttachComponent(SceneObject& object, std::unique_ptr<Component> component) {
    if (!component) {
        throw std::invalid_argument("SceneObject: cannot add a null component");
    }
    if (component->owner_ != nullptr) {
        (void)component.release(); // its object owns it: never delete it from here
        throw std::invalid_argument("SceneObject: the component is on an object already");
    }
    if (object.destroyed_) {
        throw std::logic_error("SceneObject: cannot add a component to a destroyed object");
    }
    Component& added = *component;
    added.owner_ = &object;
    // Read once and kept, so the sorted lists stay consistent even if the component would later
    // answer differently.
    added.order_ = added.GetExecutionOrder();
    added.sequence_ = ++lastSequence_;
    added.state_ &= Component::kEnabled;
    auto& list = object.components_;
    // Finds the place after all components of equal order, which keeps them in order of
    // attachment: adding order 0 to 0, 0, 10 inserts at index 2.
    const auto at =
        std::upper_bound(list.begin(), list.end(), added.order_,
                         [](int order, const std::unique_ptr<Component>& c) { return order < c->order_; });
    list.insert(at, std::move(component));
    // The index in added_, where the component waits for Maintain. It therefore joins the frame
    // passes in the next step at the earliest.
    added.slot_ = static_cast<std::uint32_t>(added_.size());
    added.Set(Component::kInAdded);
    added_.push_back(&added);

    if (object.pending_) {
        // It goes with its object and never runs.
        added.Set(object.dying_ ? Component::kPending | Component::kDying : Component::kPending);
    } else if (object.activeInHierarchy_) {
        // On an active object Awake and OnEnable run before this method returns. On an inactive
        // one they wait for SetObjectActive.
        DispatchScope scope(*this);
        added.Set(Component::kAwake);
        Invoke(added, &Component::Awake, "Awake");
        Enable(added);
    }
    return added;
}

void Scene::SetComponentEnabled(Component& component, bool enabled) {
    if (component.IsEnabled() == enabled) {
        return;
    }
    DispatchScope scope(*this);
    if (enabled) {
        // The switch changes before the call, because Enable reads it. On an inactive object only
        // the switch changes.
        component.Set(Component::kEnabled);
        Enable(component);
    } else {
        component.Clear(Component::kEnabled);
        // Routines are left alone here: a disabled component's routines keep running, while
        // deactivating its object stops them.
        Disable(component);
    }
}

// OnEnable, when the component is due for it.
void Scene::Enable(Component& component) {
    constexpr std::uint8_t due = Component::kEnabled | Component::kAwake;
    constexpr std::uint8_t mask = due | Component::kLive | Component::kPending;
    // One comparison asks for enabled and awake, and for neither live nor pending. A component
    // that is already live fails it, so OnEnable does not repeat.
    if ((component.state_ & mask) != due || !component.owner_->activeInHierarchy_) {
        return;
    }
    component.Set(Component::kLive);
    if (!component.Has(Component::kStarted)) {
        startsDue_ = true;
    }
    Invoke(component, &Component::OnEnable, "OnEnable");
}

void Scene::Disable(Component& component) {
    if (component.Has(Component::kLive)) {
        // Cleared before the call, so a nested Disable from inside OnDisable does nothing.
        component.Clear(Component::kLive);
        Invoke(component, &Component::OnDisable, "OnDisable");
    }
}

void Scene::Destroy(Component& component) {
    if (component.owner_ == nullptr || component.owner_->scene_ != this ||
        component.Has(Component::kPending)) {
        return;
    }
    // The component stays live until DestroyPending reaches it, and OnDisable and OnDestroy run
    // then.
    component.Set(Component::kPending);
    pendingDestroy_.push_back({nullptr, &component});
}

void Scene::DestroyImmediate(Component& component) {
    if (component.owner_ != nullptr && component.owner_->scene_ == this) {
        DestroyNow(component);
    }
}

void Scene::DestroyNow(Component& component) {
    if (component.Has(Component::kDying)) {
        return;
    }
    DispatchScope scope(*this);
    // Set before OnDisable runs, so that callback can neither enable the component again nor
    // restart its destruction.
    component.Set(Component::kPending | Component::kDying);
    Disable(component);
    routines_.StopAll(component);
    // Set before OnDestroy, so if that callback destroys the whole object, the object's own walk
    // skips this component.
    component.Set(Component::kDestroyed);
    if (component.Has(Component::kAwake)) {
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    SceneObject& owner = *component.owner_;
    if (owner.destroyed_) {
        return; // its object was destroyed from a callback and took it along
    }
    Unlist(component);
    auto& list = owner.components_;
    const auto it = std::find_if(list.begin(), list.end(), [&component](const std::unique_ptr<Component>& c) {
        return c.get() == &component;
    });
    // Ownership moves to the retired list, because a caller further up may still be using this
    // component.
    retiredComponents_.push_back(std::move(*it));
    list.erase(it);
}

// Hands `argument` untouched to `call` for each live component of this one object, not of its
// children. The recipients are listed beforehand, so a component added by one of them is not
// called.
void Scene::Broadcast(SceneObject& object, const char* callbackName, void (*call)(Component&, const void*),
                      const void* argument) {
    if (object.destroyed_) {
        return;
    }
    DispatchScope scope(*this);
    const std::size_t start = scope.BatchStart();
    for (const auto& component : object.components_) {
        batch_.push_back(component.get());
    }
    const std::size_t end = batch_.size();
    for (std::size_t i = start; i < end; ++i) {
        Component& component = *batch_[i];
        // Checked at its turn, so a component that an earlier recipient disabled or marked is
        // skipped.
        if (component.Has(Component::kLive) && !component.Has(Component::kPending)) {
            try {
                call(component, argument);
            } catch (...) {
                LogFailure(component, callbackName);
            }
        }
    }
}

RoutineHandle Scene::StartRoutine(Component& component, std::string_view name, Routine routine) {
    // Only the object must be active; a disabled component may still start routines. A refused
    // routine is freed unrun and the caller gets a handle that names none.
    if (!component.owner_->activeInHierarchy_ || component.Has(Component::kPending)) {
        std::string message = component.owner_->GetName();
        message += name.empty() ? ": a routine" : ": routine ";
        message += name;
        message += " was not started: the object is inactive or being destroyed";
        Log::Error(message);
        return {};
    }
    // Start runs the routine up to its first wait right away, and that code may destroy its own
    // component.
    DispatchScope scope(*this);
    return routines_.Start(component, name, std::move(routine), time_.GetTimeAsDouble(),
                           time_.GetFrameCount());
}

void Scene::ValidateAll() {
    DispatchScope scope(*this);
    // The size is read on each turn, so objects created by OnValidate are visited too. Inactive
    // objects and disabled components are included.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject* object = objects_[i];
        if (object == nullptr || object->destroyed_) {
            continue;
        }
        const std::size_t start = batch_.size();
        for (const auto& component : object->components_) {
            batch_.push_back(component.get());
        }
        for (std::size_t j = start; j < batch_.size(); ++j) {
            if (!batch_[j]->Has(Component::kDestroyed)) {
                Invoke(*batch_[j], &Component::OnValidate, "OnValidate");
            }
        }
        // Cut back after each object, so the batch holds one object's components at a time.
        batch_.resize(start);
    }
}

// The first camera in the list that counts as main wins; null when none does.
Camera* Scene::GetMainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->IsMain()) {
            return camera;
        }
    }
    return nullptr;
}

} // namespace Vantorel::Platform
