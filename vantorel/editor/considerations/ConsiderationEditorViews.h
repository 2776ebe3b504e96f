#pragma once

#include "vantorel/editor/common/CategoryField.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/inputs/InputValueView.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/curves/InfluenceCurveField.h"
#include "vantorel/ui/fields/ValueField.h"

// The parts of the Consideration tab's editor. The Decision tab shows InputViewConsiderationTab in
// its read-only summary of a consideration.
namespace Vantorel::Cognara::UI {

/// The raw value of the input behind a consideration's normalization: editable and two-way bound in
/// edit mode, disabled and unbound on a running copy; nothing for a value type without a control.
class InputValueViewConsiderationTab final : public EditableInputValueView<ConsiderationItemViewModel> {
protected:
    [[nodiscard]] const InputItemViewModel* GetInput(ConsiderationItemViewModel& viewModel) const override {
        return viewModel.GetInputViewModel();
    }
};

/// The input behind a consideration's normalization: its name and its raw value.
class InputViewConsiderationTab final : public CognaraViewMemberOf<ConsiderationItemViewModel> {
public:
    [[nodiscard]] Platform::Toolkit::TextField* GetInputField() const { return inputField_.Get(); }
    [[nodiscard]] InputValueViewConsiderationTab* GetInputValueView() const { return inputValueView_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRefreshView(ConsiderationItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnUpdateView(ConsiderationItemViewModel* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<Platform::Toolkit::TextField> inputField_;
    Platform::Handle<InputValueViewConsiderationTab> inputValueView_;
};

/// The normalization a consideration reads, chosen from every normalization of the intelligence
/// (read-only on a running copy), its normalized input, and the input behind it.
class InputNormalizationViewConsiderationTab final : public CognaraViewMemberOf<ConsiderationItemViewModel> {
public:
    using NormalizationField = ItemChoiceField<InputNormalizationItemViewModel>;

    /// The popup's "CREATE NEW": an item without model, made once and shared by every such popup.
    [[nodiscard]] static InputNormalizationItemViewModel* CreateNewInputNormalization();

    [[nodiscard]] NormalizationField* GetInputNormalizationField() const {
        return inputNormalizationField_.Get();
    }
    [[nodiscard]] Platform::Toolkit::FloatField* GetNormalizedInputField() const {
        return normalizedInputField_.Get();
    }
    [[nodiscard]] InputViewConsiderationTab* GetInputView() const { return inputView_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnUpdateView(ConsiderationItemViewModel* viewModel) override;
    void OnRefreshView(ConsiderationItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnModelChanged(Common::IModel* newModel) override;
    void OnEnableEditMode() override;
    void OnEnableRuntimeMode() override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnRegisterViewModelEvents(ConsiderationItemViewModel* viewModel) override;
    void OnUnregisterViewModelEvents(ConsiderationItemViewModel* viewModel) override;

private:
    /// None first, every normalization of `list` sorted, "CREATE NEW" last; the consideration's own
    /// normalization is chosen. Nothing without a list.
    void UpdateInputNormalizationFieldChoices(const InputNormalizationListViewModel* list);
    void OnChoiceChanged(InputNormalizationItemViewModel* chosen);
    void OnInputNormalizationRemoved(InputNormalizationItemViewModel* inputNormalization);
    void ShowNormalizedInput();

    Platform::Handle<NormalizationField> inputNormalizationField_;
    Platform::Handle<Platform::Toolkit::FloatField> normalizedInputField_;
    Platform::Handle<InputViewConsiderationTab> inputView_;
    Platform::Subscription choiceChanged_;
    Platform::Subscription createNewChosen_;
    Platform::Subscription normalizationAdded_;
    Platform::Subscription normalizationRemoved_;
    Platform::Subscription normalizationRenamed_;
};

/// A consideration's response curve. It stays editable on a running copy; a committed edit is one
/// undo step.
class ResponseCurveView final : public CognaraViewMemberOf<ConsiderationItemViewModel> {
public:
    [[nodiscard]] Common::UI::InfluenceCurveField* GetResponseCurveField() const {
        return responseCurveField_.Get();
    }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnRefreshView(ConsiderationItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnEnableEditMode() override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    void RecordResponseCurve();

    Platform::Handle<Common::UI::InfluenceCurveField> responseCurveField_;
    Platform::Subscription curveApplied_;
};

/// The editor of one consideration, from its template: name, category, the two flags, the
/// normalization part and the response curve.
class ConsiderationView final : public NameView<ConsiderationItemViewModel> {
public:
    ConsiderationView();

    [[nodiscard]] Platform::Toolkit::TextField* GetCategoryField() const { return category_.GetField(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetHasNoTargetToggle() const { return hasNoTargetToggle_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetEnableCachePerTargetToggle() const {
        return enableCachePerTargetToggle_.Get();
    }
    [[nodiscard]] InputNormalizationViewConsiderationTab* GetInputNormalizationView() const {
        return inputNormalizationView_.Get();
    }
    [[nodiscard]] ResponseCurveView* GetResponseCurveView() const { return responseCurveView_.Get(); }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(ConsiderationItemViewModel* viewModel) override;
    void OnRefreshView(ConsiderationItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnEnableRuntimeMode() override;

private:
    CategoryField category_{CategoryField::RefreshStyle::BindToTarget};
    Platform::Handle<Platform::Toolkit::Toggle> hasNoTargetToggle_;
    Platform::Handle<Platform::Toolkit::Toggle> enableCachePerTargetToggle_;
    Platform::Handle<InputNormalizationViewConsiderationTab> inputNormalizationView_;
    Platform::Handle<ResponseCurveView> responseCurveView_;
    Platform::Subscription hasNoTargetChanged_;
    Platform::Subscription enableCachePerTargetChanged_;
};

} // namespace Vantorel::Cognara::UI
