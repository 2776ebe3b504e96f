/*
 * Enters the scene classes in the type registry, each under a fixed full name, with its base class
 * and the fields that count as settings. Settings are bound by member pointer, so they refer to
 * the fields themselves and not to the setters.
 */
#include "vantorel/platform/scene/SceneTypes.h"

#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/platform/scene/Animator.h"
#include "vantorel/platform/scene/Asset.h"
#include "vantorel/platform/scene/Camera.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Navigation.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/TextLabel.h"
#include "vantorel/platform/scene/Transform.h"

namespace Vantorel::Platform {

void RegisterSceneTypes() {
    auto& types = TypeRegistry::Instance();
    // These four are registered without a base. `Component` comes before the classes that name it
    // as theirs, as `Collider` does before its shapes; keep to that order when adding a class.
    types.Class<SceneObject>("Vantorel.Platform.SceneObject");
    types.Class<Transform>("Vantorel.Platform.Transform");
    types.Class<Asset>("Vantorel.Platform.Asset");
    types.Class<Component>("Vantorel.Platform.Component");
    // `text_` is private and can be named here because `TextLabel` befriends this very function.
    types.Class<TextLabel, Component>("Vantorel.Platform.TextLabel").Setting("text", &TextLabel::text_);
    types.Class<Camera, Component>("Vantorel.Platform.Camera").Setting("isMain", &Camera::main_);
    // `isTrigger` is registered once, on `Collider`, and the three shapes below add only their own
    // dimensions.
    types.Class<Collider, Component>("Vantorel.Platform.Collider").Setting("isTrigger", &Collider::trigger_);
    types.Class<BoxCollider, Collider>("Vantorel.Platform.BoxCollider")
        .Setting("center", &BoxCollider::center_)
        .Setting("size", &BoxCollider::size_);
    types.Class<SphereCollider, Collider>("Vantorel.Platform.SphereCollider")
        .Setting("center", &SphereCollider::center_)
        .Setting("radius", &SphereCollider::radius_);
    types.Class<CapsuleCollider, Collider>("Vantorel.Platform.CapsuleCollider")
        .Setting("center", &CapsuleCollider::center_)
        .Setting("radius", &CapsuleCollider::radius_)
        .Setting("height", &CapsuleCollider::height_);
    types.Class<Animator, Component>("Vantorel.Platform.Animator");
    types.Class<NavMeshAgent, Component>("Vantorel.Platform.NavMeshAgent");
    // Derives from `Component` and not from `Collider`, so it registers an `isTrigger` of its own.
    types.Class<Collider2D, Component>("Vantorel.Platform.Collider2D")
        .Setting("isTrigger", &Collider2D::trigger_);
}

} // namespace Vantorel::Platform
