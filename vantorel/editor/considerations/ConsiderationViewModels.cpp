/*
 * Presents one consideration to the editor and ties it to an input normalization of the root's
 * list. The model stores only the normalization's name; Link holds the object found under that
 * name and passes its value changes on as the consideration's own. Removals and renames in the
 * list go through SetInputNormalizationName, so name and link move together. Edits rescore the
 * consideration and ask the root for a new decision, except on a running copy, while
 * initialisation only rescores.
 */
#include "vantorel/editor/considerations/ConsiderationViewModels.h"

#include "vantorel/decision/scoring/ScoringContexts.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

namespace {

// Getters return references, so the text has to outlive the call.
const std::string& NoneText() {
    static const std::string none = "None";
    return none;
}

// Filled by position: swapping two texts would record one setting's change under another's label.
constexpr SettingRecordNames considerationRecords{
    "ConsiderationItemViewModel Name Changed: ",
    "ConsiderationItemViewModel Category Changed: ",
    "ConsiderationItemViewModel HasNoTarget Changed: ",
    "ConsiderationItemViewModel EnableCachePerTarget Changed: ",
};

} // namespace

ConsiderationItemViewModel::ConsiderationItemViewModel()
    : ScoringMemberItemViewModel(considerationRecords) {
}

const std::string& ConsiderationItemViewModel::GetInputNormalizationName() const {
    // This text is for display. The setter compares with the model's own name instead, so "None"
    // is never mistaken for a stored name.
    return GetModel() ? NameOrNone(GetModel()->GetInputNormalizationName()) : NoneText();
}

void ConsiderationItemViewModel::SetInputNormalizationName(const std::string& name) {
    const ModelPtr& model = GetModel();
    // The early return keeps a popup refill, which sets the same name again, from creating an undo
    // step.
    if (!model || name == model->GetInputNormalizationName()) {
        return;
    }
    Record("ConsiderationItemViewModel InputNormalizationName Changed: " + name,
           [model, name] { model->SetInputNormalizationName(name); });
    // Looks up the name the model holds after recording, so the link follows the model.
    InputNormalizationItemViewModel* found = FindInputNormalization(model->GetInputNormalizationName());
    // After a rename from "Dist" to "Distance" the lookup can find the object already linked. Then
    // only the name is announced, with no new decision.
    const bool relinked = found != inputNormalization_.Get();
    if (relinked) {
        Link(found);
        OnInputNormalizationChanged(found);
    }
    Notify("InputNormalizationName");
    if (relinked) {
        // The values come from the new link now; the views would show the old link's until it changed.
        Notify("NormalizedInput");
        Notify("RawInput");
    }
}

const Common::InfluenceCurve& ConsiderationItemViewModel::GetResponseCurve() const {
    // Stands in when there is no model, since a reference must be returned.
    static const Common::InfluenceCurve none{};
    return GetModel() ? GetModel()->GetRuntime()->GetResponseCurve() : none;
}

void ConsiderationItemViewModel::SetResponseCurve(const Common::InfluenceCurve& curve) {
    if (!GetModel()) {
        return;
    }
    GetModel()->SetResponseCurve(curve);
    // Score and decision are brought up to date before the views hear of the new curve.
    EvaluateConsideration();
    Notify("ResponseCurve");
}

const std::string& ConsiderationItemViewModel::GetInputName() const {
    const InputNormalizationItemViewModel* link = inputNormalization_.Get();
    return link != nullptr ? NameOrNone(link->GetInputName()) : NoneText();
}

float ConsiderationItemViewModel::GetNormalizedInput() const {
    const InputNormalizationItemViewModel* link = inputNormalization_.Get();
    return link != nullptr ? link->GetNormalizedInput() : 0.0f;
}

Platform::Value ConsiderationItemViewModel::GetRawInput() const {
    const InputItemViewModel* input = GetInputViewModel();
    return input != nullptr ? input->GetValueObject() : Platform::Value();
}

void ConsiderationItemViewModel::SetRawInput(const Platform::Value& value) {
    // The value is written to the input, not to this consideration's model; without an input it is
    // dropped.
    if (InputItemViewModel* input = GetInputViewModel()) {
        input->SetValueObject(value);
    }
}

const Platform::Type* ConsiderationItemViewModel::GetInputValueType() const {
    return GetModel() ? GetModel()->GetInputValueType() : nullptr;
}

InputItemViewModel* ConsiderationItemViewModel::GetInputViewModel() const {
    const InputNormalizationItemViewModel* link = inputNormalization_.Get();
    return link != nullptr ? link->GetInputViewModel() : nullptr;
}

InputNormalizationListViewModel* ConsiderationItemViewModel::GetInputNormalizationListViewModel() const {
    CognaraViewModel* root = GetRootViewModel();
    return root != nullptr ? &root->GetInputNormalizationListViewModel() : nullptr;
}

void ConsiderationItemViewModel::EvaluateConsiderationScore() {
    // A running copy's score is not touched from the editor.
    if (IsRuntime() || !GetModel()) {
        return;
    }
    Consideration* consideration = GetModel()->GetRuntime().get();
    ConsiderationContext context(consideration);
    consideration->CalculateScore(context);
}

void ConsiderationItemViewModel::EvaluateConsideration() {
    if (IsRuntime()) {
        return;
    }
    EvaluateConsiderationScore();
    if (CognaraViewModel* root = GetRootViewModel()) {
        root->MakeDecision();
    }
}

// Unlinking also drops both subscriptions, whose handlers use this object.
void ConsiderationItemViewModel::OnDeinit() {
    Link(nullptr);
}

void ConsiderationItemViewModel::OnInit(const ModelPtr& model) {
    // Links directly: the model already carries this name, so SetInputNormalizationName would
    // return early and leave no link.
    Link(FindInputNormalization(model->GetInputNormalizationName()));
    EvaluateConsiderationScore();
}

void ConsiderationItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    if (!newModel) {
        return;
    }
    // A replaced model may differ in any of these, so bound controls are told to read them again.
    for (const char* property : {"Name", "InputName", "InputNormalizationName", "HasNoTarget",
                                 "EnableCachePerTarget", "ResponseCurve"}) {
        Notify(property);
    }
    EvaluateConsiderationScore();
}

void ConsiderationItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    normalizationAdded_.Reset();
    normalizationRemoved_.Reset();
    normalizationRenamed_.Reset();
}

void ConsiderationItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    InputNormalizationListViewModel& list = root->GetInputNormalizationListViewModel();
    normalizationAdded_ = list.ItemAdded().Subscribe(
        [this](InputNormalizationItemViewModel* added) { inputNormalizationAdded_.Raise(added); });
    // Removals and renames may concern the link, so they pass through a handler first; additions
    // are relayed as they are.
    normalizationRemoved_ = list.ItemRemoved().Subscribe(
        [this](InputNormalizationItemViewModel* removed) { OnInputNormalizationRemoved(removed); });
    normalizationRenamed_ = list.ItemNameChanged().Subscribe(
        [this](InputNormalizationItemViewModel* renamed, const std::string& oldName,
               const std::string& newName) { OnInputNormalizationRenamed(renamed, oldName, newName); });
}

InputNormalizationItemViewModel*
ConsiderationItemViewModel::FindInputNormalization(const std::string& name) const {
    InputNormalizationListViewModel* list = GetInputNormalizationListViewModel();
    // Without a root there is no list, which counts as not found.
    return list != nullptr ? list->GetItemByName(name) : nullptr;
}

void ConsiderationItemViewModel::Link(InputNormalizationItemViewModel* inputNormalization) {
    // The old subscriptions go first, so the former normalization can no longer notify through
    // this object. Linking the same one twice therefore does not double the handlers.
    linkPropertyChanged_.Reset();
    linkInputChanged_.Reset();
    inputNormalization_ = inputNormalization;
    if (inputNormalization == nullptr) {
        return;
    }
    // The normalization's own name is not this consideration's: only its values pass through.
    linkPropertyChanged_ = inputNormalization->PropertyChanged().Subscribe(
        [this](Platform::Object& /*sender*/,
               const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
            // Names pass unchanged: the normalization's "NormalizedInput" is announced as this
            // object's "NormalizedInput".
            if (args.propertyName != "Name") {
                Notify(args.propertyName);
            }
        });
    linkInputChanged_ = inputNormalization->InputChanged().Subscribe(
        [this](InputItemViewModel* input) { OnInputChanged(input); });
}

void ConsiderationItemViewModel::OnInputNormalizationChanged(
    InputNormalizationItemViewModel* inputNormalization) {
    // The decision and the event handlers run outside code that may destroy this object, so the
    // handle is tested before this method goes on.
    Platform::Handle<ConsiderationItemViewModel> self(this);
    EvaluateConsideration();
    if (!self) {
        return;
    }
    OnInputChanged(inputNormalization != nullptr ? inputNormalization->GetInputViewModel() : nullptr);
    if (self) {
        inputNormalizationChanged_.Raise(inputNormalization);
    }
}

void ConsiderationItemViewModel::OnInputChanged(InputItemViewModel* input) {
    Notify("InputName");
    inputChanged_.Raise(input);
}

void ConsiderationItemViewModel::OnInputNormalizationRemoved(
    InputNormalizationItemViewModel* inputNormalization) {
    // The link is cleared before the removal is passed on, so listeners find the name already
    // empty.
    if (inputNormalization != nullptr && inputNormalization == inputNormalization_.Get()) {
        SetInputNormalizationName(std::string());
    }
    inputNormalizationRemoved_.Raise(inputNormalization);
}

void ConsiderationItemViewModel::OnInputNormalizationRenamed(
    InputNormalizationItemViewModel* inputNormalization, const std::string& oldName,
    const std::string& newName) {
    // Renames of other normalizations do not affect the stored name and are not passed on.
    if (inputNormalization == nullptr || inputNormalization != inputNormalization_.Get()) {
        return;
    }
    SetInputNormalizationName(newName);
    inputNormalizationNameChanged_.Raise(inputNormalization, oldName, newName);
}

Platform::Value ConsiderationItemViewModel::GetProperty(std::string_view name) const {
    // Without a model the getter would supply a default curve; an empty value tells a binding that
    // there is none.
    if (name == "ResponseCurve" && !GetModel()) {
        return {};
    }
    return ScoringMemberItemViewModel::GetProperty(name);
}

ItemPropertyTable ConsiderationItemViewModel::GetOwnProperties() const {
    using Self = ConsiderationItemViewModel;
    // These names must match the strings used in bindings and in Notify. Entries with only a
    // getter cannot be written.
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetInputNormalizationName, &Self::SetInputNormalizationName>(
            "InputNormalizationName"),
        ServeProperty<&Self::GetResponseCurve, &Self::SetResponseCurve>("ResponseCurve"),
        ServeProperty<&Self::GetInputName>("InputName"),
        ServeProperty<&Self::GetNormalizedInput>("NormalizedInput"),
        ServeProperty<&Self::GetRawInput, &Self::SetRawInput>("RawInput"),
    };
    return properties;
}

ConsiderationListViewModel::ItemModelPtr
ConsiderationListViewModel::CreateModel(const Platform::Type* runtimeType) {
    ItemModelPtr model = ContainerViewModel::CreateModel(runtimeType);
    const CognaraViewModel* root = GetRootViewModel();
    // Gives the new model the container of normalizations. Without a root model it is returned
    // without one, and a null model is returned as it is.
    if (model && root != nullptr && root->GetModel()) {
        model->SetInputNormalizationContainer(&root->GetModel()->GetInputNormalizations());
    }
    return model;
}

} // namespace Vantorel::Cognara::UI
