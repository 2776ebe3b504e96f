/*
 * Keeps an editor item, its normalization model and the linked input item in step. A new input
 * name goes through SetInputName, which records it on the model, looks the item up in the root's
 * input list and hands it to SetInputViewModel; there the value subscription moves over, the
 * normalization is evaluated and InputChanged is raised. A changed raw value comes back through
 * that subscription and evaluates again. Evaluation can end in a decision whose handlers destroy
 * the item, so methods that go on afterwards first check a handle to themselves. The list class
 * makes the models for new items.
 */
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"

#include "vantorel/editor/objecteditor/GenericModelFactory.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

namespace {

// A preview runs outside any decision pass, and no pass would forget what it leaves: the caches of a
// no-target or per-target normalization, and of its input, would answer the next preview and the next
// pass with the old raw value. They are emptied before and after.
void ForgetPassResults(InputNormalization& normalization) {
    normalization.Reset();
    // A normalization without a linked input has nothing more to empty.
    if (Input* input = normalization.GetInput()) {
        input->Reset();
    }
}

constexpr SettingRecordNames normalizationRecords{
    "InputNormalizationItemViewModel Name Changed: ",
    "InputNormalizationItemViewModel Category Changed: ",
    "InputNormalizationItemViewModel HasNoTarget Changed: ",
    "InputNormalizationItemViewModel EnableCachePerTarget Changed: ",
};

} // namespace

InputNormalizationItemViewModel::InputNormalizationItemViewModel()
    : ScoringMemberItemViewModel(normalizationRecords) {
}

const std::string& InputNormalizationItemViewModel::GetInputName() const {
    // Static, because the method returns a reference that has to outlive the call.
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetInputName()) : none;
}

void InputNormalizationItemViewModel::SetInputName(const std::string& name) {
    const ModelPtr model = GetModel();
    // The test for a missing model comes first, so the name is read only from a model that exists.
    // When the condition holds there is nothing to record and the link stays as it is. The action
    // captures the model and the name by value, so it depends neither on this item nor on the
    // caller's string.
    if (!RecordChange(!model || name == model->GetInputName(),
                      "InputNormalizationItemViewModel InputName Changed: " + name,
                      [model, name] { model->SetInputName(name); }, {})) {
        return;
    }
    SetInputViewModel(FindInput(model->GetInputName()));
}

void InputNormalizationItemViewModel::SetInputViewModel(InputItemViewModel* input) {
    if (input == inputViewModel_.Get()) {
        return;
    }
    // The link moves before the evaluation, so whatever the decision's handlers read from this
    // item already belongs to the new input.
    FollowInputValue(input);
    // Taken before the evaluation, because the decision may destroy this item. The handle is then
    // empty, and raising the event would touch a dead member.
    const Platform::Handle<InputNormalizationItemViewModel> self(this);
    EvaluateInputNormalization();
    if (self) {
        inputChanged_.Raise(input);
    }
}

Platform::Value InputNormalizationItemViewModel::GetRawInput() const {
    const InputItemViewModel* input = inputViewModel_.Get();
    return input != nullptr ? input->GetValueObject() : Platform::Value{};
}

void InputNormalizationItemViewModel::SetRawInput(const Platform::Value& value) {
    if (InputItemViewModel* input = inputViewModel_.Get()) {
        input->SetValueObject(value);
    }
}

// Computes nothing: it reads what the last calculation left in the runtime object, so a caller
// that needs a fresh value has to evaluate first.
float InputNormalizationItemViewModel::GetNormalizedInput() const {
    const ModelPtr& model = GetModel();
    const auto* runtime = model ? model->GetRuntime().get() : nullptr;
    return runtime != nullptr ? runtime->GetNormalizedInput() : 0.0f;
}

const Platform::Type* InputNormalizationItemViewModel::GetInputType() const {
    const ModelPtr& model = GetModel();
    const InputModel* input = model ? model->GetInput() : nullptr;
    return input != nullptr ? input->GetRuntimeType() : nullptr;
}

const Platform::Type* InputNormalizationItemViewModel::GetInputValueType() const {
    const ModelPtr& model = GetModel();
    return model ? model->GetInputValueType() : nullptr;
}

const Platform::Type* InputNormalizationItemViewModel::GetType() const {
    return GetModel() ? GetModel()->GetRuntimeType() : nullptr;
}

std::string InputNormalizationItemViewModel::GetTypeName() const {
    const Platform::Type* type = GetType();
    return type != nullptr ? std::string(type->GetName()) : std::string("None");
}

// The order matters: the preview value is computed first, the decision runs next, and the
// notification comes last, so that controls reading the value again see the state after the
// decision.
void InputNormalizationItemViewModel::EvaluateInputNormalization() {
    if (IsRuntime()) {
        return;
    }
    EvaluateNormalizedInput();
    const Platform::Handle<InputNormalizationItemViewModel> self(this);
    if (CognaraViewModel* root = GetRootViewModel()) {
        root->MakeDecision(); // its handlers may close the editor
    }
    if (self) {
        Notify("NormalizedInput");
    }
}

void InputNormalizationItemViewModel::EvaluateNormalizedInput() {
    if (IsRuntime()) {
        return;
    }
    // Both pointers are held as local copies, which keeps the model and its runtime object alive
    // until the calculation is done.
    const ModelPtr model = GetModel();
    const std::shared_ptr<InputNormalization> runtime = model ? model->GetRuntime() : nullptr;
    if (!runtime) {
        return;
    }
    ForgetPassResults(*runtime);
    runtime->CalculateNormalizedInput(InputNormalizationContext(runtime.get()));
    ForgetPassResults(*runtime);
}

ItemPropertyTable InputNormalizationItemViewModel::GetOwnProperties() const {
    using Self = InputNormalizationItemViewModel;
    // Static, so that a table referring to the array stays valid after the return. The names have
    // to match the strings passed to Notify, or bound controls miss the change. Entries with a
    // getter alone cannot be written through the table.
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetInputName, &Self::SetInputName>("InputName"),
        ServeProperty<&Self::GetRawInput, &Self::SetRawInput>("RawInput"),
        ServeProperty<&Self::GetNormalizedInput>("NormalizedInput"),
        ServeProperty<&Self::GetTypeName>("TypeName"),
    };
    return properties;
}

// Uses FollowInputValue and not SetInputViewModel: setting up the link must neither run a decision
// nor raise InputChanged for a choice nobody made.
void InputNormalizationItemViewModel::OnInit(const ModelPtr& model) {
    FollowInputValue(FindInput(model->GetInputName()));
}

// Drops the link and the value subscription together, again without an evaluation or event.
void InputNormalizationItemViewModel::OnDeinit() {
    FollowInputValue(nullptr);
}

void InputNormalizationItemViewModel::OnModelChanged(const ModelPtr& newModel) {
    if (!newModel) {
        return;
    }
    Notify("Name");
    Notify("InputName");
    Notify("HasNoTarget");
    Notify("EnableCachePerTarget");
    // Computes the value without a decision, so binding a model does not make the whole
    // intelligence decide again.
    EvaluateNormalizedInput();
}

void InputNormalizationItemViewModel::OnItemAdded() {
    EvaluateNormalizedInput();
}

// The handlers capture this item as a plain pointer, so their subscriptions are kept in members
// and released in OnUnregisterRootViewModelEvents. A new subscription to the root's lists needs
// its counterpart there.
void InputNormalizationItemViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    InputListViewModel& inputs = root->GetInputListViewModel();
    listInputAdded_ =
        inputs.ItemAdded().Subscribe([this](InputItemViewModel* input) { inputAdded_.Raise(input); });
    listInputRemoved_ =
        inputs.ItemRemoved().Subscribe([this](InputItemViewModel* input) { OnInputRemoved(input); });
    listInputNameChanged_ = inputs.ItemNameChanged().Subscribe(
        [this](InputItemViewModel* input, const std::string& oldName, const std::string& newName) {
            OnInputNameChanged(input, oldName, newName);
        });

    variables_.StartForModelOf(root->GetBlackboardViewModel(), *this);
}

void InputNormalizationItemViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    listInputAdded_.Reset();
    listInputRemoved_.Reset();
    listInputNameChanged_.Reset();
    variables_.Stop();
}

// The single place where the link and its value subscription change, so the two cannot drift
// apart. The old subscription ends first; otherwise a former input's changes would still evaluate
// this normalization. The link is a handle and does not own the input item.
void InputNormalizationItemViewModel::FollowInputValue(InputItemViewModel* input) {
    inputValueChanged_.Reset();
    inputViewModel_ = input;
    if (input != nullptr) {
        inputValueChanged_ = input->ValueChanged().Subscribe([this] { OnInputValueChanged(); });
    }
}

InputItemViewModel* InputNormalizationItemViewModel::FindInput(std::string_view name) const {
    const CognaraViewModel* root = GetRootViewModel();
    return root != nullptr ? root->GetInputListViewModel().GetItemByName(name) : nullptr;
}

void InputNormalizationItemViewModel::OnInputRemoved(InputItemViewModel* input) {
    // Unlinking evaluates and may destroy this item, hence the check before InputRemoved is
    // raised. For the linked input, InputChanged therefore comes before InputRemoved.
    const Platform::Handle<InputNormalizationItemViewModel> self(this);
    if (input != nullptr && input == inputViewModel_.Get()) {
        SetInputName(std::string());
    }
    if (self) {
        inputRemoved_.Raise(input);
    }
}

void InputNormalizationItemViewModel::OnInputNameChanged(InputItemViewModel* input,
                                                         const std::string& oldName,
                                                         const std::string& newName) {
    // Other inputs' renames do not concern the name stored in this model.
    if (input == nullptr || input != inputViewModel_.Get()) {
        return;
    }
    const Platform::Handle<InputNormalizationItemViewModel> self(this);
    // For example, "Health" becomes "Vigor": the model stores "Vigor", and when the lookup finds
    // the same item again, SetInputViewModel returns at once. A plain rename thus raises
    // InputNameChanged but neither evaluates nor raises InputChanged.
    SetInputName(newName);
    if (self) {
        inputNameChanged_.Raise(input, oldName, newName);
    }
}

void InputNormalizationItemViewModel::OnInputValueChanged() {
    const Platform::Handle<InputNormalizationItemViewModel> self(this);
    // In runtime mode this returns at once, but "RawInput" is still notified below, so the shown
    // raw value keeps following the input.
    EvaluateInputNormalization();
    if (self) {
        Notify("RawInput");
    }
}

InputNormalizationListViewModel::ItemModelPtr
InputNormalizationListViewModel::CreateModel(const Platform::Type* runtimeType) {
    const CognaraViewModel* root = GetRootViewModel();
    // Without a root or an intelligence there is no blackboard or input container to bind to, so
    // no model is made.
    if (root == nullptr || !root->GetModel()) {
        return nullptr;
    }
    const std::shared_ptr<CognaraModel>& intelligence = root->GetModel();
    // A class that is no normalization leaves the model unbound: no item is made for it.
    auto model = GenericModelFactory::CreateWithId<InputNormalizationModel>(
        runtimeType, intelligence->GetRuntime()->GetBlackboard());
    if (!model->IsInitialized()) {
        return nullptr;
    }
    // The model gets the address of the intelligence's own container and does not own it. It is
    // set only after the type was accepted.
    model->SetInputContainer(&intelligence->GetInputs());
    return model;
}

} // namespace Vantorel::Cognara::UI
