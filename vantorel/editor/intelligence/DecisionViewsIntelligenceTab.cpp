/*
 * Builds the pane that shows a decision maker's decisions and, beside it, the details of the
 * selected one. A container view feeds the same list view model to a list and to a creator that
 * adds references to existing decisions. Selecting a row opens it through the maker's sub view,
 * where the main view hands the target filters, actions and considerations to three nested
 * containers, and the sub view shows at most one of their detail panes at a time. View models and
 * the root view are passed down by hand from parent to child, so a new child has to be added to
 * each of those overrides. The creator also starts a decision pass when the maker's own rows
 * change.
 */
#include "vantorel/editor/intelligence/DecisionViewsIntelligenceTab.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/intelligence/DecisionMakerViews.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Editor::FrameworkEditorPrefs;
using Platform::Toolkit::BindingMode;

void DecisionNameItemViewIntelligenceTab::OnRegisterViewModelEvents(
    DecisionItemViewModelIntelligenceTab* viewModel) {
    WinnerStatusNameItemView::OnRegisterViewModelEvents(viewModel);
    if (const DecisionContextViewModel* context = viewModel->GetContextViewModel()) {
        // The event reports later changes only, so the present context is applied once by hand;
        // otherwise a freshly bound cell would lack its mark until the next pass.
        OnContextChanged(context->GetContext());
    }
    contextChanged_ = viewModel->ContextChanged().Subscribe(
        [this](const DecisionContext& context) { OnContextChanged(context); });
}

void DecisionNameItemViewIntelligenceTab::OnUnregisterViewModelEvents(
    DecisionItemViewModelIntelligenceTab* viewModel) {
    WinnerStatusNameItemView::OnUnregisterViewModelEvents(viewModel);
    contextChanged_.Reset();
}

// Marks the winner in edit mode only. In runtime mode the context's flag is ignored and the mark
// is left to the base.
void DecisionNameItemViewIntelligenceTab::OnContextChanged(const DecisionContext& context) {
    if (!IsRuntime()) {
        SetIsWinner(context.isWinner);
    }
}

DecisionListViewIntelligenceTab::DecisionListViewIntelligenceTab() {
    LoadStyleSheet(LoomworkResourcePaths::StatusListView);
}

std::unique_ptr<DecisionListViewIntelligenceTab::NameCell> DecisionListViewIntelligenceTab::MakeCellName() {
    return Common::UI::CreateView<DecisionNameItemViewIntelligenceTab>();
}

// The base binds the cell first, then the data source is pointed at the row's context view model,
// because the target belongs to this maker's context and not to the decision as such. An index
// without an item leaves the cell as the base bound it.
void DecisionListViewIntelligenceTab::BindCellTarget(Platform::Toolkit::Element& element,
                                                     std::int32_t index) {
    MainTargetScoreListView::BindCellTarget(element, index);
    if (DecisionItemViewModelIntelligenceTab* item = GetItemAt(index)) {
        element.SetDataSource(item->GetContextViewModel());
    }
}

// Same as the target cell: the score is read from the context view model, so two makers that
// reference one decision can show different scores.
void DecisionListViewIntelligenceTab::BindCellScore(Platform::Toolkit::Element& element, std::int32_t index) {
    MainTargetScoreListView::BindCellScore(element, index);
    if (DecisionItemViewModelIntelligenceTab* item = GetItemAt(index)) {
        element.SetDataSource(item->GetContextViewModel());
    }
}

// The passed items are not used; the typed selected item is read from the list instead. The helper
// receives both the show and the hide method of the maker's sub view, so one call covers a
// selection and an empty one.
void DecisionListViewIntelligenceTab::OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {
    ShowSelectedDetail(GetSubView(), GetSelectedItem(), &DecisionMakerSubView::ShowDecisionView,
                       &DecisionMakerSubView::HideDecisionView);
}

DecisionItemCreatorViewIntelligenceTab::DecisionItemCreatorViewIntelligenceTab()
    : BaseItemCreatorView(std::string(LoomworkResourcePaths::ItemReferenceCreatorView)) {
    // The button adds a reference to a decision that exists already, hence the different caption.
    createButtonText_ = "Add";
}

// One entry shared by every creator view, given to the choice field as its "create new" choice. It
// stands for no decision of the list; the model checks in validation and creation keep an entry
// without a model from being added.
DecisionItemViewModel* DecisionItemCreatorViewIntelligenceTab::GetCreateNewDecision() {
    static DecisionItemViewModel createNewDecision;
    return &createNewDecision;
}

// Builds the choice field in code once the asset is loaded. Until then decisionField_ is null,
// which is why the other methods test it before use.
void DecisionItemCreatorViewIntelligenceTab::OnLoadVisualAssetSuccess() {
    BaseItemCreatorView::OnLoadVisualAssetSuccess();
    ItemChoiceKeys<DecisionItemViewModel> keys;
    // A decision without a model gets an empty category.
    keys.category = [](const DecisionItemViewModel& decision) {
        return decision.GetModel() ? decision.GetModel()->GetCategory() : std::string();
    };
    auto field = std::make_unique<ItemChoiceField<DecisionItemViewModel>>("Name", std::move(keys),
                                                                          GetCreateNewDecision());
    // Choosing the "create new" entry leads to the Decision tab, where decisions are made. The
    // button is validated again afterwards, since that choice is nothing that can be added here.
    createNewChosen_ = field->CreateNewChosen().Subscribe([this] {
        if (CognaraView* root = GetRootView()) {
            root->SelectDecisionTab();
        }
        ValidateCreateButtonByName();
    });
    choiceChanged_ = field->ChoiceChanged().Subscribe(
        [this](DecisionItemViewModel*, DecisionItemViewModel*) { ValidateCreateButtonByName(); });
    // If the asset has no such container, the field is added to this view itself. The element it
    // is added to takes ownership, and the handle only refers to it. The subscriptions made above
    // stay valid, because moving the unique_ptr doesn't move the field.
    Platform::Toolkit::Element* container = Query("ItemPopupFieldContainer");
    decisionField_ = &(container != nullptr ? *container : static_cast<Platform::Toolkit::Element&>(*this))
                          .Add(std::move(field));
}

// A name is accepted in edit mode only, and only while this maker doesn't reference it yet. With
// "Flee" already in the list, choosing "Flee" again leaves the button disabled.
bool DecisionItemCreatorViewIntelligenceTab::ValidateName(const std::string& name) const {
    const DecisionListViewModelIntelligenceTab* list = GetViewModel();
    return !IsRuntime() && !name.empty() && list != nullptr && !list->Contains(name);
}

// Runs after whatever can change the answer: a new choice, a refreshed view, or a row added to or
// removed from this maker. Without a field, a choice or a model the button is disabled.
void DecisionItemCreatorViewIntelligenceTab::ValidateCreateButtonByName() {
    const ItemChoiceField<DecisionItemViewModel>* field = decisionField_.Get();
    const DecisionItemViewModel* chosen = field != nullptr ? field->GetChosen() : nullptr;
    const bool valid = chosen != nullptr && chosen->GetModel() && ValidateName(chosen->GetModel()->GetName());
    SetCreateButtonEnabled(valid);
}

void DecisionItemCreatorViewIntelligenceTab::OnRefreshView(DecisionListViewModelIntelligenceTab* viewModel) {
    BaseItemCreatorView::OnRefreshView(viewModel);
    UpdateDecisionFieldChoices(viewModel->GetDecisionListViewModel());
    // The refill clears the choice without notifying, so no ChoiceChanged handler updates the
    // button and it has to be done here.
    ValidateCreateButtonByName();
}

void DecisionItemCreatorViewIntelligenceTab::UpdateDecisionFieldChoices(
    const DecisionListViewModel* decisions) {
    ItemChoiceField<DecisionItemViewModel>* field = decisionField_.Get();
    if (decisions == nullptr || field == nullptr) {
        return;
    }
    // The old choice is dropped before the entries are replaced, so the field doesn't keep a
    // decision that the new entries may lack.
    field->SetChosenWithoutNotify(nullptr);
    field->Refill(decisions->GetItems(), false);
}

// Adds the chosen decision's model to the maker's list. The result isn't needed here: a successful
// add raises ItemAdded, and OnOwnItemsChanged then updates the button and asks for the pass.
void DecisionItemCreatorViewIntelligenceTab::CreateNewItem() {
    const ItemChoiceField<DecisionItemViewModel>* field = decisionField_.Get();
    DecisionListViewModelIntelligenceTab* list = GetViewModel();
    const DecisionItemViewModel* chosen = field != nullptr ? field->GetChosen() : nullptr;
    if (list != nullptr && chosen != nullptr && chosen->GetModel()) {
        DecisionItemViewModelIntelligenceTab* added = nullptr;
        list->TryCreateItem(chosen->GetModel(), added);
    }
}

// Runs for each row this maker gains or loses. The button is updated in either case, since
// removing a row makes its name available again.
void DecisionItemCreatorViewIntelligenceTab::OnOwnItemsChanged() {
    ValidateCreateButtonByName();
    // A row that follows the Decision tab's removal leaves the pass to the Decision tab.
    const DecisionListViewModelIntelligenceTab* list = GetViewModel();
    CognaraViewModel* root = list != nullptr ? list->GetRootViewModel() : nullptr;
    // A non-null root implies a non-null list, so the list can be dereferenced in the second test.
    if (root != nullptr && !list->IsFollowingDecisionRemoval()) {
        root->MakeDecision();
    }
}

// Takes a decision that left the Decision tab out of the offered choices. The list raises this
// event after its own row is gone, so the maker no longer contains the name by now.
void DecisionItemCreatorViewIntelligenceTab::OnDecisionRemoved(DecisionItemViewModel* decision) {
    ItemChoiceField<DecisionItemViewModel>* field = decisionField_.Get();
    if (field == nullptr || decision == nullptr) {
        return;
    }
    const bool offered = field->RemoveChoice(decision);
    const DecisionItemViewModel* chosen = field->GetChosen();
    // The choice is compared by name and cleared only if the field did offer the decision.
    // SetChosen is used rather than the variant without notification, so that the button can
    // follow through ChoiceChanged.
    if (offered && chosen != nullptr && chosen->GetName() == decision->GetName()) {
        field->SetChosen(nullptr);
    }
}

// Two sources are followed: the maker's own rows, which decide the button and the pass, and the
// Decision tab's decisions, which decide what the field offers.
void DecisionItemCreatorViewIntelligenceTab::OnRegisterViewModelEvents(
    DecisionListViewModelIntelligenceTab* viewModel) {
    BaseItemCreatorView::OnRegisterViewModelEvents(viewModel);
    itemAdded_ = viewModel->ItemAdded().Subscribe(
        [this](DecisionItemViewModelIntelligenceTab*) { OnOwnItemsChanged(); });
    itemRemoved_ = viewModel->ItemRemoved().Subscribe(
        [this](DecisionItemViewModelIntelligenceTab*) { OnOwnItemsChanged(); });
    decisionAdded_ = viewModel->DecisionAdded().Subscribe([this](DecisionItemViewModel* decision) {
        if (ItemChoiceField<DecisionItemViewModel>* field = decisionField_.Get()) {
            // Inserting before the "create new" entry keeps that entry last.
            field->InsertBeforeSentinel(decision);
        }
    });
    decisionRemoved_ = viewModel->DecisionRemoved().Subscribe(
        [this](DecisionItemViewModel* decision) { OnDecisionRemoved(decision); });
    decisionNameChanged_ = viewModel->DecisionNameChanged().Subscribe(
        [this](DecisionItemViewModel* decision, const std::string&, const std::string&) {
            ItemChoiceField<DecisionItemViewModel>* field = decisionField_.Get();
            // Only the chosen decision's name is on display in the closed field, so a rename of
            // another one needs no redraw here.
            if (field != nullptr && decision != nullptr && field->GetChosen() == decision) {
                field->ShowAgain();
            }
        });
}

void DecisionItemCreatorViewIntelligenceTab::OnUnregisterViewModelEvents(
    DecisionListViewModelIntelligenceTab* viewModel) {
    itemAdded_.Reset();
    itemRemoved_.Reset();
    decisionAdded_.Reset();
    decisionRemoved_.Reset();
    decisionNameChanged_.Reset();
    BaseItemCreatorView::OnUnregisterViewModelEvents(viewModel);
}

// Builds the foldout from top to bottom: toggle, list, creator. The parent elements own the
// children; the members are handles that become null if a child is destroyed.
DecisionContainerViewIntelligenceTab::DecisionContainerViewIntelligenceTab() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Decisions"));
    auto& body = foldout.Add(std::make_unique<Platform::Toolkit::Element>());
    auto& toggle = body.Add(CreateReorderableToggle());
    reorderableToggle_ = &toggle;
    reorderableChanged_ =
        toggle.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
            // The list is looked up when the toggle changes, because it doesn't exist yet when
            // this handler is subscribed.
            if (DecisionListViewIntelligenceTab* list = listView_.Get()) {
                list->SetReorderable(change.newValue);
            }
        });
    auto& list = body.Add(Common::UI::CreateView<DecisionListViewIntelligenceTab>());
    list.GetStyle().marginTop = 5.0f;
    listView_ = &list;
    auto& creator = body.Add(Common::UI::CreateView<DecisionItemCreatorViewIntelligenceTab>());
    creator.GetStyle().marginTop = 10.0f;
    creatorView_ = &creator;
}

// The list needs the sub view to show its selection in, so this has to run before a selected row
// can open its pane.
void DecisionContainerViewIntelligenceTab::InitSubView(DecisionMakerSubView* subView) {
    subView_ = subView;
    if (DecisionListViewIntelligenceTab* list = listView_.Get()) {
        list->InitSubView(subView);
    }
}

// List and creator get the same list view model, so a row added through the creator appears in the
// list. A null view model is passed on, which detaches both from the previous maker.
void DecisionContainerViewIntelligenceTab::OnUpdateView(DecisionMakerItemViewModel* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    DecisionListViewModelIntelligenceTab* decisions =
        viewModel != nullptr ? viewModel->GetDecisionListViewModel() : nullptr;
    if (DecisionListViewIntelligenceTab* list = listView_.Get()) {
        list->UpdateView(decisions);
    }
    if (DecisionItemCreatorViewIntelligenceTab* creator = creatorView_.Get()) {
        creator->UpdateView(decisions);
    }
}

void DecisionContainerViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (DecisionListViewIntelligenceTab* list = listView_.Get()) {
        list->SetRootView(rootView);
    }
    if (DecisionItemCreatorViewIntelligenceTab* creator = creatorView_.Get()) {
        creator->SetRootView(rootView);
    }
}

DecisionMainViewIntelligenceTab::DecisionMainViewIntelligenceTab()
    : NameMainView(std::string(LoomworkResourcePaths::DecisionMainViewIntelligenceTab)) {
}

// The nested containers come from the loaded asset, so their handles are null before this point.
// Any part the asset lacks stays null and is skipped by the methods below.
void DecisionMainViewIntelligenceTab::OnLoadVisualAssetSuccess() {
    NameMainView::OnLoadVisualAssetSuccess();
    if (auto* field = Query<Platform::Toolkit::FloatField>("WeightField")) {
        weightField_ = field;
        // The weight is only displayed here; changing it is left to the Decision tab, which the
        // edit button opens.
        field->SetEnabled(false);
    }
    if (auto* button = Query<Platform::Toolkit::Button>("EditButton")) {
        editButton_ = button;
        editClicked_ = button->Clicked().Subscribe([this] { SwitchToEditView(); });
    }
    targetFilterContainerView_ = Query<TargetFilterContainerViewIntelligenceTab>();
    actionContainerView_ = Query<ActionContainerViewIntelligenceTab>();
    considerationContainerView_ = Query<ConsiderationContainerViewIntelligenceTab>();
}

// All three containers share one sub view, which is what lets a selection in one of them replace
// the pane opened by another.
void DecisionMainViewIntelligenceTab::OnInitSubView(DecisionSubViewIntelligenceTab* subView) {
    NameMainView::OnInitSubView(subView);
    if (TargetFilterContainerViewIntelligenceTab* container = targetFilterContainerView_.Get()) {
        container->InitSubView(subView);
    }
    if (ActionContainerViewIntelligenceTab* container = actionContainerView_.Get()) {
        container->InitSubView(subView);
    }
    if (ConsiderationContainerViewIntelligenceTab* container = considerationContainerView_.Get()) {
        container->InitSubView(subView);
    }
}

// Each container wants a different source: target filters take the Decision tab's own item,
// actions take this row, and considerations take the row's mirrored list. A null row gives all
// three null.
void DecisionMainViewIntelligenceTab::OnUpdateView(DecisionItemViewModelIntelligenceTab* viewModel) {
    NameMainView::OnUpdateView(viewModel);
    if (TargetFilterContainerViewIntelligenceTab* container = targetFilterContainerView_.Get()) {
        container->UpdateView(viewModel != nullptr ? viewModel->GetDecisionViewModel() : nullptr);
    }
    if (ActionContainerViewIntelligenceTab* container = actionContainerView_.Get()) {
        container->UpdateView(viewModel);
    }
    if (ConsiderationContainerViewIntelligenceTab* container = considerationContainerView_.Get()) {
        container->UpdateView(viewModel != nullptr ? viewModel->GetConsiderationListViewModel() : nullptr);
    }
}

void DecisionMainViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    NameMainView::OnRootViewChanged(rootView);
    if (TargetFilterContainerViewIntelligenceTab* container = targetFilterContainerView_.Get()) {
        container->SetRootView(rootView);
    }
    if (ActionContainerViewIntelligenceTab* container = actionContainerView_.Get()) {
        container->SetRootView(rootView);
    }
    if (ConsiderationContainerViewIntelligenceTab* container = considerationContainerView_.Get()) {
        container->SetRootView(rootView);
    }
}

void DecisionMainViewIntelligenceTab::OnRefreshView(DecisionItemViewModelIntelligenceTab* viewModel) {
    NameMainView::OnRefreshView(viewModel);
    if (Platform::Toolkit::FloatField* field = weightField_.Get()) {
        // The binding runs one way, from the view model's Weight to the field, in keeping with the
        // disabled field.
        ElementExtension::SetDataBinding(*field, "value", "Weight", BindingMode::ToTarget);
    }
}

void DecisionMainViewIntelligenceTab::OnResetView() {
    NameMainView::OnResetView();
    if (Platform::Toolkit::FloatField* field = weightField_.Get()) {
        // Undoes the binding made in OnRefreshView, so the field no longer follows the view model
        // it was bound to.
        field->ClearBindings();
    }
}

// Opens the decision on the Decision tab by its index in that tab's list, not by its row here: a
// decision in this maker's first row may be the fifth there, and then index 4 is passed. Without a
// counterpart nothing happens.
void DecisionMainViewIntelligenceTab::SwitchToEditView() {
    CognaraView* root = GetRootView();
    const DecisionItemViewModelIntelligenceTab* viewModel = GetViewModel();
    const DecisionItemViewModel* decision =
        viewModel != nullptr ? viewModel->GetDecisionViewModel() : nullptr;
    if (root != nullptr && decision != nullptr) {
        root->SelectDecisionTab(decision->GetIndex());
    }
}

// All three panes are created up front and hidden, and later only shown or hidden. The action pane
// is also disabled, so an action can be looked at here but not edited.
DecisionSubViewIntelligenceTab::DecisionSubViewIntelligenceTab() {
    auto targetFilterView = Common::UI::CreateView<TargetFilterViewDecisionTab>();
    targetFilterView->Show(false);
    targetFilterView_ = &Add(std::move(targetFilterView));
    auto actionView = Common::UI::CreateView<ActionView>();
    actionView->Show(false);
    actionView->SetEnabled(false);
    actionView_ = &Add(std::move(actionView));
    auto considerationView = Common::UI::CreateView<ConsiderationViewIntelligenceTab>();
    considerationView->Show(false);
    considerationView_ = &Add(std::move(considerationView));
}

void DecisionSubViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMember::OnRootViewChanged(rootView);
    if (TargetFilterViewDecisionTab* view = targetFilterView_.Get()) {
        view->SetRootView(rootView);
    }
    if (ActionView* view = actionView_.Get()) {
        view->SetRootView(rootView);
    }
    if (ConsiderationViewIntelligenceTab* view = considerationView_.Get()) {
        view->SetRootView(rootView);
    }
}

// Hides the other panes before one is shown. The pointers are cast to the common interface so that
// they can share a loop and be compared with the pane to keep; a null argument hides all of them.
void DecisionSubViewIntelligenceTab::HideAllExcept(const Common::IView* shown) {
    for (Common::IView* view : {static_cast<Common::IView*>(targetFilterView_.Get()),
                                static_cast<Common::IView*>(actionView_.Get()),
                                static_cast<Common::IView*>(considerationView_.Get())}) {
        if (view != nullptr && view != shown) {
            view->Show(false);
        }
    }
}

// The other panes are hidden first, then this one is given its view model, so two details are
// never left showing together.
void DecisionSubViewIntelligenceTab::ShowTargetFilterView(TargetFilterItemViewModelDecisionTab* viewModel) {
    TargetFilterViewDecisionTab* view = targetFilterView_.Get();
    HideAllExcept(view);
    ShowDetail(view, viewModel);
}

// Hides its own pane only. A list that loses its selection therefore doesn't close a pane that
// another list has opened.
void DecisionSubViewIntelligenceTab::HideTargetFilterView() {
    HideDetail(targetFilterView_.Get());
}

// Takes the mirrored action item of the Intelligence tab, although the pane itself is the general
// ActionView.
void DecisionSubViewIntelligenceTab::ShowActionEditorView(ActionItemViewModelIntelligenceTab* viewModel) {
    ActionView* view = actionView_.Get();
    HideAllExcept(view);
    ShowDetail(view, viewModel);
}

void DecisionSubViewIntelligenceTab::HideActionEditorView() {
    HideDetail(actionView_.Get());
}

void DecisionSubViewIntelligenceTab::ShowConsiderationView(
    ConsiderationItemViewModelIntelligenceTab* viewModel) {
    ConsiderationViewIntelligenceTab* view = considerationView_.Get();
    HideAllExcept(view);
    ShowDetail(view, viewModel);
}

void DecisionSubViewIntelligenceTab::HideConsiderationView() {
    HideDetail(considerationView_.Get());
}

// The stored width is read once, at construction. A split view that already exists doesn't take up
// a width stored later by another.
DecisionSplitViewIntelligenceTab::DecisionSplitViewIntelligenceTab() {
    SetFixedPaneInitialDimension(FrameworkEditorPrefs::GetDecisionSplitView_FixedPaneWidth());
}

void DecisionSplitViewIntelligenceTab::FixedPane_OnGeometryChanged(
    const Platform::Toolkit::GeometryChangedEvent& event) {
    const CognaraView* rootView = GetRootView();
    // Widths are stored only while the Intelligence tab is active, so a layout change on a hidden
    // tab can't overwrite the width last seen there. Dragging the pane to 320 stores 320, and the
    // next split view opens at that width.
    if (rootView != nullptr && rootView->IsIntelligenceTabActive()) {
        FrameworkEditorPrefs::SetDecisionSplitView_FixedPaneWidth(event.newRect.width);
    }
}

} // namespace Vantorel::Cognara::UI
