/*
 * Mirrors, for one decision maker, the decisions it references: each row reads its values from the
 * decision's model and passes on property changes from the Decision tab's item of the same name.
 * The list subscribes to the root's decision list, so additions, removals and renames made there
 * reach the maker's model and then the list's own listeners. Live status and repeat count go
 * through one test, IsMatchContext, which keeps a row at its default values while the decision
 * runs for another maker. A row looks up its counterpart only in OnInit, so the root has to be set
 * before Init.
 */
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"

#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/intelligence/ActionViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/ConsiderationViewModelsIntelligenceTab.h"
#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

// The three child view models are created once and kept until the row is destroyed. Init and
// Deinit only connect and disconnect them, so a row can be initialised again without new children.
DecisionItemViewModelIntelligenceTab::DecisionItemViewModelIntelligenceTab()
    : contextViewModel_(std::make_unique<DecisionContextViewModel>())
    , actionListViewModel_(std::make_unique<ActionListViewModelIntelligenceTab>())
    , considerationListViewModel_(std::make_unique<ConsiderationListViewModelIntelligenceTab>()) {
}

// Target filters have no mirror of their own here: the caller gets the Decision tab's list itself,
// so a change made through it is a change to that tab's item.
TargetFilterListViewModelDecisionTab*
DecisionItemViewModelIntelligenceTab::GetTargetFilterListViewModel() const {
    DecisionItemViewModel* decision = decisionViewModel_.Get();
    return decision != nullptr ? &decision->GetTargetFilterListViewModel() : nullptr;
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
DecisionItemViewModelIntelligenceTab::~DecisionItemViewModelIntelligenceTab() = default;

void DecisionItemViewModelIntelligenceTab::SetName(const std::string& name) {
    if (const ModelPtr& model = GetModel()) {
        model->SetName(name);
    }
}

float DecisionItemViewModelIntelligenceTab::GetWeight() const {
    return GetModel() ? GetModel()->GetWeight() : 0.0f;
}

void DecisionItemViewModelIntelligenceTab::SetWeight(float weight) {
    if (const ModelPtr& model = GetModel()) {
        model->SetWeight(weight);
    }
}

bool DecisionItemViewModelIntelligenceTab::HasNoTarget() const {
    return GetModel() && GetModel()->HasNoTarget();
}

bool DecisionItemViewModelIntelligenceTab::GetKeepRunningUntilFinished() const {
    return GetModel() && GetModel()->GetKeepRunningUntilFinished();
}

std::int32_t DecisionItemViewModelIntelligenceTab::GetMaxRepeatCount() const {
    return GetModel() ? GetModel()->GetMaxRepeatCount() : 0;
}

ActionExecutionMode DecisionItemViewModelIntelligenceTab::GetActionExecutionMode() const {
    return GetModel() ? GetModel()->GetActionExecutionMode() : ActionExecutionMode::Sequence;
}

// The match test already includes the check for a model, so the model can be dereferenced on the
// true branch.
std::int32_t DecisionItemViewModelIntelligenceTab::GetCurrentRepeatCount() const {
    return IsMatchContext() ? GetModel()->GetRuntime()->GetTask().GetCurrentRepeatCount() : 0;
}

Status DecisionItemViewModelIntelligenceTab::GetCurrentStatus() const {
    return IsMatchContext() ? GetModel()->GetRuntime()->GetCurrentStatus() : Status::Start;
}

// The one gate for live data. The getters and both runtime subscriptions use it, so a view that
// reads a value and a view that waits for an event come to the same answer.
bool DecisionItemViewModelIntelligenceTab::IsMatchContext() const {
    return GetModel() && contextViewModel_ && contextViewModel_->IsMatchContext();
}

// Entries with one accessor are read-only; Weight alone also names a setter. The array is static,
// so one copy serves all rows and outlives the call.
ItemPropertyTable DecisionItemViewModelIntelligenceTab::GetOwnProperties() const {
    using Self = DecisionItemViewModelIntelligenceTab;
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetWeight, &Self::SetWeight>("Weight"),
        ServeProperty<&Self::HasNoTarget>("HasNoTarget"),
        ServeProperty<&Self::GetKeepRunningUntilFinished>("KeepRunningUntilFinished"),
        ServeProperty<&Self::GetMaxRepeatCount>("MaxRepeatCount"),
        ServeProperty<&Self::GetActionExecutionMode>("ActionExecutionMode"),
        ServeProperty<&Self::GetCurrentRepeatCount>("CurrentRepeatCount"),
    };
    return properties;
}

// Connects the row in dependency order: context first, then the Decision tab's item, then the two
// mirrors, each of which is told its source list before it is initialised.
void DecisionItemViewModelIntelligenceTab::OnInit(const ModelPtr& model) {
    contextViewModel_->Init(model);
    contextForwarding_ = contextViewModel_->ContextChanged().Subscribe(
        [this](const DecisionContext& context) { contextChanged_.Raise(context); });
    // The counterpart is found by name. Without a root, or with a name the root's list doesn't
    // hold, it stays null and both mirrors get a null source.
    const CognaraViewModel* root = GetRootViewModel();
    DecisionItemViewModel* decision =
        root != nullptr ? root->GetDecisionListViewModel().GetItemByName(model->GetName()) : nullptr;
    decisionViewModel_ = decision;
    if (decision != nullptr) {
        decisionPropertyChanged_ = ForwardPropertyChanges(*decision);
    }
    actionListViewModel_->SetListViewModel(decision != nullptr ? &decision->GetActionListViewModel()
                                                               : nullptr);
    actionListViewModel_->Init(model, this);
    considerationListViewModel_->SetListViewModelDecisionTab(
        decision != nullptr ? &decision->GetConsiderationListViewModel() : nullptr);
    considerationListViewModel_->Init(model, this);
}

void DecisionItemViewModelIntelligenceTab::OnDeinit() {
    // Forwarding stops before the context is taken down, so a change raised during that step
    // doesn't reach this row's listeners.
    contextForwarding_.Reset();
    contextViewModel_->Deinit();
    decisionPropertyChanged_.Reset();
    decisionViewModel_.Reset();
    // Each mirror is deinitialised while its source list is still set, and the source is cleared
    // afterwards.
    actionListViewModel_->Deinit();
    actionListViewModel_->SetListViewModel(nullptr);
    considerationListViewModel_->Deinit();
    considerationListViewModel_->SetListViewModelDecisionTab(nullptr);
}

// The children take the new model before the notifications go out, so a listener that reads them
// in response finds the new model there. The getters read the model directly, so a swap changes
// their values without a setter running and the properties have to be announced here.
void DecisionItemViewModelIntelligenceTab::OnModelChanged(const ModelPtr& newModel) {
    contextViewModel_->SetModel(newModel);
    actionListViewModel_->SetModel(newModel);
    considerationListViewModel_->SetModel(newModel);
    for (const char* property :
         {"Name", "ActionExecutionMode", "HasNoTarget", "KeepRunningUntilFinished", "MaxRepeatCount"}) {
        Notify(property);
    }
}

void DecisionItemViewModelIntelligenceTab::OnRegisterModelEvents(const ModelPtr& model) {
    // The running decision is followed in runtime mode only; in edit mode both subscriptions stay
    // empty.
    if (!IsRuntime()) {
        return;
    }
    const std::shared_ptr<Decision>& decision = model->GetRuntime();
    runtimeStatusChanged_ =
        decision->StatusChanged.Subscribe([this](Status status) { OnStatusChanged(status); });
    // The context is tested when the event arrives, not when subscribing, because the same
    // decision may run for this maker at one moment and for another at the next.
    runtimeRepeatCountChanged_ = decision->GetTask().CurrentRepeatCountChanged.Subscribe([this] {
        if (IsMatchContext()) {
            Notify("CurrentRepeatCount");
        }
    });
}

void DecisionItemViewModelIntelligenceTab::OnUnregisterModelEvents(const ModelPtr& /*model*/) {
    runtimeStatusChanged_.Reset();
    runtimeRepeatCountChanged_.Reset();
}

// Applies the same rule as GetCurrentStatus, so the raised status and a status read in the handler
// agree.
void DecisionItemViewModelIntelligenceTab::OnStatusChanged(Status status) {
    RaiseStatusChanged(IsMatchContext() ? status : Status::Start);
}

void DecisionItemViewModelIntelligenceTab::OnRootViewModelChanged(CognaraViewModel* root) {
    contextViewModel_->SetRootViewModel(root);
    actionListViewModel_->SetRootViewModel(root);
    considerationListViewModel_->SetRootViewModel(root);
}

// The row learns its maker from the list that holds it, then hands the maker's context to its own
// context view model. Out of a list, or in a list without a maker, both are null.
void DecisionItemViewModelIntelligenceTab::OnItemAdded() {
    const DecisionListViewModelIntelligenceTab* list = GetListViewModel();
    DecisionMakerItemViewModel* maker = list != nullptr ? list->GetDecisionMakerViewModel() : nullptr;
    decisionMakerViewModel_ = maker;
    contextViewModel_->SetDecisionMakerContextViewModel(maker != nullptr ? maker->GetContextViewModel()
                                                                         : nullptr);
}

void DecisionItemViewModelIntelligenceTab::OnItemRemoved() {
    decisionMakerViewModel_.Reset();
    contextViewModel_->SetDecisionMakerContextViewModel(nullptr);
}

void DecisionListViewModelIntelligenceTab::Init(std::shared_ptr<DecisionMakerModel> model,
                                                DecisionMakerItemViewModel* decisionMaker) {
    // Set before the model, so that a row added while the list initialises already finds the maker
    // in OnItemAdded.
    decisionMakerViewModel_ = decisionMaker;
    Init(std::move(model));
}

DecisionListViewModel* DecisionListViewModelIntelligenceTab::GetDecisionListViewModel() const {
    CognaraViewModel* root = GetRootViewModel();
    return root != nullptr ? &root->GetDecisionListViewModel() : nullptr;
}

const std::vector<DecisionListViewModelIntelligenceTab::ItemModelPtr>&
DecisionListViewModelIntelligenceTab::GetItemModels() const {
    // A static empty vector gives the returned reference something to refer to when there is no
    // model.
    static const std::vector<ItemModelPtr> none;
    const ModelPtr& model = GetModel();
    return model ? model->GetDecisions() : none;
}

bool DecisionListViewModelIntelligenceTab::Contains(const std::string& name) const {
    const ModelPtr& model = GetModel();
    return model && model->HasDecision(name);
}

void DecisionListViewModelIntelligenceTab::OnDeinit() {
    // The base goes first, so rows it takes down can still ask the list for its maker.
    NameListViewModel::OnDeinit();
    decisionMakerViewModel_.Reset();
}

void DecisionListViewModelIntelligenceTab::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    DecisionListViewModel& decisions = root->GetDecisionListViewModel();
    rootItemAdded_ = decisions.ItemAdded().Subscribe(
        [this](DecisionItemViewModel* decision) { decisionAdded_.Raise(decision); });
    // While the decision is still in the Decision tab's list, but in no maker's model any more: every
    // maker's row goes before any handler of the Decision tab's ItemRemoved runs a pass.
    rootItemRemoving_ = decisions.ItemRemoving().Subscribe(
        [this](DecisionItemViewModel* decision) { OnDecisionRemoved(decision); });
    rootItemNameChanged_ = decisions.ItemNameChanged().Subscribe(
        [this](DecisionItemViewModel* decision, const std::string& oldName, const std::string& newName) {
            OnDecisionNameChanged(decision, oldName, newName);
        });
}

void DecisionListViewModelIntelligenceTab::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    rootItemAdded_.Reset();
    rootItemRemoving_.Reset();
    rootItemNameChanged_.Reset();
}

// Removes this maker's row, then tells listeners. While the row goes, the flag is set, which makes
// the creator view skip its own pass.
void DecisionListViewModelIntelligenceTab::OnDecisionRemoved(DecisionItemViewModel* decision) {
    // The removed item's model still carries its name while the event is raised.
    const std::string name =
        decision != nullptr && decision->GetModel() ? decision->GetModel()->GetName() : std::string();
    // Handlers of the removal may destroy this list, so members are touched afterwards only if the
    // handle still resolves.
    Platform::Handle<DecisionListViewModelIntelligenceTab> self(this);
    followingDecisionRemoval_ = true;
    // The decision may have left the maker's runtime with its container already: the row goes all the same.
    if (!TryRemoveItem(name) && self) {
        TryRemoveItemWithoutModel(name);
    }
    if (self) {
        // The flag is cleared before the event is raised, so listeners of DecisionRemoved see the
        // list in its normal state.
        followingDecisionRemoval_ = false;
        decisionRemoved_.Raise(decision);
    }
}

// The event is raised even when this maker doesn't reference the decision, because the creator's
// choice field offers decisions from the whole Decision tab and has to show the new name too.
void DecisionListViewModelIntelligenceTab::OnDecisionNameChanged(DecisionItemViewModel* decision,
                                                                 const std::string& oldName,
                                                                 const std::string& newName) {
    if (const ModelPtr& model = GetModel()) {
        model->TryChangeDecisionName(oldName, newName);
    }
    decisionNameChanged_.Raise(decision, oldName, newName);
}

// The entry is keyed by the model's own name. It fails without a maker model or with a null model.
bool DecisionListViewModelIntelligenceTab::TryAddModelWithoutRecord(const ItemModelPtr& model,
                                                                    std::int32_t index) {
    const ModelPtr& maker = GetModel();
    return maker && model && maker->TryAddDecision(index, model->GetName(), model);
}

bool DecisionListViewModelIntelligenceTab::TryRemoveModelWithoutRecord(const ItemModelPtr& model) {
    const ModelPtr& maker = GetModel();
    return maker && model && maker->TryRemoveDecision(model->GetName(), model.get());
}

// Takes the name separately, so an entry can be removed under a name other than the model's
// current one, and a null model is passed on as a null pointer.
bool DecisionListViewModelIntelligenceTab::TryRemoveModelWithoutRecord(const std::string& name,
                                                                       const ItemModelPtr& model) {
    const ModelPtr& maker = GetModel();
    return maker && maker->TryRemoveDecision(name, model.get());
}

// Keeps the maker's order equal to the row order: dragging the third row to the top calls
// MoveDecision(2, 0).
void DecisionListViewModelIntelligenceTab::OnItemIndexChanged(std::int32_t sourceIndex,
                                                              std::int32_t destIndex) {
    if (const ModelPtr& maker = GetModel()) {
        maker->MoveDecision(sourceIndex, destIndex);
    }
}

} // namespace Vantorel::Cognara::UI
