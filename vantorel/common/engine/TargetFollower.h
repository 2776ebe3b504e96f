#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/Transform.h"

namespace Vantorel::Common {

/// Keeps its object at the position of a target, after all frame updates; rotation is left alone.
/// Without a target, or once the target is gone, the object stays where it is.
class TargetFollower final : public Platform::Component {
public:
    /// Stored setting: the transform to follow.
    Platform::Handle<Platform::Transform> target;

    void FollowTarget(Platform::Transform* followed) { target = followed; }

protected:
    void LateUpdate() override;
};

} // namespace Vantorel::Common
