#pragma once

#include "vantorel/common/containers/ContainerRoles.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <string>
#include <utility>

namespace Vantorel::Common {

/// What every item of a `TContainer` shares: the persisted "Name" and a non-owning link to the
/// container that holds it. `TModelBase` gives the persisted "Id".
template <class TContainer, class TModelBase>
class ContainerItemBase : public TModelBase, public virtual IContainerItem {
public:
    [[nodiscard]] const std::string& GetName() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

    /// The container that added the item last, while it holds the item and lives; else null.
    [[nodiscard]] TContainer* GetContainer() const { return container_.Get(); }
    [[nodiscard]] bool IsInContainer() const override { return container_.Get() != nullptr; }

    /// Keeps the container only when it is a `TContainer`; the name is taken either way.
    void HandleItemAdded(IItemContainer* container, const std::string& name) override {
        container_ = dynamic_cast<TContainer*>(container);
        name_ = name;
        OnItemAdded();
    }
    void HandleItemRemoved() override {
        container_.Reset();
        OnItemRemoved();
    }

protected:
    virtual void OnItemAdded() {}
    virtual void OnItemRemoved() {}

    std::string name_;

private:
    Platform::Handle<TContainer> container_;
};

/// A runtime item of a `TContainer`, identified by a persisted "Id" and "Name".
template <class TContainer>
class ContainerItem : public ContainerItemBase<TContainer, ModelWithId> {
public:
    /// Registers "Vantorel.Common.ContainerItem`1[<TContainer>]"; `TContainer` must be registered first.
    static void RegisterTypes() {
        Platform::TypeRegistry::Instance()
            .Class<ContainerItem, ModelWithId>(
                Platform::TypeRegistry::Generic<TContainer>("Vantorel.Common.ContainerItem`1"))
            .DataMember("Name", &ContainerItem::name_);
    }
};

/// The authoring model of an item of the container model `TContainer`, which builds a `TRuntime`.
template <class TContainer, class TRuntime>
class ContainerItemModel : public ContainerItemBase<TContainer, ModelWithIdOf<TRuntime>> {
public:
    /// Registers "Vantorel.Common.ContainerItemModel`2[<TContainer>,<TRuntime>]" and, when missing, its
    /// identified model base; both type arguments must be registered first.
    static void RegisterTypes() {
        if (!Platform::TypeOf<ModelWithIdOf<TRuntime>>().IsRegistered()) {
            ModelWithIdOf<TRuntime>::RegisterTypes();
        }
        Platform::TypeRegistry::Instance()
            .Class<ContainerItemModel, ModelWithIdOf<TRuntime>>(
                Platform::TypeRegistry::Generic<TContainer, TRuntime>("Vantorel.Common.ContainerItemModel`2"))
            .DataMember("Name", &ContainerItemModel::name_);
    }
};

} // namespace Vantorel::Common
