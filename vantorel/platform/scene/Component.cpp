#include "vantorel/platform/scene/Component.h"

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/Asset.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <stdexcept>
#include <string>

namespace Vantorel::Platform {

Component::Component(const Component& other)
    : Object(other)
    , state_(static_cast<std::uint8_t>(other.state_ & kEnabled)) {
}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (owner_ != nullptr) {
        owner_->GetScene().SetComponentEnabled(*this, enabled);
    } else if (enabled) {
        Set(kEnabled);
    } else {
        Clear(kEnabled);
    }
}

// The one default for every component class: a new component of the same registered class with the
// same stored settings.
std::unique_ptr<Component> Component::Clone() const {
    const Type& type = TypeRegistry::Instance().GetOrCreate(typeid(*this), nullptr);
    std::unique_ptr<Object> copy = type.CreateOwnedObject();
    auto* component = dynamic_cast<Component*>(copy.get());
    if (component == nullptr) {
        throw std::logic_error(
            "Component::Clone: the component class is not registered or cannot be created");
    }
    StoredSettings::CopySettings(*this, *component);
    component->SetEnabled(IsEnabled());
    (void)copy.release(); // now owned as a component
    return std::unique_ptr<Component>(component);
}

void Component::Validate() {
    if (owner_ != nullptr) {
        owner_->GetScene().Invoke(*this, &Component::OnValidate, "OnValidate");
    } else {
        OnValidate();
    }
}

void* Component::FindOnObject(Detail::ComponentCast cast) const {
    return owner_->FindComponent(cast);
}

void* Component::FindInChildren(Detail::ComponentCast cast, bool includeInactive) const {
    return owner_->FindComponentInChildren(cast, includeInactive);
}

void* Component::FindInParent(Detail::ComponentCast cast, bool includeInactive) const {
    return owner_->FindComponentInParent(cast, includeInactive);
}

void Component::CollectOnObject(Detail::ComponentCast cast, Detail::ComponentSink sink, void* list) const {
    owner_->CollectComponents(cast, sink, list);
}

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
    if (owner_ == nullptr) {
        Log::Error(
            std::string("Routine ").append(name).append(" was not started: its component is on no object"));
        return {};
    }
    return owner_->GetScene().StartRoutine(*this, name, std::move(routine));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutine({}, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (owner_ != nullptr) {
        owner_->GetScene().routines_.StopNamed(*this, name);
    }
}

void Component::StopRoutine(RoutineHandle handle) {
    if (owner_ != nullptr) {
        owner_->GetScene().routines_.Stop(*this, handle);
    }
}

void Component::StopAllRoutines() {
    if (owner_ != nullptr) {
        owner_->GetScene().routines_.StopAll(*this);
    }
}

} // namespace Vantorel::Platform
