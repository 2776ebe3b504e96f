#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vantorel::Common {

/// The engine-stored home of one root model: its JSON text, its data version, and the state that
/// editors and the running game keep on it.
class IDataAsset {
public:
    virtual ~IDataAsset() = default;

    [[nodiscard]] virtual const std::string& GetName() const = 0;
    [[nodiscard]] virtual std::int32_t GetDataVersion() const = 0;
    [[nodiscard]] virtual bool IsRuntime() const = 0;
    virtual void SetIsRuntime(bool isRuntime) = 0;
    [[nodiscard]] virtual bool IsEditorOpening() const = 0;
    [[nodiscard]] virtual bool IsRuntimeEditorOpening() const = 0;
    virtual void SetIsRuntimeEditorOpening(bool opening) = 0;
    [[nodiscard]] virtual std::int32_t GetEditorOpeningCount() const = 0;
    virtual void SetEditorOpeningCount(std::int32_t count) = 0;
    [[nodiscard]] virtual const std::string& GetSerializedModel() const = 0;
    [[nodiscard]] virtual std::string GetFormattedSerializedModel() const = 0;
    [[nodiscard]] virtual bool GetBlockRecording() const = 0;
    [[nodiscard]] virtual bool IsInUndoRedo() const = 0;
    /// Runs a change to the model; outside play it then stores the model's text.
    virtual void Record(const std::string& name, const std::function<void()>& action, bool save) = 0;
    virtual void SerializeModel() = 0;
    virtual void DeserializeModel() = 0;
    virtual void ClearModel() = 0;
    virtual void Save() = 0;
    virtual void ImportModel(const std::string& serializedModel) = 0;
};

/// A data asset of a known root model, and, with `TRootObject`, also of a known runtime object.
template <class TRootModel, class TRootObject = void>
class IDataAssetOf;

template <class TRootModel>
class IDataAssetOf<TRootModel, void> : public virtual IDataAsset {
public:
    /// The live root model; a new asset with no stored text makes an empty one.
    [[nodiscard]] virtual const std::shared_ptr<TRootModel>& GetModel() = 0;
};

template <class TRootModel, class TRootObject>
class IDataAssetOf : public virtual IDataAssetOf<TRootModel, void> {
public:
    /// The model's runtime object, built on demand; null without a model.
    [[nodiscard]] virtual const std::shared_ptr<TRootObject>& GetRuntime() = 0;
};

} // namespace Vantorel::Common
