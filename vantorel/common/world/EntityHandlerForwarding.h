#pragma once

#include "vantorel/common/world/IEntity.h"
#include "vantorel/common/world/IEntityHandler.h"

namespace Vantorel::Common {

/// The requests of `IEntityHandler` passed on to an entity, as both scene components of an entity
/// (its controller and its facade) offer them to game code. Without an entity they do nothing, the
/// identifier reads -1 and the flags false.
class EntityHandlerForwarding : public virtual IEntityHandler {
public:
    [[nodiscard]] std::int32_t GetId() const override;
    [[nodiscard]] bool IsRegistered() const override;
    [[nodiscard]] bool IsActive() const override;
    [[nodiscard]] bool IsEnabled() const override;
    [[nodiscard]] bool IsDestroyed() const override;

    void Register(IWorld* world) override;
    void Register() override;
    void RegisterImmediate(IWorld* world) override;
    void RegisterImmediate() override;
    void Unregister() override;
    void UnregisterImmediate() override;
    void SetActive(bool active) override;
    void Activate() override;
    void Deactivate() override;
    void SetEnable(bool enable) override;
    void Enable() override;
    void Disable() override;
    void SetEnableImmediate(bool enable) override;
    void EnableImmediate() override;
    void DisableImmediate() override;
    void Destroy() override;

protected:
    /// The entity the requests go to, or none.
    [[nodiscard]] virtual IEntity* GetHandledEntity() const = 0;

private:
    template <class F>
    void Forward(F request) const;
};

} // namespace Vantorel::Common
