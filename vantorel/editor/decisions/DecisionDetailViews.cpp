/*
 * Builds and drives the detail pane beside a decision. The pane creates its three details hidden,
 * passes them the root view, and hides the other two before it shows one. The consideration and
 * target-filter details hand the shown item down to nested views, which bind their controls one
 * way, from view model to control. Values that exist on the referenced consideration are bound to
 * its own view model, not to the decision's reference item. The "Edit" buttons go through the root
 * view to the tab that owns the referenced item.
 */
#include "vantorel/editor/decisions/DecisionDetailViews.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementExtension.h"
#include "vantorel/ui/views/ElementFactory.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Platform::Toolkit::BindingMode;

// ---- The normalization of a referenced consideration

void InputNormalizationViewDecisionTab::OnLoadVisualAssetFailed() {
    // Builds the controls in code, in the hook that runs when no visual asset was loaded. The
    // handles stay empty until then, which is why the other methods check them before use.
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    auto& foldout = Add(std::make_unique<Platform::Toolkit::Foldout>("Input Normalization"));
    nameField_ = &AddReadOnlyTextField(foldout, "Type");
    normalizedInputField_ = &AddNormalizedInputField(foldout);
    auto& input = Add(Common::UI::CreateView<InputViewConsiderationTab>());
    input.GetStyle().marginTop = 5.0f;
    inputView_ = &input;
}

void InputNormalizationViewDecisionTab::OnUpdateView(ConsiderationItemViewModelDecisionTab* item) {
    CognaraViewMemberOf::OnUpdateView(item);
    if (auto* input = inputView_.Get()) {
        // The nested view works on the consideration itself, so the reference is unwrapped first.
        // Null is passed on too, so that the nested view doesn't keep the previous item.
        input->UpdateView(item != nullptr ? item->GetConsiderationViewModel() : nullptr);
    }
}

void InputNormalizationViewDecisionTab::OnRootViewChanged(CognaraView* root) {
    CognaraViewMemberOf::OnRootViewChanged(root);
    if (auto* input = inputView_.Get()) {
        input->SetRootView(root);
    }
}

void InputNormalizationViewDecisionTab::OnRefreshView(ConsiderationItemViewModelDecisionTab* item) {
    CognaraViewMemberOf::OnRefreshView(item);
    // The name is bound to a property of the reference item and gets no data source of its own
    // here, unlike the normalized input below.
    if (auto* name = nameField_.Get()) {
        ElementExtension::SetDataBinding(*name, "value", "InputNormalizationName", BindingMode::ToTarget);
    }
    if (auto* normalized = normalizedInputField_.Get()) {
        // Sets the source alone; the path "NormalizedInput" is bound in OnEnableEditMode.
        normalized->SetDataSource(item->GetConsiderationViewModel());
        // Without a linked normalization the consideration reports 0, which could pass for a real
        // input, so the field is hidden instead. This sets the state for the item just shown; the
        // subscription in OnRegisterViewModelEvents follows later changes.
        ElementExtension::SetDisplay(*normalized, item->GetInputNormalization() != nullptr);
    }
}

void InputNormalizationViewDecisionTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (auto* name = nameField_.Get()) {
        name->ClearBindings();
    }
    // Also drops the binding that edit mode added, so the field stops following the old
    // consideration.
    if (auto* normalized = normalizedInputField_.Get()) {
        normalized->ClearBindings();
    }
}

// On a live agent the normalized input is left unbound: it would read a pass that is not the editor's.
void InputNormalizationViewDecisionTab::OnEnableEditMode() {
    CognaraViewMemberOf::OnEnableEditMode();
    auto* normalized = normalizedInputField_.Get();
    // Edit mode can be enabled while no item is shown; then there is nothing to bind.
    if (normalized != nullptr && GetViewModel() != nullptr) {
        ElementExtension::SetDataBinding(*normalized, "value", "NormalizedInput", BindingMode::ToTarget);
    }
}

void InputNormalizationViewDecisionTab::OnRegisterViewModelEvents(
    ConsiderationItemViewModelDecisionTab* item) {
    CognaraViewMemberOf::OnRegisterViewModelEvents(item);
    // The link can change while the same item stays on display, for instance when its
    // normalization is removed. The event carries the new link, or null, and so decides the
    // visibility without a full refresh.
    normalizationChanged_ =
        item->InputNormalizationChanged().Subscribe([this](InputNormalizationItemViewModel* normalization) {
            if (auto* normalized = normalizedInputField_.Get()) {
                ElementExtension::SetDisplay(*normalized, normalization != nullptr);
            }
        });
}

void InputNormalizationViewDecisionTab::OnUnregisterViewModelEvents(
    ConsiderationItemViewModelDecisionTab* item) {
    // Undone in reverse order of registration: the own subscription goes first, then the base's.
    // After this the old item can no longer reach the field.
    normalizationChanged_.Reset();
    CognaraViewMemberOf::OnUnregisterViewModelEvents(item);
}

// ---- The response curve of a referenced consideration

void ResponseCurveViewDecisionTab::OnLoadVisualAssetFailed() {
    CognaraViewMemberOf::OnLoadVisualAssetFailed();
    graph_ = &AddResponseCurveGraph(*this);
}

void ResponseCurveViewDecisionTab::OnRefreshView(ConsiderationItemViewModelDecisionTab* item) {
    CognaraViewMemberOf::OnRefreshView(item);
    if (auto* graph = graph_.Get()) {
        // The curve belongs to the consideration, so the graph reads it there. With
        // BindingMode::ToTarget the graph follows edits made in the other tab but writes nothing
        // back.
        graph->SetDataSource(item->GetConsiderationViewModel());
        ElementExtension::SetDataBinding(*graph, "InfluenceCurve", "ResponseCurve", BindingMode::ToTarget);
    }
}

void ResponseCurveViewDecisionTab::OnResetView() {
    CognaraViewMemberOf::OnResetView();
    if (auto* graph = graph_.Get()) {
        graph->ClearBindings();
    }
}

void ResponseCurveViewDecisionTab::OnEnableEditMode() {
    CognaraViewMemberOf::OnEnableEditMode();
    auto* graph = graph_.Get();
    // The current input is bound in edit mode alone, so on a live agent the graph shows the curve
    // without following an input.
    if (graph != nullptr && GetViewModel() != nullptr) {
        ElementExtension::SetDataBinding(*graph, "Input", "NormalizedInput", BindingMode::ToTarget);
    }
}

void ResponseCurveViewDecisionTab::OnEnableRuntimeMode() {
    CognaraViewMemberOf::OnEnableRuntimeMode();
    if (auto* graph = graph_.Get()) {
        graph->SetEnabled(false);
    }
}

// ---- The consideration detail

ConsiderationViewDecisionTab::ConsiderationViewDecisionTab()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

// NameView is given a layout path by the constructor, so the content is added in the success hook,
// unlike the nested views, which build theirs in the failure hook.
void ConsiderationViewDecisionTab::OnLoadVisualAssetSuccess() {
    NameView::OnLoadVisualAssetSuccess();
    if (auto* title = GetTitleLabel()) {
        title->SetText("Consideration");
    }
    Platform::Toolkit::Element* container = GetContainer();
    // Without a container the title is still set, but no nested view or button exists and their
    // handles stay empty.
    if (container == nullptr) {
        return;
    }
    auto& input = container->Add(Common::UI::CreateView<InputNormalizationViewDecisionTab>());
    input.GetStyle().marginTop = 5.0f;
    inputView_ = &input;
    responseCurveView_ = &container->Add(Common::UI::CreateView<ResponseCurveViewDecisionTab>());
    auto& edit = AddEditButton(*container, 30.0f);
    editButton_ = &edit;
    // The subscription is held in a member because the handler captures this view and must not
    // outlive it.
    editClicked_ = edit.Clicked().Subscribe([this] { SwitchToEditView(); });
}

void ConsiderationViewDecisionTab::OnUpdateView(ConsiderationItemViewModelDecisionTab* item) {
    NameView::OnUpdateView(item);
    // Both nested views take the reference item itself, null included, and unwrap the
    // consideration where they need it.
    if (auto* input = inputView_.Get()) {
        input->UpdateView(item);
    }
    if (auto* curve = responseCurveView_.Get()) {
        curve->UpdateView(item);
    }
}

void ConsiderationViewDecisionTab::OnRootViewChanged(CognaraView* root) {
    // The nested views are created here and not by the base, so the root has to be handed on to
    // them explicitly.
    NameView::OnRootViewChanged(root);
    if (auto* input = inputView_.Get()) {
        input->SetRootView(root);
    }
    if (auto* curve = responseCurveView_.Get()) {
        curve->SetRootView(root);
    }
}

void ConsiderationViewDecisionTab::SwitchToEditView() {
    CognaraView* root = GetRootView();
    const auto* item = GetViewModel();
    // The owner is null when no item is shown or the reference has no consideration behind it; a
    // click then does nothing.
    const ConsiderationItemViewModel* owner = item != nullptr ? item->GetConsiderationViewModel() : nullptr;
    if (root != nullptr && owner != nullptr) {
        // The index is the consideration's place in its own list, not the reference's place in the
        // decision. If the decision's first reference points to a consideration with index 4, row
        // 4 is selected.
        root->SelectConsiderationTab(owner->GetIndex());
    }
}

// ---- The target-filter detail

TargetFilterViewDecisionTab::TargetFilterViewDecisionTab()
    : NameView(std::string(LoomworkResourcePaths::NameView)) {
}

void TargetFilterViewDecisionTab::OnLoadVisualAssetSuccess() {
    NameView::OnLoadVisualAssetSuccess();
    if (auto* title = GetTitleLabel()) {
        title->SetText("Target Filter");
    }
    if (Platform::Toolkit::Element* container = GetContainer()) {
        // Read-only here, in both modes: the filter is edited in its own tab.
        auto& editor =
            container->Add(Common::UI::CreateView<ObjectEditorView<TargetFilterItemViewModelDecisionTab>>());
        editor.SetEnabled(false);
        editorView_ = &editor;
        auto& edit = AddEditButton(*container, 0.0f);
        editButton_ = &edit;
        editClicked_ = edit.Clicked().Subscribe([this] { SwitchToEditView(); });
    }
}

void TargetFilterViewDecisionTab::OnUpdateView(TargetFilterItemViewModelDecisionTab* item) {
    NameView::OnUpdateView(item);
    if (auto* editor = editorView_.Get()) {
        // The editor gets the reference item, not the filter's own view model.
        editor->UpdateView(item);
    }
}

void TargetFilterViewDecisionTab::OnRootViewChanged(CognaraView* root) {
    NameView::OnRootViewChanged(root);
    if (auto* editor = editorView_.Get()) {
        editor->SetRootView(root);
    }
}

void TargetFilterViewDecisionTab::SwitchToEditView() {
    CognaraView* root = GetRootView();
    const auto* item = GetViewModel();
    // As with considerations, the row comes from the filter's own list, so the reference is
    // unwrapped before its index is read.
    const TargetFilterItemViewModel* owner = item != nullptr ? item->GetTargetFilterViewModel() : nullptr;
    if (root != nullptr && owner != nullptr) {
        root->SelectTargetFilterTab(owner->GetIndex());
    }
}

// ---- The detail pane

void DecisionSubView::OnLoadVisualAssetFailed() {
    CognaraViewMember::OnLoadVisualAssetFailed();
    auto& targetFilter = Add(Common::UI::CreateView<TargetFilterViewDecisionTab>());
    // The three details start hidden, so the pane is empty until one of the Show methods is
    // called.
    targetFilter.Show(false);
    targetFilterView_ = &targetFilter;
    auto& consideration = Add(Common::UI::CreateView<ConsiderationViewDecisionTab>());
    consideration.Show(false);
    considerationView_ = &consideration;
    auto& action = Add(Common::UI::CreateView<ActionEditorViewDecisionTab>());
    action.Show(false);
    actionEditorView_ = &action;
}

void DecisionSubView::OnRootViewChanged(CognaraView* root) {
    CognaraViewMember::OnRootViewChanged(root);
    if (auto* view = targetFilterView_.Get()) {
        view->SetRootView(root);
    }
    if (auto* view = actionEditorView_.Get()) {
        view->SetRootView(root);
    }
    if (auto* view = considerationView_.Get()) {
        view->SetRootView(root);
    }
}

void DecisionSubView::ShowTargetFilterEditorView(TargetFilterItemViewModelDecisionTab* item) {
    // The other two are hidden first, which keeps one detail on display at a time. A detail added
    // to this pane needs the same call in the other Show methods.
    HideConsiderationView();
    HideActionEditorView();
    if (auto* view = targetFilterView_.Get()) {
        // This case is written out instead of using ShowDetail because on a live agent the whole
        // detail is disabled, its "Edit" button included, before it appears.
        if (IsRuntime()) {
            view->SetEnabled(false);
        }
        view->Show(true);
        view->UpdateView(item);
    }
}

void DecisionSubView::ShowConsiderationView(ConsiderationItemViewModelDecisionTab* item) {
    HideTargetFilterEditorView();
    HideActionEditorView();
    // The handle may still be empty if the pane has not been built, so ShowDetail and HideDetail
    // can be passed null.
    ShowDetail(considerationView_.Get(), item);
}

void DecisionSubView::ShowActionEditorView(ActionItemViewModel* item) {
    HideTargetFilterEditorView();
    HideConsiderationView();
    ShowDetail(actionEditorView_.Get(), item);
}

void DecisionSubView::HideTargetFilterEditorView() {
    HideDetail(targetFilterView_.Get());
}

void DecisionSubView::HideConsiderationView() {
    HideDetail(considerationView_.Get());
}

void DecisionSubView::HideActionEditorView() {
    HideDetail(actionEditorView_.Get());
}

} // namespace Vantorel::Cognara::UI
