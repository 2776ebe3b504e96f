#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/inputs/InputValueView.h"
#include "vantorel/editor/intelligence/ConsiderationViewModelsIntelligenceTab.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/status/StatusNameItemViews.h"
#include "vantorel/editor/status/TargetScoreListViews.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/curves/InfluenceCurveGraphView.h"
#include "vantorel/ui/fields/ValueField.h"

#include <cstdint>
#include <memory>
#include <span>

// What a decision of the Intelligence tab shows of its considerations: each one's status, target and
// compensated score in the last pass, and, for the selected one, a read-only detail. Only the raw
// input can be typed, in edit mode; it goes to the input, and the pass that follows shows its effect.

namespace Vantorel::Cognara::UI {

class DecisionSubViewIntelligenceTab;

/// A consideration's name, coloured by its status in the last pass; no rename, no remove.
class ConsiderationNameItemViewIntelligenceTab final
    : public StatusBasicNameItemView<ConsiderationItemViewModelIntelligenceTab> {
public:
    ConsiderationNameItemViewIntelligenceTab()
        : StatusBasicNameItemView(true, false, false) {}
};

/// The target the consideration was scored for; no remove.
class ConsiderationTargetItemViewIntelligenceTab final
    : public TargetNameItemView<ConsiderationItemViewModelIntelligenceTab> {
public:
    ConsiderationTargetItemViewIntelligenceTab()
        : TargetNameItemView(false) {}
};

/// The consideration's compensated score; no remove.
class ConsiderationScoreItemViewIntelligenceTab final
    : public ScoreItemView<ConsiderationItemViewModelIntelligenceTab> {
public:
    ConsiderationScoreItemViewIntelligenceTab()
        : ScoreItemView(false) {}
};

/// A decision's considerations: Name, Target, Score, Controls (empty), the last three from each one's
/// record. The selected one shows in the decision's sub view.
class ConsiderationListViewIntelligenceTab final
    : public MainTargetScoreListView<ConsiderationListViewModelIntelligenceTab,
                                     ConsiderationItemViewModelIntelligenceTab,
                                     DecisionSubViewIntelligenceTab> {
public:
    ConsiderationListViewIntelligenceTab();

protected:
    std::unique_ptr<NameCell> MakeCellName() override;
    std::unique_ptr<ScoreCell> MakeScoreCell() override;
    std::unique_ptr<TargetCell> MakeTargetCell() override;
    std::unique_ptr<Platform::Toolkit::Element> MakeCellControls() override;
    void BindCellTarget(Platform::Toolkit::Element& element, std::int32_t index) override;
    void BindCellScore(Platform::Toolkit::Element& element, std::int32_t index) override;
    void OnInitSubView(DecisionSubViewIntelligenceTab* subView) override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;

private:
    Platform::Subscription detailHidden_;
};

/// The foldout "Considerations": the list alone, without reorder toggle or creator.
class ConsiderationContainerViewIntelligenceTab final
    : public CognaraViewMemberOf<ConsiderationListViewModelIntelligenceTab> {
public:
    ConsiderationContainerViewIntelligenceTab();

    [[nodiscard]] DecisionSubViewIntelligenceTab* GetSubView() const { return subView_.Get(); }
    void InitSubView(DecisionSubViewIntelligenceTab* subView);
    [[nodiscard]] ConsiderationListViewIntelligenceTab* GetListView() const { return listView_.Get(); }

protected:
    void OnUpdateView(ConsiderationListViewModelIntelligenceTab* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<DecisionSubViewIntelligenceTab> subView_;
    Platform::Handle<ConsiderationListViewIntelligenceTab> listView_;
};

/// The raw input of the input behind the consideration: a field for the input's value type (none for
/// a type without control), two-way bound to the record's "RawInput", enabled in edit mode only.
/// Rebuilt at every refresh and whenever the consideration's input changes.
class InputValueViewIntelligenceTab final : public InputValueView<ConsiderationItemViewModelIntelligenceTab> {
protected:
    [[nodiscard]] const InputItemViewModel*
    GetInput(ConsiderationItemViewModelIntelligenceTab& viewModel) const override {
        return viewModel.GetInput();
    }
    void OnValueFieldCreated(Common::UI::ValueField& field) override;
    void OnEnableEditMode() override;
    void OnEnableRuntimeMode() override;
};

/// The foldout "Input": the input's name, its raw value and the target, read-only but for the value.
class InputViewIntelligenceTab final : public CognaraViewMemberOf<ConsiderationItemViewModelIntelligenceTab> {
public:
    InputViewIntelligenceTab();

    [[nodiscard]] Platform::Toolkit::TextField* GetNameField() const { return nameField_.Get(); }
    [[nodiscard]] InputValueViewIntelligenceTab* GetInputValueView() const { return inputValueView_.Get(); }
    [[nodiscard]] Platform::Toolkit::TextField* GetTargetField() const { return targetField_.Get(); }

protected:
    void OnRefreshView(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnResetView() override;
    void OnUpdateView(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<Platform::Toolkit::TextField> nameField_;
    Platform::Handle<InputValueViewIntelligenceTab> inputValueView_;
    Platform::Handle<Platform::Toolkit::TextField> targetField_;
};

/// The foldout "Input Normalization" (its name, the normalized input, shown only with a
/// normalization, and the target), followed by the input's foldout.
class InputNormalizationViewIntelligenceTab final
    : public CognaraViewMemberOf<ConsiderationItemViewModelIntelligenceTab> {
public:
    InputNormalizationViewIntelligenceTab();

    [[nodiscard]] Platform::Toolkit::TextField* GetTypeField() const { return typeField_.Get(); }
    [[nodiscard]] Platform::Toolkit::FloatField* GetNormalizedInputField() const {
        return normalizedInputField_.Get();
    }
    [[nodiscard]] Platform::Toolkit::TextField* GetTargetField() const { return targetField_.Get(); }
    [[nodiscard]] InputViewIntelligenceTab* GetInputView() const { return inputView_.Get(); }

protected:
    void OnRefreshView(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnResetView() override;
    void OnUpdateView(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnRegisterViewModelEvents(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnUnregisterViewModelEvents(ConsiderationItemViewModelIntelligenceTab* viewModel) override;

private:
    void DisplayNormalizedInput(bool display);

    Platform::Handle<Platform::Toolkit::TextField> typeField_;
    Platform::Handle<Platform::Toolkit::FloatField> normalizedInputField_;
    Platform::Handle<Platform::Toolkit::TextField> targetField_;
    Platform::Handle<InputViewIntelligenceTab> inputView_;
    Platform::Subscription normalizationChanged_;
};

/// The foldout "Response Curve": the curve's graph with the record's normalized input marked.
class ResponseCurveViewIntelligenceTab final
    : public CognaraViewMemberOf<ConsiderationItemViewModelIntelligenceTab> {
public:
    ResponseCurveViewIntelligenceTab();

    [[nodiscard]] Common::UI::InfluenceCurveGraphView* GetGraph() const { return graph_.Get(); }

protected:
    void OnRefreshView(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnResetView() override;

private:
    Platform::Handle<Common::UI::InfluenceCurveGraphView> graph_;
};

/// A consideration of the Intelligence tab, read-only: its name, normalization, input and curve, and
/// "Edit", which opens it in the Consideration tab.
class ConsiderationViewIntelligenceTab final : public NameView<ConsiderationItemViewModelIntelligenceTab> {
public:
    ConsiderationViewIntelligenceTab();

    [[nodiscard]] InputNormalizationViewIntelligenceTab* GetInputNormalizationView() const {
        return inputNormalizationView_.Get();
    }
    [[nodiscard]] ResponseCurveViewIntelligenceTab* GetResponseCurveView() const {
        return responseCurveView_.Get();
    }
    /// Null when the template lacks the container.
    [[nodiscard]] Platform::Toolkit::Button* GetEditButton() const { return editButton_.Get(); }

    /// Activates the Consideration tab on this consideration's row.
    void SwitchToEditView();

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(ConsiderationItemViewModelIntelligenceTab* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<InputNormalizationViewIntelligenceTab> inputNormalizationView_;
    Platform::Handle<ResponseCurveViewIntelligenceTab> responseCurveView_;
    Platform::Handle<Platform::Toolkit::Button> editButton_;
    Platform::Subscription editClicked_;
};

} // namespace Vantorel::Cognara::UI
