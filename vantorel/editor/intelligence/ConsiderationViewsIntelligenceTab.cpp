/*
 * Builds the display of a decision's considerations for one decision maker: a list inside a
 * foldout, and a detail with normalization, input and response curve. Names bind to the row item,
 * while the values of the last pass bind to the item's record, set as the data source of the
 * single cell or field. Parents hand the view model and the root view down to the children they
 * created, which they hold as handles and check before use. Selecting a row drives the detail
 * through the sub view, hiding the detail clears the selection, and the edit button leads to the
 * Consideration tab.
 */
#include "vantorel/editor/intelligence/ConsiderationViewsIntelligenceTab.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/intelligence/ConsiderationContextViewModel.h"
#include "vantorel/editor/intelligence/DecisionViewsIntelligenceTab.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;

namespace {

/// Binds `element`'s "value" to the record's `property`: the record is the element's own source.
void BindToRecord(Platform::Toolkit::Element& element, ConsiderationItemViewModelIntelligenceTab& viewModel,
                  std::string_view property) {
    element.SetDataSource(viewModel.GetContextViewModel());
    // One direction only: the field shows the record and writes nothing back to it.
    ElementExtension::SetDataBinding(element, "value", property, BindingMode::ToTarget);
}

// Undoes BindToRecord. The source has to go as well as the bindings, or the element would keep
// pointing at the former item's record. A null element is skipped.
void Unbind(Platform::Toolkit::Element* element) {
    if (element != nullptr) {
        element->ClearBindings();
        element->SetDataSource(nullptr);
    }
}

} // namespace

// ---- The list

ConsiderationListViewIntelligenceTab::ConsiderationListViewIntelligenceTab() {
    LoadStyleSheet(LoomworkResourcePaths::StatusListView);
}

std::unique_ptr<ConsiderationListViewIntelligenceTab::NameCell>
ConsiderationListViewIntelligenceTab::MakeCellName() {
    return Common::UI::CreateView<ConsiderationNameItemViewIntelligenceTab>();
}

std::unique_ptr<ConsiderationListViewIntelligenceTab::ScoreCell>
ConsiderationListViewIntelligenceTab::MakeScoreCell() {
    auto cell = Common::UI::CreateView<ConsiderationScoreItemViewIntelligenceTab>();
    cell->SetTooltip("Compensated Score");
    return cell;
}

std::unique_ptr<ConsiderationListViewIntelligenceTab::TargetCell>
ConsiderationListViewIntelligenceTab::MakeTargetCell() {
    return Common::UI::CreateView<ConsiderationTargetItemViewIntelligenceTab>();
}

std::unique_ptr<Platform::Toolkit::Element> ConsiderationListViewIntelligenceTab::MakeCellControls() {
    // A bare element: the controls column offers nothing to click in this list.
    return std::make_unique<Platform::Toolkit::Element>();
}

void ConsiderationListViewIntelligenceTab::BindCellTarget(Platform::Toolkit::Element& element,
                                                          std::int32_t index) {
    // The base binds first, so the record set below is the source that remains. It has to be the
    // record, because "TargetName" is served there and not by the row item.
    MainTargetScoreListView::BindCellTarget(element, index);
    if (ConsiderationItemViewModelIntelligenceTab* item = GetItemAt(index)) {
        element.SetDataSource(item->GetContextViewModel());
    }
}

void ConsiderationListViewIntelligenceTab::BindCellScore(Platform::Toolkit::Element& element,
                                                         std::int32_t index) {
    // Same order as for the target cell: the base first, then the record as the source, since
    // "Score" is a property of the record.
    MainTargetScoreListView::BindCellScore(element, index);
    if (ConsiderationItemViewModelIntelligenceTab* item = GetItemAt(index)) {
        element.SetDataSource(item->GetContextViewModel());
    }
}

void ConsiderationListViewIntelligenceTab::OnInitSubView(DecisionSubViewIntelligenceTab* subView) {
    MainTargetScoreListView::OnInitSubView(subView);
    if (ConsiderationViewIntelligenceTab* detail =
            subView != nullptr ? subView->GetConsiderationView() : nullptr) {
        // Without this the row would stay selected after its detail was closed, and clicking it
        // again would be no change of selection that could reopen the detail.
        detailHidden_ = detail->Hidden().Subscribe([this] { ClearSelection(); });
    }
}

void ConsiderationListViewIntelligenceTab::OnSelectionChanged(std::span<Platform::Object* const> /*items*/) {
    // The items passed in are ignored; the selection is read back from the list. The two member
    // functions are the sub view's ways to open and close the detail.
    ShowSelectedDetail(GetSubView(), GetSelectedItem(),
                       &DecisionSubViewIntelligenceTab::ShowConsiderationView,
                       &DecisionSubViewIntelligenceTab::HideConsiderationView);
}

ConsiderationContainerViewIntelligenceTab::ConsiderationContainerViewIntelligenceTab() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Considerations"));
    auto& body = foldout.Add(std::make_unique<Platform::Toolkit::Element>());
    auto& list = body.Add(Common::UI::CreateView<ConsiderationListViewIntelligenceTab>());
    list.GetStyle().marginTop = 5.0f;
    // The foldout's body owns the list; this is only a handle to it, which is why later uses check
    // it.
    listView_ = &list;
}

void ConsiderationContainerViewIntelligenceTab::InitSubView(DecisionSubViewIntelligenceTab* subView) {
    subView_ = subView;
    // The list was created in the constructor, before a sub view was known, so it gets it here.
    // Its selection handling needs it to reach the detail.
    if (ConsiderationListViewIntelligenceTab* list = listView_.Get()) {
        list->InitSubView(subView);
    }
}

void ConsiderationContainerViewIntelligenceTab::OnUpdateView(
    ConsiderationListViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (ConsiderationListViewIntelligenceTab* list = listView_.Get()) {
        // Passed on even when null, so the list does not stay on the former decision's rows.
        list->UpdateView(viewModel);
    }
}

void ConsiderationContainerViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (ConsiderationListViewIntelligenceTab* list = listView_.Get()) {
        list->SetRootView(rootView);
    }
}

// ---- The raw input

// The record's "RawInput": what the pass scored, and the way a typed value reaches the input.
void InputValueViewIntelligenceTab::OnValueFieldCreated(Common::UI::ValueField& field) {
    if (ConsiderationItemViewModelIntelligenceTab* viewModel = GetViewModel()) {
        // The field writes through SetRawInput and reads through GetRawInput. Typing 5 sets the
        // input to 5; the record itself still holds the value of the last pass until it is
        // refreshed.
        field.SetDataSource(viewModel->GetContextViewModel());
    }
    field.SetValueDataBinding("RawInput", BindingMode::TwoWay);
}

void InputValueViewIntelligenceTab::OnEnableEditMode() {
    // The base goes first, so the enabled state set below is the one that remains. A typed value
    // is accepted here because it is written to the input.
    InputValueView::OnEnableEditMode();
    if (Common::UI::ValueField* field = GetValueField()) {
        field->SetEnabled(true);
    }
}

void InputValueViewIntelligenceTab::OnEnableRuntimeMode() {
    InputValueView::OnEnableRuntimeMode();
    if (Common::UI::ValueField* field = GetValueField()) {
        // At runtime the field only shows what the pass has read; disabling it keeps the two-way
        // binding from writing a typed value into the running input.
        field->SetEnabled(false);
    }
}

// ---- The input

InputViewIntelligenceTab::InputViewIntelligenceTab() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Input"));
    nameField_ = &AddReadOnlyTextField(foldout, "Name");
    inputValueView_ = &foldout.Add(Common::UI::CreateView<InputValueViewIntelligenceTab>());
    targetField_ = &AddReadOnlyTextField(foldout, "Target");
}

void InputViewIntelligenceTab::OnRefreshView(ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    if (Platform::Toolkit::TextField* field = nameField_.Get()) {
        // "InputName" is a property of the row item, so the field gets no data source of its own,
        // unlike the target below.
        ElementExtension::SetDataBinding(*field, "value", "InputName", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::TextField* field = targetField_.Get()) {
        // The view model must not be null in a refresh: it is dereferenced here, while
        // OnUpdateView also passes null on.
        BindToRecord(*field, *viewModel, "TargetName");
    }
}

void InputViewIntelligenceTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Platform::Toolkit::TextField* field = nameField_.Get()) {
        // Clearing the bindings is enough, since this field was given no source; the target field
        // was, so it goes through Unbind.
        field->ClearBindings();
    }
    Unbind(targetField_.Get());
}

void InputViewIntelligenceTab::OnUpdateView(ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (InputValueViewIntelligenceTab* valueView = inputValueView_.Get()) {
        // The value view is a view of its own with the same view model; it binds its field itself
        // when that is created.
        valueView->UpdateView(viewModel);
    }
}

void InputViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (InputValueViewIntelligenceTab* valueView = inputValueView_.Get()) {
        valueView->SetRootView(rootView);
    }
}

// ---- The normalization

InputNormalizationViewIntelligenceTab::InputNormalizationViewIntelligenceTab() {
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Input Normalization"));
    typeField_ = &AddReadOnlyTextField(foldout, "Type");
    normalizedInputField_ = &AddNormalizedInputField(foldout);
    targetField_ = &AddReadOnlyTextField(foldout, "Target");
    // Added to this view and not to the foldout, so the input stays visible when the normalization
    // is folded up.
    auto& inputView = Add(Common::UI::CreateView<InputViewIntelligenceTab>());
    inputView.GetStyle().marginTop = 5.0f;
    inputView_ = &inputView;
}

void InputNormalizationViewIntelligenceTab::OnRefreshView(
    ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    // The item's own property: the field shows the normalization's name.
    if (Platform::Toolkit::TextField* field = typeField_.Get()) {
        ElementExtension::SetDataBinding(*field, "value", "InputNormalizationName", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::FloatField* field = normalizedInputField_.Get()) {
        BindToRecord(*field, *viewModel, "NormalizedInput");
    }
    if (Platform::Toolkit::TextField* field = targetField_.Get()) {
        BindToRecord(*field, *viewModel, "TargetName");
    }
    // Sets the first state. The event subscribed in OnRegisterViewModelEvents reports only later
    // changes of the link.
    DisplayNormalizedInput(viewModel->GetInputNormalizationViewModel() != nullptr);
}

void InputNormalizationViewIntelligenceTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (Platform::Toolkit::TextField* field = typeField_.Get()) {
        field->ClearBindings();
    }
    Unbind(normalizedInputField_.Get());
    Unbind(targetField_.Get());
}

void InputNormalizationViewIntelligenceTab::OnUpdateView(
    ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnUpdateView(viewModel);
    if (InputViewIntelligenceTab* inputView = inputView_.Get()) {
        inputView->UpdateView(viewModel);
    }
}

void InputNormalizationViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMemberOf::OnRootViewChanged(rootView);
    if (InputViewIntelligenceTab* inputView = inputView_.Get()) {
        inputView->SetRootView(rootView);
    }
}

void InputNormalizationViewIntelligenceTab::OnRegisterViewModelEvents(
    ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnRegisterViewModelEvents(viewModel);
    // The payload decides: when the normalization is unlinked, null arrives and the field is
    // hidden; when one is linked, it is shown again.
    normalizationChanged_ = viewModel->InputNormalizationChanged().Subscribe(
        [this](InputNormalizationItemViewModel* normalization) {
            DisplayNormalizedInput(normalization != nullptr);
        });
}

void InputNormalizationViewIntelligenceTab::OnUnregisterViewModelEvents(
    ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnUnregisterViewModelEvents(viewModel);
    // Dropped with the view model, so a change at the former item cannot hide or show the field
    // for the next one.
    normalizationChanged_.Reset();
}

void InputNormalizationViewIntelligenceTab::DisplayNormalizedInput(bool display) {
    if (Platform::Toolkit::FloatField* field = normalizedInputField_.Get()) {
        // The field is hidden, not removed, so its binding to the record stays and it needs no new
        // setup when it is shown again.
        ElementExtension::SetDisplay(*field, display);
    }
}

// ---- The response curve

ResponseCurveViewIntelligenceTab::ResponseCurveViewIntelligenceTab() {
    graph_ = &AddResponseCurveGraph(*this);
}

void ResponseCurveViewIntelligenceTab::OnRefreshView(ConsiderationItemViewModelIntelligenceTab* viewModel) {
    CognaraViewMemberOf::OnRefreshView(viewModel);
    if (Common::UI::InfluenceCurveGraphView* graph = graph_.Get()) {
        // Both bindings below read this one source, so the curve and the input come from the same
        // record view model. Without a record the input is 0, the point at which GetScore
        // evaluates the curve too.
        graph->SetDataSource(viewModel->GetContextViewModel());
        ElementExtension::SetDataBinding(*graph, "InfluenceCurve", "ResponseCurve", BindingMode::ToTarget);
        ElementExtension::SetDataBinding(*graph, "Input", "NormalizedInput", BindingMode::ToTarget);
    }
}

void ResponseCurveViewIntelligenceTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    // One call removes both bindings and the source.
    Unbind(graph_.Get());
}

// ---- The detail

ConsiderationViewIntelligenceTab::ConsiderationViewIntelligenceTab()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

void ConsiderationViewIntelligenceTab::OnLoadVisualAssetSuccess() {
    // The child views are created here and not in the constructor because their container comes
    // with the loaded asset.
    NameView::OnLoadVisualAssetSuccess();
    if (Platform::Toolkit::Label* title = GetTitleLabel()) {
        title->SetText("Consideration");
    }
    Platform::Toolkit::Element* container = GetContainer();
    if (container == nullptr) {
        // Without a container no child is created and the handles stay empty; OnUpdateView and
        // OnRootViewChanged then skip them.
        return;
    }
    auto& normalization = container->Add(Common::UI::CreateView<InputNormalizationViewIntelligenceTab>());
    normalization.GetStyle().marginTop = 5.0f;
    inputNormalizationView_ = &normalization;
    responseCurveView_ = &container->Add(Common::UI::CreateView<ResponseCurveViewIntelligenceTab>());
    auto& edit = AddEditButton(*container, 30.0f);
    editButton_ = &edit;
    // The subscription is kept as a member because the handler uses this view.
    editClicked_ = edit.Clicked().Subscribe([this] { SwitchToEditView(); });
}

void ConsiderationViewIntelligenceTab::OnUpdateView(ConsiderationItemViewModelIntelligenceTab* viewModel) {
    NameView::OnUpdateView(viewModel);
    if (InputNormalizationViewIntelligenceTab* view = inputNormalizationView_.Get()) {
        // Both parts get the same item, so normalization and curve show the same consideration and
        // the same pass.
        view->UpdateView(viewModel);
    }
    if (ResponseCurveViewIntelligenceTab* view = responseCurveView_.Get()) {
        view->UpdateView(viewModel);
    }
}

void ConsiderationViewIntelligenceTab::OnRootViewChanged(CognaraView* rootView) {
    NameView::OnRootViewChanged(rootView);
    if (InputNormalizationViewIntelligenceTab* view = inputNormalizationView_.Get()) {
        view->SetRootView(rootView);
    }
    if (ResponseCurveViewIntelligenceTab* view = responseCurveView_.Get()) {
        view->SetRootView(rootView);
    }
}

void ConsiderationViewIntelligenceTab::SwitchToEditView() {
    CognaraView* root = GetRootView();
    const ConsiderationItemViewModelIntelligenceTab* viewModel = GetViewModel();
    const ConsiderationItemViewModel* consideration =
        viewModel != nullptr ? viewModel->GetConsiderationViewModel() : nullptr;
    if (root != nullptr && consideration != nullptr) {
        // The index is that of the Consideration tab's item, not of this row, whose place follows
        // the decision's scoring order. A consideration in first place here may sit at index 4
        // there, and 4 is what gets selected. Without a root view or such an item the click does
        // nothing.
        root->SelectConsiderationTab(consideration->GetIndex());
    }
}

} // namespace Vantorel::Cognara::UI
