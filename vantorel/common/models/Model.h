#pragma once

#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/SerializationContext.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <memory>
#include <string>

namespace Vantorel::Common {

/// Persisted authoring data with a back-reference to the data asset it was read from.
class Model : public Platform::Object, public virtual IModel {
public:
    [[nodiscard]] IDataAsset* GetAsset() const override { return asset_.Get(); }

    /// After-reading callback: a model read on behalf of a data asset learns its asset, at any depth.
    void OnDeserialized(const Platform::SerializationContext& context);

private:
    Platform::Handle<IDataAsset> asset_;
};

/// A model that owns a runtime object, built on first use.
template <class TRuntime>
class ModelOf : public Model, public virtual IModelOf<TRuntime> {};

/// A fresh random identifier: 32 lowercase hexadecimal digits grouped 8-4-4-4-12 by hyphens.
std::string NewGuid();

/// A model with a persisted identifier ("Id"); a model read without one keeps a fresh identifier.
class ModelWithId : public Model, public virtual IModelWithId {
public:
    [[nodiscard]] const std::string& GetId() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }

    static void RegisterTypes();

protected:
    std::string id_ = NewGuid();
};

template <class TRuntime>
class ModelWithIdOf : public ModelOf<TRuntime>, public virtual IModelWithId {
public:
    [[nodiscard]] const std::string& GetId() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }

    /// Registers ModelOf<TRuntime> and ModelWithIdOf<TRuntime>; TRuntime must be registered first.
    static void RegisterTypes() {
        auto& types = Platform::TypeRegistry::Instance();
        types.Class<ModelOf<TRuntime>, Model>(
            Platform::TypeRegistry::Generic<TRuntime>("Vantorel.Common.Model`1"));
        types
            .Class<ModelWithIdOf, ModelOf<TRuntime>>(
                Platform::TypeRegistry::Generic<TRuntime>("Vantorel.Common.ModelWithId`1"))
            .DataContract()
            .DataMember("Id", &ModelWithIdOf::id_);
    }

protected:
    std::string id_ = NewGuid();
};

} // namespace Vantorel::Common
