#pragma once

#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/persistence/IDataAsset.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/SerializationContext.h"
#include "vantorel/platform/reflection/TypeOf.h"
#include "vantorel/platform/scene/Asset.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Vantorel::Common {

/// The engine-stored home of one root model. The engine keeps two settings, the model's document
/// ("serializedModel") and its data version ("dataVersion", -1 in a new asset); the asset reads the
/// document into a live model after every load and writes it back before every store outside play.
/// A document that cannot be read leaves the previous model and logs one error naming the asset, the
/// reason and the place. The typed half is `DataAssetOf`.
class DataAsset : public Platform::Asset, public virtual IDataAsset {
public:
    DataAsset();

    /// The engine object's name as it was when the asset was last enabled.
    [[nodiscard]] const std::string& GetName() const override { return name_; }
    /// The version of the stored document.
    [[nodiscard]] std::int32_t GetDataVersion() const override { return dataVersion_; }
    [[nodiscard]] const std::string& GetSerializedModel() const override;
    /// The stored document indented for display; a text that is not JSON is given as it is.
    [[nodiscard]] std::string GetFormattedSerializedModel() const override;
    /// While set, `Record` only runs the change.
    [[nodiscard]] bool GetBlockRecording() const override { return blockRecording_; }
    void SetBlockRecording(bool block) { blockRecording_ = block; }
    [[nodiscard]] bool IsInUndoRedo() const override { return isInUndoRedo_; }
    void SetIsInUndoRedo(bool inUndoRedo) { isInUndoRedo_ = inUndoRedo; }

    /// Runs the change; outside play and without `BlockRecording`, then stores the model's text. The
    /// name and the save flag play no part.
    void Record(const std::string& name, const std::function<void()>& action, bool save) override;
    void SerializeModel() override;
    void DeserializeModel() override;
    /// Reads `serializedModel` as the new model, through `Record`.
    void ImportModel(const std::string& serializedModel) override;
    void Save() override {}

    /// Stores the text of `model`, and the current data version with it; a failed write changes
    /// neither. Nothing for a null model.
    void SerializeModel(const Platform::Object* model);
    /// Reads `text` into a new model that replaces the current one. A failure (the text `null`
    /// included) keeps the current model and logs one error. Nothing for an empty text.
    void DeserializeModel(const std::string& text);

    /// The data version is at least 1 and no model has been made or read yet.
    [[nodiscard]] bool IsInitialized() const;
    /// The stored version is unset (0 or less) or the current one.
    [[nodiscard]] bool IsDataVersionValid() const;
    void UpdateFrameworkVersion();
    void SerializeAndMarkDirty();
    /// Writes the current model and reads it back: the asset gets a new model object.
    void UpdateModel();
    /// A new model from the last stored text.
    void ResetModel();
    /// Outside a runtime copy rebuilds the model from its own text, then saves.
    void ResetAndSave();
    void OpenEditor(bool isRuntimeUI);
    /// Counts the editor out, then `ResetAndSave`. The count is not bounded below.
    void CloseEditor(bool isRuntimeUI);
    /// Sets the data version to the current one when it is unset or a model exists.
    void Initialize();
    void MarkDirty() {}
    void SaveIfDirty() {}

    /// Raised by `Notify` with the property's name.
    Platform::Event<std::string_view> PropertyChanged;
    void Notify(std::string_view property);

    void Awake() override;
    void OnEnable() override;
    /// Outside play, stores the model's text; while the game plays, nothing.
    void OnBeforeStore() override;
    /// The stored setting takes the document, so a record without it keeps the document.
    void OnBeforeLoad() override;
    /// Reads the stored text into the model, also in a clone.
    void OnAfterLoad() override;

    /// The document version that this build writes.
    [[nodiscard]] virtual std::int32_t GetCurrentDataVersion() const = 0;
    [[nodiscard]] virtual std::string GetFrameworkVersion() const = 0;

    static void RegisterTypes();

protected:
    /// Every read and write on behalf of this asset hands the asset to the callbacks, so every model
    /// read from its document knows its asset.
    [[nodiscard]] const Platform::SerializationContext& GetContext() const { return context_; }

    virtual void OnStartSerialization() {}
    virtual void OnFinishSerialization() {}
    virtual void OnSerializeFailed() {}
    virtual void OnSerializeSuccess() {}
    virtual void OnStartDeserialization() {}
    virtual void OnFinishDeserialization() {}
    virtual void OnDeserializeFailed() {}
    virtual void OnDeserializeSuccess() {}

    /// The current model, or null; never made here.
    [[nodiscard]] virtual const Platform::Object* GetModelObject() const = 0;
    [[nodiscard]] virtual const Platform::Type& GetModelType() const = 0;
    /// Takes a model just read: copies the asset's state onto it, then makes it the current model.
    virtual void AcceptModel(std::shared_ptr<Platform::Object> model) = 0;

    // The asset's own copies of the state that lives on the model while there is one.
    bool isRuntime_ = false;
    std::int32_t editorOpeningCount_ = 0;
    bool isRuntimeEditorOpening_ = false;

private:
    void ReportReadFailure(const std::string& reason) const;
    void DeserializeStoredText();

    std::string name_;
    std::int32_t dataVersion_ = -1;
    bool blockRecording_ = false;
    bool isInUndoRedo_ = false;
    Platform::SerializationContext context_;
    // The document, one text for all the running copies of an asset: each clone reads the same
    // text, and a copy per agent would be the largest part of an agent's heap. Never null.
    std::shared_ptr<const std::string> serializedModel_;
    // The engine's stored setting: the document while the engine stores or copies the settings,
    // empty once they are loaded, or after the document changed.
    std::string storedModel_;
};

/// A data asset of the root model `TRootModel`, whose runtime object is a `TRootObject`.
template <class TRootModel, class TRootObject>
class DataAssetOf : public DataAsset, public virtual IDataAssetOf<TRootModel, TRootObject> {
    static_assert(
        std::derived_from<TRootModel, IRootModelOf<TRootObject>> &&
            std::derived_from<TRootModel, Platform::Object> && std::default_initializable<TRootModel>,
        "a root model implements IRootModelOf<TRootObject>, is an Object and has a default constructor");

public:
    /// The live model. Without a model and without stored text, a new one at the current data
    /// version; null when stored text failed to read.
    [[nodiscard]] const std::shared_ptr<TRootModel>& GetModel() override {
        if (!model_ && GetSerializedModel().empty()) {
            model_ = std::make_shared<TRootModel>();
            model_->SetDataVersion(GetCurrentDataVersion());
        }
        return model_;
    }
    [[nodiscard]] const std::shared_ptr<TRootObject>& GetRuntime() override {
        static const std::shared_ptr<TRootObject> none;
        return model_ ? model_->GetRuntime() : none;
    }

    [[nodiscard]] bool IsRuntime() const override { return model_ ? model_->IsRuntime() : isRuntime_; }
    void SetIsRuntime(bool isRuntime) override {
        if (model_) {
            model_->SetIsRuntime(isRuntime);
        }
        isRuntime_ = isRuntime;
    }
    [[nodiscard]] bool IsEditorOpening() const override { return model_ && model_->IsEditorOpening(); }
    [[nodiscard]] bool IsRuntimeEditorOpening() const override {
        return model_ ? model_->IsRuntimeEditorOpening() : isRuntimeEditorOpening_;
    }
    void SetIsRuntimeEditorOpening(bool opening) override {
        if (model_) {
            model_->SetIsRuntimeEditorOpening(opening);
        }
        isRuntimeEditorOpening_ = opening;
    }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override {
        return model_ ? model_->GetEditorOpeningCount() : editorOpeningCount_;
    }
    void SetEditorOpeningCount(std::int32_t count) override {
        if (model_) {
            model_->SetEditorOpeningCount(count);
        }
        editorOpeningCount_ = count;
    }

    /// Through `Record`, a new empty model that takes the asset's state.
    void ClearModel() override {
        Record(
            "Clear Model", [this] { AcceptModel(std::make_shared<TRootModel>()); }, false);
    }

protected:
    [[nodiscard]] const Platform::Object* GetModelObject() const override { return model_.get(); }
    [[nodiscard]] const Platform::Type& GetModelType() const override {
        return Platform::TypeOf<TRootModel>();
    }

    void AcceptModel(std::shared_ptr<Platform::Object> model) override {
        auto typed = std::dynamic_pointer_cast<TRootModel>(std::move(model));
        if (!typed) {
            return;
        }
        // In this order: a root model may build its runtime object on the first of these writes.
        typed->SetDataVersion(GetCurrentDataVersion());
        typed->SetIsRuntimeEditorOpening(isRuntimeEditorOpening_);
        typed->SetEditorOpeningCount(editorOpeningCount_);
        typed->SetIsRuntime(isRuntime_);
        model_ = std::move(typed);
    }

private:
    std::shared_ptr<TRootModel> model_;
};

} // namespace Vantorel::Common
