#pragma once

#include "vantorel/common/engine/Game.h"
#include "vantorel/common/persistence/IDataAsset.h"
#include "vantorel/common/world/EntityComponent.h"
#include "vantorel/platform/scene/Asset.h"

#include <memory>
#include <string>

namespace Vantorel::Common {

/// The scene component that owns one entity: it makes the entity when it wakes, names it after its
/// scene object, links it with the facade component on the same object, and turns the engine's
/// enable, disable and destroy callbacks into the entity's activation, deactivation and destruction.
/// Its callbacks run after the world component's and before those of ordinary components.
class EntityControllerBase : public EntityComponent, public virtual IEntityController {
public:
    static constexpr int ExecutionOrder = -1000;
    [[nodiscard]] int GetExecutionOrder() const override { return ExecutionOrder; }

    /// Renames the scene object, then gives the entity the object's new name.
    void SetName(const std::string& name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Makes and links the entity, once. Throws std::logic_error, naming the scene object, when the
    /// object carries no entity facade.
    virtual void Init();
    /// Runs right after the entity was made, named and linked.
    virtual void OnInit() {}

    [[nodiscard]] IEntity* GetHandledEntity() const final { return GetEntityRole(); }
    [[nodiscard]] virtual IEntity* GetEntityRole() const = 0;
    /// Makes the entity and keeps it.
    virtual IEntity& MakeEntity() = 0;
};

template <class TEntity>
class EntityController : public EntityControllerBase {
public:
    /// The entity; none until the component wakes.
    [[nodiscard]] TEntity* GetEntity() const { return entity_.get(); }

protected:
    [[nodiscard]] virtual std::shared_ptr<TEntity> CreateEntity() = 0;

private:
    [[nodiscard]] IEntity* GetEntityRole() const final { return entity_.get(); }
    IEntity& MakeEntity() final {
        entity_ = CreateEntity();
        return *entity_;
    }

    std::shared_ptr<TEntity> entity_;
};

/// An entity controller whose entity is built from a data asset: the designer's asset is a stored
/// setting, and the component makes one running copy of it when it wakes, before the entity.
template <class TEntity, class TDataAsset>
class AssetEntityController : public EntityController<TEntity> {
public:
    [[nodiscard]] const std::shared_ptr<TDataAsset>& GetEditorAsset() const { return editorAsset_; }
    void SetEditorAsset(std::shared_ptr<TDataAsset> asset) { editorAsset_ = std::move(asset); }
    [[nodiscard]] const std::shared_ptr<TDataAsset>& GetRuntimeAsset() const { return runtimeAsset_; }
    /// The running copy while the game plays, else the designer's asset.
    [[nodiscard]] const std::shared_ptr<TDataAsset>& GetAsset() const {
        return Game::Instance().IsPlaying() ? runtimeAsset_ : editorAsset_;
    }

protected:
    void Init() final {
        if (editorAsset_ && !runtimeAsset_) {
            runtimeAsset_ = Platform::StoredSettings::CloneAsset(*editorAsset_);
            if (runtimeAsset_) {
                runtimeAsset_->SetIsRuntime(true);
            }
        }
        EntityController<TEntity>::Init();
    }

    std::shared_ptr<TDataAsset> editorAsset_; // a stored setting
    std::shared_ptr<TDataAsset> runtimeAsset_;
};

} // namespace Vantorel::Common
