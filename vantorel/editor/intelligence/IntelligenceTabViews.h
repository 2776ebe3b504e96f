#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/intelligence/DecisionMakerViews.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"

namespace Vantorel::Cognara::UI {

class DecisionMakerItemViewModel;

/// The right pane of the Intelligence tab: the selected decision maker's pane, hidden while no
/// decision maker is selected.
class IntelligenceTabSubView final : public CognaraViewMember {
public:
    IntelligenceTabSubView();

    /// Shows the pane on `viewModel`.
    void ShowDecisionMakerView(DecisionMakerItemViewModel* viewModel);
    void HideDecisionMakerView();
    [[nodiscard]] DecisionMakerSplitView* GetDecisionMakerView() const { return decisionMakerView_.Get(); }

protected:
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<DecisionMakerSplitView> decisionMakerView_;
};

/// The left pane of the Intelligence tab: the intelligence's two settings and its decision makers.
/// The settings' controls show what the user typed: the root raises no notification for them, so the
/// bindings refresh the controls only when the model changes.
class IntelligenceTabMainView final : public NameMainView<CognaraViewModel, IntelligenceTabSubView> {
public:
    IntelligenceTabMainView();

    /// Null when the template lacks them.
    [[nodiscard]] Platform::Toolkit::Toggle* GetCompensationFactorToggle() const {
        return compensationFactorToggle_.Get();
    }
    [[nodiscard]] Platform::Toolkit::FloatField* GetMomentumBonusField() const {
        return momentumBonusField_.Get();
    }
    [[nodiscard]] DecisionMakerContainerView* GetDecisionMakerContainerView() const {
        return decisionMakerContainerView_.Get();
    }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnInitSubView(IntelligenceTabSubView* subView) override;
    void OnUpdateView(CognaraViewModel* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnRefreshView(CognaraViewModel* viewModel) override;
    void OnResetView() override;

private:
    void OnMomentumBonusChanged(const Platform::Toolkit::ChangeEvent<float>& change);

    Platform::Handle<Platform::Toolkit::Toggle> compensationFactorToggle_;
    Platform::Handle<Platform::Toolkit::FloatField> momentumBonusField_;
    Platform::Handle<DecisionMakerContainerView> decisionMakerContainerView_;
    Platform::Subscription compensationFactorChanged_;
    Platform::Subscription momentumBonusChanged_;
};

/// The Intelligence tab: the settings and decision makers beside the selected decision maker. Its
/// fixed pane opens at the stored width and stores every new width while the tab is shown.
class IntelligenceTabSplitView final : public SplitView<IntelligenceTabMainView, IntelligenceTabSubView> {
public:
    IntelligenceTabSplitView();

protected:
    void FixedPane_OnGeometryChanged(const Platform::Toolkit::GeometryChangedEvent& event) override;
};

} // namespace Vantorel::Cognara::UI
