#pragma once

#include "vantorel/common/world/IWorld.h"
#include "vantorel/platform/scene/Component.h"

#include <memory>

namespace Vantorel::Common {

/// The scene component that owns a world: it makes the world when it wakes, starts and stops it with
/// its own enabled state, and ticks it every frame with the scaled delta time. This is where frames
/// enter the system's logic. Its callbacks run before those of every entity component.
class WorldControllerBase : public Platform::Component {
public:
    static constexpr int ExecutionOrder = -1001;
    [[nodiscard]] int GetExecutionOrder() const override { return ExecutionOrder; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] virtual IWorld* GetWorldRole() const = 0;
    /// Makes the world, once per component.
    virtual void MakeWorld() = 0;
};

template <class TWorld>
class WorldController : public WorldControllerBase {
public:
    /// The world; none until the component wakes.
    [[nodiscard]] TWorld* GetWorld() const { return world_.get(); }

protected:
    [[nodiscard]] virtual std::unique_ptr<TWorld> CreateWorld() = 0;

private:
    [[nodiscard]] IWorld* GetWorldRole() const final { return world_.get(); }
    void MakeWorld() final { world_ = CreateWorld(); }

    std::unique_ptr<TWorld> world_;
};

} // namespace Vantorel::Common
