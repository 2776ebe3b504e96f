/*
 * Keeps a live model and its stored document in step. Writing turns the model into text held by
 * serializedModel_, and reading turns that text into a new model handed to AcceptModel. Both
 * directions call a start hook, then a success or failure hook, then a finish hook. The engine
 * sees only storedModel_, so the store and load callbacks must move the document between the two
 * strings.
 */
#include "vantorel/common/persistence/DataAsset.h"

#include "vantorel/common/engine/Game.h"
#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/json/Error.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <utility>

namespace Vantorel::Common {

namespace {

/// The text shared last on this thread, when `text` is the same: the clones of one asset are
/// loaded one after another and share one document. Each thread keeps its own; nothing is locked.
std::shared_ptr<const std::string> ShareText(std::string text) {
    // The weak pointer does not keep the text alive: once the last asset using it lets go, lock()
    // gives null and the next load makes a new shared text.
    thread_local std::weak_ptr<const std::string> lastShared;
    if (auto last = lastShared.lock(); last && *last == text) {
        return last;
    }
    auto shared = std::make_shared<const std::string>(std::move(text));
    lastShared = shared;
    return shared;
}

} // namespace

DataAsset::DataAsset()
    : context_{this}
    , serializedModel_(std::make_shared<const std::string>()) {
}

const std::string& DataAsset::GetSerializedModel() const {
    return *serializedModel_;
}

std::string DataAsset::GetFormattedSerializedModel() const {
    const std::string& text = GetSerializedModel();
    if (text.empty()) {
        return {};
    }
    try {
        return DataSerializer::Format(text);
    } catch (const Platform::Json::Error&) {
        return text;
    }
}

void DataAsset::Record(const std::string& /*name*/, const std::function<void()>& action, bool /*save*/) {
    // A running game never writes its changes into the stored text.
    const bool store = !Game::Instance().IsPlaying() && !blockRecording_;
    // The decision to store is already taken here, so an action that changes blockRecording_
    // affects only later calls.
    if (action) {
        action();
    }
    if (store) {
        // The model is fetched after the action because the action may have replaced it, as
        // ImportModel and ClearModel do.
        SerializeModel(GetModelObject());
    }
}

void DataAsset::SerializeModel() {
    SerializeModel(GetModelObject());
}

void DataAsset::DeserializeModel() {
    DeserializeStoredText();
}

// If the text cannot be read, the current model stays and Record, when it stores, writes that
// model again. While the game plays, the model is replaced but the stored text is not.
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
        // A new string is made rather than the old one changed, since clones may still share the
        // old text.
        serializedModel_ = std::make_shared<const std::string>(std::move(text));
        // Emptying the engine's copy makes OnBeforeStore fill it again from the new document.
        storedModel_.clear();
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
        // The model is handed over before the success hook runs.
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

// Without a model the write does nothing, and the stored text is simply read again.
void DataAsset::UpdateModel() {
    SerializeModel(GetModelObject());
    DeserializeStoredText();
}

void DataAsset::ResetModel() {
    DeserializeStoredText();
}

void DataAsset::DeserializeStoredText() {
    // Held here: a model's callbacks may store a new text while this one is read.
    const std::shared_ptr<const std::string> text = serializedModel_;
    DeserializeModel(*text);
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
    // The count must drop before the rebuild, because AcceptModel copies the asset's count onto
    // the new model.
    SetEditorOpeningCount(GetEditorOpeningCount() - 1);
    ResetAndSave();
}

void DataAsset::Initialize() {
    // A positive version without a model is kept: a stored 1 with a current version of 2 stays 1,
    // and IsDataVersionValid returns false.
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
    // The copy is empty after a load or a changed document. During play this still hands the
    // engine the last stored text, without the model's live changes.
    if (storedModel_.empty()) {
        storedModel_ = GetSerializedModel();
    }
}

void DataAsset::OnBeforeLoad() {
    storedModel_ = GetSerializedModel();
}

void DataAsset::OnAfterLoad() {
    // The exchange leaves storedModel_ empty, so a loaded asset holds its document once, shared
    // with clones loaded just before it on this thread.
    serializedModel_ = ShareText(std::exchange(storedModel_, {}));
    DeserializeStoredText();
}

void DataAsset::RegisterTypes() {
    Platform::TypeRegistry::Instance()
        .Class<DataAsset>("Vantorel.Common.DataAsset")
        .Setting("dataVersion", &DataAsset::dataVersion_)
        .Setting("serializedModel", &DataAsset::storedModel_);
}

} // namespace Vantorel::Common
