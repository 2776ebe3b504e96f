/*
 * Forwards the component's enable, disable and frame callbacks to the world it holds, making that
 * world on waking unless one exists. Without a world the other three callbacks do nothing.
 */
#include "vantorel/common/world/WorldController.h"

#include "vantorel/platform/scene/Time.h"

namespace Vantorel::Common {

void WorldControllerBase::Awake() {
    if (GetWorldRole() == nullptr) {
        MakeWorld();
    }
}

void WorldControllerBase::OnEnable() {
    if (IWorld* world = GetWorldRole()) {
        world->Start();
    }
}

void WorldControllerBase::OnDisable() {
    if (IWorld* world = GetWorldRole()) {
        world->Stop();
    }
}

void WorldControllerBase::Update() {
    if (IWorld* world = GetWorldRole()) {
        world->Tick(Platform::Time::Current().GetDeltaTime());
    }
}

} // namespace Vantorel::Common
