#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Common {

class IDataAsset;

/// Authoring data that knows the data asset it was read from.
class IModel {
public:
    virtual ~IModel() = default;
    /// The asset this model was read from, or null (also once that asset is gone).
    [[nodiscard]] virtual IDataAsset* GetAsset() const = 0;
};

/// A model that builds its runtime object on first use and keeps it.
template <class TRuntime>
class IModelOf : public virtual IModel {
public:
    [[nodiscard]] virtual const std::shared_ptr<TRuntime>& GetRuntime() = 0;
};

/// A model with a stored identifier that survives renames and reloads.
class IModelWithId : public virtual IModel {
public:
    [[nodiscard]] virtual const std::string& GetId() const = 0;
    virtual void SetId(std::string id) = 0;
};

/// The root model of a data asset's document.
class IRootModel : public virtual IModel {
public:
    [[nodiscard]] virtual std::int32_t GetDataVersion() const = 0;
    virtual void SetDataVersion(std::int32_t version) = 0;
    [[nodiscard]] virtual bool IsEditorOpening() const = 0;
    [[nodiscard]] virtual bool IsRuntime() const = 0;
    virtual void SetIsRuntime(bool isRuntime) = 0;
};

template <class TRootObject>
class IRootModelOf : public virtual IRootModel, public virtual IModelOf<TRootObject> {
public:
    [[nodiscard]] virtual bool IsRuntimeEditorOpening() const = 0;
    virtual void SetIsRuntimeEditorOpening(bool opening) = 0;
    [[nodiscard]] virtual std::int32_t GetEditorOpeningCount() const = 0;
    virtual void SetEditorOpeningCount(std::int32_t count) = 0;
};

/// Marks objects that the game runs, as opposed to authoring models.
class IRuntimeObject {
public:
    virtual ~IRuntimeObject() = default;
};

class IRootObjectComponent : public virtual IRuntimeObject {
public:
    [[nodiscard]] virtual bool IsEditorOpening() const = 0;
    [[nodiscard]] virtual bool IsRuntime() const = 0;
};

class IRootObject : public virtual IRootObjectComponent {
public:
    [[nodiscard]] virtual bool IsRuntimeEditorOpening() const = 0;
    [[nodiscard]] virtual std::int32_t GetEditorOpeningCount() const = 0;
};

template <class TRootObject>
class IRootObjectMember : public virtual IRootObjectComponent {
public:
    [[nodiscard]] virtual TRootObject* GetRootObject() const = 0;
    virtual void SetRootObject(TRootObject* rootObject) = 0;
};

} // namespace Vantorel::Common
