#include "vantorel/common/persistence/DataAsset.h"

#include "vantorel/common/engine/Game.h"
#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/json/Error.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

namespace Vantorel::Common {

DataAsset::DataAsset()
    : context_{this} {
}

std::string DataAsset::GetFormattedSerializedModel() const {
    if (serializedModel_.empty()) {
        return {};
    }
    try {
        return DataSerializer::Format(serializedModel_);
    } catch (const Platform::Json::Error&) {
        return serializedModel_;
    }
}

void DataAsset::Record(const std::string& /*name*/, const std::function<void()>& action, bool /*save*/) {
    // A running game never writes its changes into the stored text.
    const bool store = !Game::Instance().IsPlaying() && !blockRecording_;
    if (action) {
        action();
    }
    if (store) {
        SerializeModel(GetModelObject());
    }
}

void DataAsset::SerializeModel() {
    SerializeModel(GetModelObject());
}

void DataAsset::DeserializeModel() {
    DeserializeModel(serializedModel_);
}

void DataAsset::ImportModel(const std::string& serializedModel) {
    Record(
        "Import Model", [this, &serializedModel] { DeserializeModel(serializedModel); }, false);
}

void DataAsset::SerializeModel(const Platform::Object* model) {
    if (model == nullptr) {
        return;
    }
    OnStartSerialization();
    std::string text;
    if (DataSerializer::TrySerialize(model, GetContext(), text)) {
        serializedModel_ = std::move(text);
        dataVersion_ = GetCurrentDataVersion();
        OnSerializeSuccess();
    } else {
        OnSerializeFailed();
    }
    OnFinishSerialization();
}

void DataAsset::DeserializeModel(const std::string& text) {
    if (text.empty()) {
        return;
    }
    OnStartDeserialization();
    std::shared_ptr<Platform::Object> model;
    std::string reason;
    const bool read = DataSerializer::TryDeserialize(text, GetContext(), GetModelType(), model, &reason);
    if (read && model) {
        AcceptModel(std::move(model));
        OnDeserializeSuccess();
    } else {
        // The text `null` would replace a good model with none: it counts as a failed read.
        ReportReadFailure(read ? "the document is null" : reason);
        OnDeserializeFailed();
    }
    OnFinishDeserialization();
}

void DataAsset::ReportReadFailure(const std::string& reason) const {
    // The engine's name: a clone or a freshly loaded asset is not enabled yet when it reads its text.
    Platform::Log::Error("Data asset '" + Platform::Asset::GetName() +
                         "' could not read a model from its text: " + reason);
}

bool DataAsset::IsInitialized() const {
    return dataVersion_ >= 1 && GetModelObject() == nullptr;
}

bool DataAsset::IsDataVersionValid() const {
    return dataVersion_ <= 0 || dataVersion_ == GetCurrentDataVersion();
}

void DataAsset::UpdateFrameworkVersion() {
    dataVersion_ = GetCurrentDataVersion();
}

void DataAsset::SerializeAndMarkDirty() {
    SerializeModel(GetModelObject());
}

void DataAsset::UpdateModel() {
    SerializeModel(GetModelObject());
    DeserializeModel(serializedModel_);
}

void DataAsset::ResetModel() {
    DeserializeModel(serializedModel_);
}

void DataAsset::ResetAndSave() {
    if (!IsRuntime()) {
        UpdateModel();
    }
    Save();
}

void DataAsset::OpenEditor(bool isRuntimeUI) {
    if (isRuntimeUI) {
        SetIsRuntimeEditorOpening(true);
    }
    SetEditorOpeningCount(GetEditorOpeningCount() + 1);
}

void DataAsset::CloseEditor(bool isRuntimeUI) {
    if (isRuntimeUI) {
        SetIsRuntimeEditorOpening(false);
    }
    SetEditorOpeningCount(GetEditorOpeningCount() - 1);
    ResetAndSave();
}

void DataAsset::Initialize() {
    if (dataVersion_ <= 0 || GetModelObject() != nullptr) {
        dataVersion_ = GetCurrentDataVersion();
    }
}

void DataAsset::Notify(std::string_view property) {
    if (PropertyChanged.HasSubscribers()) {
        PropertyChanged.Raise(property);
    }
}

void DataAsset::Awake() {
    Initialize();
}

void DataAsset::OnEnable() {
    name_ = Platform::Asset::GetName();
}

void DataAsset::OnBeforeStore() {
    if (!Game::Instance().IsPlaying()) {
        SerializeModel(GetModelObject());
    }
}

void DataAsset::OnAfterLoad() {
    DeserializeModel(serializedModel_);
}

void DataAsset::RegisterTypes() {
    Platform::TypeRegistry::Instance()
        .Class<DataAsset>("Vantorel.Common.DataAsset")
        .Setting("dataVersion", &DataAsset::dataVersion_)
        .Setting("serializedModel", &DataAsset::serializedModel_);
}

} // namespace Vantorel::Common
