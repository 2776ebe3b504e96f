/*
 * Drives an entity's life from the component callbacks: Awake makes and links it, and the later
 * callbacks report activation, deactivation and destruction to it. Those callbacks do nothing
 * while no entity exists.
 */
#include "vantorel/common/world/EntityController.h"

#include "vantorel/platform/scene/SceneObject.h"

#include <stdexcept>

namespace Vantorel::Common {

void EntityControllerBase::SetName(const std::string& name) {
    Platform::SceneObject& object = Platform::Component::GetSceneObject();
    object.SetName(name);
    if (IEntity* entity = GetEntityRole()) {
        // Reads the name back from the object, so the entity gets the name the object really
        // holds.
        entity->SetName(object.GetName());
    }
}

void EntityControllerBase::Awake() {
    Init();
}

void EntityControllerBase::OnEnable() {
    if (IEntity* entity = GetEntityRole()) {
        entity->OnActivated();
    }
}

void EntityControllerBase::OnDisable() {
    if (IEntity* entity = GetEntityRole()) {
        entity->OnDeactivated();
    }
}

void EntityControllerBase::OnDestroy() {
    if (IEntity* entity = GetEntityRole()) {
        entity->OnDestroyed();
    }
}

void EntityControllerBase::Init() {
    // An existing entity makes a repeated call do nothing, so OnInit is not run again.
    if (GetEntityRole() != nullptr) {
        return;
    }
    IEntity& entity = MakeEntity();
    Platform::SceneObject& object = Platform::Component::GetSceneObject();
    entity.SetName(object.GetName());
    auto* facade = object.GetComponent<IEntityFacade>();
    if (facade == nullptr) {
        throw std::logic_error("scene object '" + object.GetName() +
                               "' has an entity controller but no entity facade component");
    }
    // Both directions are linked before OnInit, which may therefore use either partner.
    facade->SetEntity(&entity);
    entity.SetEntityFacade(facade);
    OnInit();
}

} // namespace Vantorel::Common
