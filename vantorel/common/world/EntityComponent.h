#pragma once

#include "vantorel/common/world/EntityHandlerForwarding.h"
#include "vantorel/platform/scene/Component.h"

#include <string>

namespace Vantorel::Common {

/// What an entity's controller and its facade share: a scene component on the entity's scene object
/// that offers the entity's requests to game code.
class EntityComponent : public Platform::Component, public EntityHandlerForwarding {
public:
    // One lookup for both bases: on this component's scene object.
    using Platform::Component::GetComponent;
    using Platform::Component::GetComponentInChildren;

    /// The scene object's name.
    [[nodiscard]] std::string GetName() const override;
    [[nodiscard]] Platform::SceneObject* GetSceneObject() const override;
    /// Destroys after `seconds` of scaled game time, through a routine on this component (named
    /// "DestroyAfterDelay", so it ends with the component); at once for 0 or less.
    void DestroyAfter(float seconds) override;

private:
    Platform::Routine DestroyAfterDelay(float seconds);
};

} // namespace Vantorel::Common
