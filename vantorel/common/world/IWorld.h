#pragma once

#include <cstdint>

namespace Vantorel::Common {

class IEntity;

/// The untyped role of every world, through which scene components and game code reach it.
class IWorld {
public:
    virtual ~IWorld() = default;

    /// Ticks run while the world was running; wraps past the 32-bit maximum.
    [[nodiscard]] virtual std::int32_t GetUpdateTick() const = 0;
    [[nodiscard]] virtual bool IsRunning() const = 0;

    /// Called once a frame by the world's scene component only; `deltaTime` in seconds.
    virtual void Tick(float deltaTime) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;

    /// An entity of another class than the world's, or none, is ignored by all four.
    virtual void RegisterEntity(IEntity* entity) = 0;
    virtual void RegisterEntityImmediate(IEntity* entity) = 0;
    virtual void UnregisterEntity(IEntity* entity) = 0;
    virtual void UnregisterEntityImmediate(IEntity* entity) = 0;

protected:
    IWorld() = default;
    IWorld(const IWorld&) = default;
    IWorld& operator=(const IWorld&) = default;
};

} // namespace Vantorel::Common
