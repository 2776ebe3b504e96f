#include "vantorel/common/engine/TargetFollower.h"

namespace Vantorel::Common {

// Resolves the handle anew on each call, since the target can vanish between two frames.
void TargetFollower::LateUpdate() {
    if (const Platform::Transform* followed = target.Get()) {
        GetTransform().SetPosition(followed->GetPosition());
    }
}

} // namespace Vantorel::Common
