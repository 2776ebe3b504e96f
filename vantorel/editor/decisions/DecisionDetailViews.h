#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"

// The details that the Decision tab shows beside a decision: the selected action's editor, and
// read-only summaries of a referenced consideration or target filter with a way to their own tab.

namespace Vantorel::Cognara::UI {

/// The name and normalized input of the normalization a referenced consideration reads; both
/// read-only.
class InputNormalizationViewDecisionTab final
    : public CognaraViewMemberOf<ConsiderationItemViewModelDecisionTab> {
public:
    [[nodiscard]] Platform::Toolkit::TextField* GetNameField() const { return nameField_.Get(); }
    [[nodiscard]] Platform::Toolkit::FloatField* GetNormalizedInputField() const {
        return normalizedInputField_.Get();
    }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRefreshView(ConsiderationItemViewModelDecisionTab* item) override;
    void OnResetView() override;
    void OnEnableEditMode() override;
    void OnRegisterViewModelEvents(ConsiderationItemViewModelDecisionTab* item) override;
    void OnUnregisterViewModelEvents(ConsiderationItemViewModelDecisionTab* item) override;

private:
    Platform::Handle<Platform::Toolkit::TextField> nameField_;
    Platform::Handle<Platform::Toolkit::FloatField> normalizedInputField_;
    Platform::Subscription normalizationChanged_;
};

/// The response curve of a referenced consideration, drawn with the current normalized input in
/// edit mode; disabled on a live agent.
class ResponseCurveViewDecisionTab final : public CognaraViewMemberOf<ConsiderationItemViewModelDecisionTab> {
public:
    [[nodiscard]] Common::UI::InfluenceCurveGraphView* GetGraph() const { return graph_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRefreshView(ConsiderationItemViewModelDecisionTab* item) override;
    void OnResetView() override;
    void OnEnableEditMode() override;
    void OnEnableRuntimeMode() override;

private:
    Platform::Handle<Common::UI::InfluenceCurveGraphView> graph_;
};

/// A referenced consideration, read-only, with "Edit" to open it in the Consideration tab.
class ConsiderationViewDecisionTab final : public NameView<ConsiderationItemViewModelDecisionTab> {
public:
    ConsiderationViewDecisionTab();

    [[nodiscard]] InputNormalizationViewDecisionTab* GetInputView() const { return inputView_.Get(); }
    [[nodiscard]] ResponseCurveViewDecisionTab* GetResponseCurveView() const {
        return responseCurveView_.Get();
    }
    [[nodiscard]] Platform::Toolkit::Button* GetEditButton() const { return editButton_.Get(); }

    /// The Consideration tab, on the referenced consideration's row.
    void SwitchToEditView();

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(ConsiderationItemViewModelDecisionTab* item) override;
    void OnRootViewChanged(CognaraView* root) override;

private:
    Platform::Handle<InputNormalizationViewDecisionTab> inputView_;
    Platform::Handle<ResponseCurveViewDecisionTab> responseCurveView_;
    Platform::Handle<Platform::Toolkit::Button> editButton_;
    Platform::Subscription editClicked_;
};

/// A referenced target filter, read-only, with "Edit" to open it in the Target Filter tab.
class TargetFilterViewDecisionTab final : public NameView<TargetFilterItemViewModelDecisionTab> {
public:
    TargetFilterViewDecisionTab();

    [[nodiscard]] Platform::Toolkit::Button* GetEditButton() const { return editButton_.Get(); }

    /// The Target Filter tab, on the referenced filter's row.
    void SwitchToEditView();

protected:
    void OnLoadVisualAssetSuccess() override;

private:
    Platform::Handle<Platform::Toolkit::Button> editButton_;
    Platform::Subscription editClicked_;
};

/// The editor of one action: its type as the title, then its parameters.
class ActionEditorViewDecisionTab final : public CognaraViewMemberOf<ActionItemViewModel> {
public:
    [[nodiscard]] Platform::Toolkit::Label* GetNameLabel() const { return nameLabel_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRefreshView(ActionItemViewModel* item) override;

private:
    Platform::Handle<Platform::Toolkit::Label> nameLabel_;
};

/// The detail pane beside a decision's editor: the target-filter detail, the consideration detail
/// and the action editor, one shown at a time.
class DecisionSubView final : public CognaraViewMember {
public:
    [[nodiscard]] TargetFilterViewDecisionTab* GetTargetFilterView() const { return targetFilterView_.Get(); }
    [[nodiscard]] ConsiderationViewDecisionTab* GetConsiderationView() const {
        return considerationView_.Get();
    }
    [[nodiscard]] ActionEditorViewDecisionTab* GetActionEditorView() const { return actionEditorView_.Get(); }

    /// On a live agent the target-filter detail is disabled.
    void ShowTargetFilterEditorView(TargetFilterItemViewModelDecisionTab* item);
    void ShowConsiderationView(ConsiderationItemViewModelDecisionTab* item);
    void ShowActionEditorView(ActionItemViewModel* item);
    void HideTargetFilterEditorView();
    void HideConsiderationView();
    void HideActionEditorView();

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRootViewChanged(CognaraView* root) override;

private:
    Platform::Handle<TargetFilterViewDecisionTab> targetFilterView_;
    Platform::Handle<ConsiderationViewDecisionTab> considerationView_;
    Platform::Handle<ActionEditorViewDecisionTab> actionEditorView_;
};

} // namespace Vantorel::Cognara::UI
