/*
 * Mirrors a decision's considerations as rows of one decision maker. A row takes its name,
 * normalization and input from the Consideration tab's item, found by name through the root, and
 * its status from a record view model that it owns. OnInit links the row to both, and OnItemAdded
 * connects the record to the owning decision row, whose passes then refresh it; OnDeinit and
 * OnItemRemoved undo these steps. The list reads its models from the decision and adds or drops
 * rows as the Decision tab's list does.
 */
#include "vantorel/editor/intelligence/ConsiderationViewModelsIntelligenceTab.h"

#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/editor/intelligence/ConsiderationContextViewModel.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/root/CognaraViewModel.h"

#include <algorithm>

namespace Vantorel::Cognara::UI {

// The record's view model is created once and lives as long as the row, so the other methods use
// it without a null check and it survives a Deinit followed by a new Init.
ConsiderationItemViewModelIntelligenceTab::ConsiderationItemViewModelIntelligenceTab()
    : contextViewModel_(std::make_unique<ConsiderationContextViewModel>()) {
}

// Defined here because the header only forward-declares ConsiderationContextViewModel, and the
// unique_ptr needs the complete type to delete it.
ConsiderationItemViewModelIntelligenceTab::~ConsiderationItemViewModelIntelligenceTab() = default;

const std::string& ConsiderationItemViewModelIntelligenceTab::GetName() const {
    if (const ConsiderationItemViewModel* consideration = considerationViewModel_.Get()) {
        return consideration->GetName();
    }
    return NamedStatusRowViewModel::GetName();
}

void ConsiderationItemViewModelIntelligenceTab::SetName(const std::string& name) {
    // Without the Consideration tab's item the new name is dropped; the model is not renamed
    // directly.
    if (ConsiderationItemViewModel* consideration = considerationViewModel_.Get()) {
        consideration->SetName(name);
    }
}

std::string ConsiderationItemViewModelIntelligenceTab::GetInputName() const {
    const ConsiderationItemViewModel* consideration = considerationViewModel_.Get();
    return consideration != nullptr ? consideration->GetInputName() : std::string("None");
}

std::string ConsiderationItemViewModelIntelligenceTab::GetInputNormalizationName() const {
    const ConsiderationItemViewModel* consideration = considerationViewModel_.Get();
    return consideration != nullptr ? consideration->GetInputNormalizationName() : std::string("None");
}

const Platform::Type* ConsiderationItemViewModelIntelligenceTab::GetInputValueType() const {
    const ModelPtr& model = GetModel();
    // Asked of the model, so the type is known even when no Consideration tab item was found.
    return model ? model->GetInputValueType() : nullptr;
}

InputNormalizationItemViewModel*
ConsiderationItemViewModelIntelligenceTab::GetInputNormalizationViewModel() const {
    const ConsiderationItemViewModel* consideration = considerationViewModel_.Get();
    return consideration != nullptr ? consideration->GetInputNormalizationViewModel() : nullptr;
}

InputItemViewModel* ConsiderationItemViewModelIntelligenceTab::GetInput() const {
    const InputNormalizationItemViewModel* normalization = GetInputNormalizationViewModel();
    return normalization != nullptr ? normalization->GetInputViewModel() : nullptr;
}

// ConsiderationStatus and Status share their numbers: Start 0, Executed 2 (Success), Discarded 4 (Aborted).
Status ConsiderationItemViewModelIntelligenceTab::GetCurrentStatus() const {
    return static_cast<Status>(static_cast<std::int32_t>(contextViewModel_->GetCurrentStatus()));
}

Platform::Value ConsiderationItemViewModelIntelligenceTab::GetProperty(std::string_view name) const {
    // An empty value counts as not served, so an own property that is empty is also looked up in
    // the Consideration tab's item.
    if (Platform::Value served = NamedStatusRowViewModel::GetProperty(name); !served.IsEmpty()) {
        return served;
    }
    // What else the Consideration tab's item notifies is read where it is.
    const ConsiderationItemViewModel* consideration = considerationViewModel_.Get();
    return consideration != nullptr ? consideration->GetProperty(name) : Platform::Value();
}

ItemPropertyTable ConsiderationItemViewModelIntelligenceTab::GetOwnProperties() const {
    using Self = ConsiderationItemViewModelIntelligenceTab;
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetInputName>("InputName"),
        ServeProperty<&Self::GetInputNormalizationName>("InputNormalizationName"),
    };
    return properties;
}

void ConsiderationItemViewModelIntelligenceTab::OnInit(const ModelPtr& model) {
    // The root must be set before Init: the item is looked up only here. Without a root or a match
    // the row shows the model's own name and passes no events on.
    const CognaraViewModel* root = GetRootViewModel();
    ConsiderationItemViewModel* consideration =
        root != nullptr ? root->GetConsiderationListViewModel().GetItemByName(model->GetName()) : nullptr;
    considerationViewModel_ = consideration;
    if (consideration != nullptr) {
        // Raised again as this row's own event, so listeners depend on the row alone and need not
        // subscribe anew when the item behind it changes.
        considerationInputChanged_ = consideration->InputChanged().Subscribe(
            [this](InputItemViewModel* input) { inputChanged_.Raise(input); });
        considerationNormalizationChanged_ = consideration->InputNormalizationChanged().Subscribe(
            [this](InputNormalizationItemViewModel* normalization) {
                inputNormalizationChanged_.Raise(normalization);
            });
        // Works together with GetProperty: a property name forwarded from here but not served by
        // the row is read from the same item there.
        considerationPropertyChanged_ = ForwardPropertyChanges(*consideration);
    }
    contextViewModel_->SetConsiderationViewModel(consideration);
    contextViewModel_->Init(model);
    // Subscribed after the record's Init, so a status notified during Init does not come out as
    // StatusChanged. Later the record is replaced before it notifies, so GetCurrentStatus already
    // returns the new status.
    contextPropertyChanged_ = contextViewModel_->PropertyChanged().Subscribe(
        [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
            if (args.propertyName == "CurrentStatus") {
                RaiseStatusChanged(GetCurrentStatus());
            }
        });
}

void ConsiderationItemViewModelIntelligenceTab::OnDeinit() {
    // Subscriptions go first: what the record notifies while it is detached and deinitialized
    // below no longer reaches this row's listeners.
    considerationInputChanged_.Reset();
    considerationNormalizationChanged_.Reset();
    considerationPropertyChanged_.Reset();
    considerationViewModel_.Reset();
    contextPropertyChanged_.Reset();
    contextViewModel_->SetConsiderationViewModel(nullptr);
    contextViewModel_->Deinit();
}

void ConsiderationItemViewModelIntelligenceTab::OnModelChanged(const ModelPtr& newModel) {
    // The record is cleared by this and notifies its status, which the row raises as StatusChanged
    // while it is initialized.
    contextViewModel_->SetModel(newModel);
}

// The record's view model reads the mode (what a discarded consideration shows) through the root.
void ConsiderationItemViewModelIntelligenceTab::OnRootViewModelChanged(CognaraViewModel* root) {
    contextViewModel_->SetRootViewModel(root);
}

void ConsiderationItemViewModelIntelligenceTab::OnItemAdded() {
    const ConsiderationListViewModelIntelligenceTab* list = GetListViewModel();
    DecisionItemViewModelIntelligenceTab* decision = list != nullptr ? list->GetDecisionViewModel() : nullptr;
    decisionViewModel_ = decision;
    // The decision row's pass result holds the records of all its considerations; this row's
    // record picks its own from them after each pass.
    contextViewModel_->SetDecisionContextViewModel(decision != nullptr ? decision->GetContextViewModel()
                                                                       : nullptr);
}

void ConsiderationItemViewModelIntelligenceTab::OnItemRemoved() {
    decisionViewModel_.Reset();
    contextViewModel_->SetDecisionContextViewModel(nullptr);
}

ConsiderationListViewModel* ConsiderationListViewModelIntelligenceTab::GetListViewModel() const {
    // This is the root's list of considerations, not the mirrored source, which
    // GetListViewModelDecisionTab returns.
    CognaraViewModel* root = GetRootViewModel();
    return root != nullptr ? &root->GetConsiderationListViewModel() : nullptr;
}

const std::vector<ConsiderationListViewModelIntelligenceTab::ItemModelPtr>&
ConsiderationListViewModelIntelligenceTab::GetItemModels() const {
    // The method returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<ItemModelPtr> none;
    const ModelPtr& model = GetModel();
    return model ? model->GetConsiderations() : none;
}

bool ConsiderationListViewModelIntelligenceTab::Contains(const std::string& name) const {
    const ModelPtr& model = GetModel();
    // The decision model answers, not the rows, so the result can be true before the row has been
    // mirrored.
    return model && model->HasConsideration(name);
}

bool ConsiderationListViewModelIntelligenceTab::TryRemoveModelWithoutRecord(const std::string& /*name*/,
                                                                            const ItemModelPtr& /*model*/) {
    // Refusing here keeps the decision's model out of reach of the mirror: a row leaves through
    // OnSourceItemRemoved, which takes no model away.
    return false;
}

// At the source's place: the mirror keeps the scoring order.
void ConsiderationListViewModelIntelligenceTab::OnSourceItemAdded(
    ConsiderationItemViewModelDecisionTab* item) {
    MirrorSourceItem(item);
}

// By the model first: a name may be changing while the reference goes.
void ConsiderationListViewModelIntelligenceTab::OnSourceItemRemoved(
    ConsiderationItemViewModelDecisionTab* item) {
    if (item == nullptr) {
        return;
    }
    ConsiderationItemViewModelIntelligenceTab* mirrored = GetItemByModel(item->GetModel().get());
    if (mirrored == nullptr) {
        // Reached when no row has the item's model, for example because the item has already lost
        // it.
        mirrored = GetItemByName(item->GetName());
    }
    // Takes out the row alone and leaves the model in the decision. The qualified name calls the
    // base's version directly, without virtual dispatch.
    NameListViewModel::TryRemoveItemWithoutModel(mirrored, true);
}

} // namespace Vantorel::Cognara::UI
