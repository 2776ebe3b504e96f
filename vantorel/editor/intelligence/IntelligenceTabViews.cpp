/*
 * Connects the two panes of the Intelligence tab to the root view model. The main pane looks its
 * controls up once the visual asset has loaded and keeps handles to them; the later hooks test
 * those handles, so a template without a control only loses that control's feature. Edits reach
 * the view model through subscriptions, while model values come back through one-way bindings that
 * are set on refresh and cleared on reset. Root view and view model are handed on explicitly to
 * the nested views.
 */
#include "vantorel/editor/intelligence/IntelligenceTabViews.h"

#include "vantorel/editor/common/DetailPanes.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/intelligence/DecisionMakerViewModels.h"
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <string>

namespace Vantorel::Cognara::UI {

using Common::UI::Extensions::ElementExtension;
using Editor::FrameworkEditorPrefs;
using Platform::Toolkit::BindingMode;

IntelligenceTabSubView::IntelligenceTabSubView() {
    auto splitView = Common::UI::CreateView<DecisionMakerSplitView>();
    // Starts hidden because nothing is selected yet; ShowDecisionMakerView brings it up.
    splitView->Show(false);
    // Ownership moves into the element tree here, so the member is only a handle and can read null
    // later.
    decisionMakerView_ = &Add(std::move(splitView));
}

void IntelligenceTabSubView::OnRootViewChanged(CognaraView* rootView) {
    CognaraViewMember::OnRootViewChanged(rootView);
    if (DecisionMakerSplitView* view = decisionMakerView_.Get()) {
        view->SetRootView(rootView);
    }
}

void IntelligenceTabSubView::ShowDecisionMakerView(DecisionMakerItemViewModel* viewModel) {
    ShowSplitDetail(decisionMakerView_.Get(), viewModel);
}

void IntelligenceTabSubView::HideDecisionMakerView() {
    HideDetail(decisionMakerView_.Get());
}

IntelligenceTabMainView::IntelligenceTabMainView()
    : NameMainView(std::string(LoomworkResourcePaths::IntelligenceTabMainView)) {
}

void IntelligenceTabMainView::OnLoadVisualAssetSuccess() {
    NameMainView::OnLoadVisualAssetSuccess();
    if (auto* toggle = Query<Platform::Toolkit::Toggle>("CompensationFactorToggle")) {
        compensationFactorToggle_ = toggle;
        // The handler captures this, so the subscription is held in a member. It asks for the view
        // model when the event fires, which lets one subscription serve whichever view model is
        // current.
        compensationFactorChanged_ =
            toggle->ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
                if (CognaraViewModel* viewModel = GetViewModel()) {
                    viewModel->SetEnableCompensationFactor(change.newValue);
                }
            });
    }
    if (auto* field = Query<Platform::Toolkit::FloatField>("MomentumBonusField")) {
        momentumBonusField_ = field;
        field->SetDelayed(true);
        momentumBonusChanged_ = field->ValueChanged().Subscribe(
            [this](const Platform::Toolkit::ChangeEvent<float>& change) { OnMomentumBonusChanged(change); });
    }
    decisionMakerContainerView_ = Query<DecisionMakerContainerView>();
}

void IntelligenceTabMainView::OnMomentumBonusChanged(const Platform::Toolkit::ChangeEvent<float>& change) {
    Platform::Toolkit::FloatField* field = momentumBonusField_.Get();
    // Negative bonuses are refused, zero is accepted. With 0.25 in the field and -1 entered, the
    // field returns to 0.25 and the model is never written.
    if (change.newValue < 0.0f) {
        if (field != nullptr) {
            // Set silently, since a notifying write would run this handler again for the restored
            // value.
            field->SetValueWithoutNotify(change.previousValue);
        }
        return;
    }
    CognaraViewModel* viewModel = GetViewModel();
    // The binding's own refresh writes the model's value into the field: that is no edit.
    if (viewModel != nullptr && change.newValue != viewModel->GetMomentumBonus()) {
        viewModel->SetMomentumBonus(change.newValue);
    }
}

void IntelligenceTabMainView::OnInitSubView(IntelligenceTabSubView* subView) {
    NameMainView::OnInitSubView(subView);
    if (DecisionMakerContainerView* container = decisionMakerContainerView_.Get()) {
        // The container sits in the left pane, but its decision makers are shown in the right one,
        // so it needs the sub view too.
        container->InitSubView(subView);
    }
}

void IntelligenceTabMainView::OnUpdateView(CognaraViewModel* viewModel) {
    NameMainView::OnUpdateView(viewModel);
    if (DecisionMakerContainerView* container = decisionMakerContainerView_.Get()) {
        // A null view model is passed on as null instead of being skipped; otherwise the container
        // would keep the list of the previous one.
        container->UpdateView(viewModel != nullptr ? &viewModel->GetDecisionMakerListViewModel() : nullptr);
    }
}

void IntelligenceTabMainView::OnRootViewChanged(CognaraView* rootView) {
    NameMainView::OnRootViewChanged(rootView);
    if (DecisionMakerContainerView* container = decisionMakerContainerView_.Get()) {
        container->SetRootView(rootView);
    }
}

void IntelligenceTabMainView::OnRefreshView(CognaraViewModel* viewModel) {
    NameMainView::OnRefreshView(viewModel);
    if (Platform::Toolkit::Toggle* toggle = compensationFactorToggle_.Get()) {
        // Both bindings run only from model to control. The way back goes through the handlers
        // subscribed at load, which is where a negative bonus is stopped.
        ElementExtension::SetDataBinding(*toggle, "value", "EnableCompensationFactor", BindingMode::ToTarget);
    }
    if (Platform::Toolkit::FloatField* field = momentumBonusField_.Get()) {
        ElementExtension::SetDataBinding(*field, "value", "MomentumBonus", BindingMode::ToTarget);
    }
}

void IntelligenceTabMainView::OnResetView() {
    NameMainView::OnResetView();
    if (Platform::Toolkit::Toggle* toggle = compensationFactorToggle_.Get()) {
        toggle->ClearBindings();
    }
    if (Platform::Toolkit::FloatField* field = momentumBonusField_.Get()) {
        field->ClearBindings();
    }
}

IntelligenceTabSplitView::IntelligenceTabSplitView() {
    SetFixedPaneInitialDimension(FrameworkEditorPrefs::GetIntelligenceSplitView_FixedPaneWidth());
}

void IntelligenceTabSplitView::FixedPane_OnGeometryChanged(
    const Platform::Toolkit::GeometryChangedEvent& event) {
    const CognaraView* rootView = GetRootView();
    // Layout changes that arrive while another tab is active are ignored, so they cannot replace
    // the width the user chose.
    if (rootView != nullptr && rootView->IsIntelligenceTabActive()) {
        FrameworkEditorPrefs::SetIntelligenceSplitView_FixedPaneWidth(event.newRect.width);
    }
}

} // namespace Vantorel::Cognara::UI
