#pragma once

#include "vantorel/common/world/Entity.h"
#include "vantorel/platform/core/Handle.h"

namespace Vantorel::Cognara {

class Brinmoor;
class UtilityAgent;

/// A game's own record of an entity on its map of influences. The decision engine defines no such map:
/// the role lets a game hang its record on the entity.
class IImapEntity {
public:
    virtual ~IImapEntity() = default;

protected:
    IImapEntity() = default;
    IImapEntity(const IImapEntity&) = default;
    IImapEntity& operator=(const IImapEntity&) = default;
};

/// Anything an agent can target. Own it through `std::shared_ptr` (see `Common::EntityBase`).
class UtilityEntity : public Common::Entity<UtilityEntity, Brinmoor> {
public:
    UtilityEntity();
    ~UtilityEntity() override;

    /// One unregistered entity, made on first use; nothing in the decision engine reads it.
    [[nodiscard]] static UtilityEntity& Null();

    /// This entity as an agent, or none: the target filters' test, without a cast per target.
    [[nodiscard]] virtual UtilityAgent* AsAgent() { return nullptr; }

    /// The game's map record of this entity, watched, not owned: one whose class is not a
    /// `Platform::Object` reads as none. Nothing in the decision engine sets or reads it.
    [[nodiscard]] IImapEntity* GetImapEntity() const { return imapEntity_.Get(); }
    void SetImapEntity(IImapEntity* imapEntity) { imapEntity_ = imapEntity; }

private:
    Platform::Handle<IImapEntity> imapEntity_;
};

} // namespace Vantorel::Cognara

// Wherever an entity class is used its world class must be complete.
#include "vantorel/decision/world/Brinmoor.h" // IWYU pragma: export
