#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class ConsiderationListViewModel;

/// One consideration of the Consideration tab. Besides its own settings it keeps a live link, by
/// name, to the item of the Input Normalization tab it reads, and through it to that normalization's
/// input item: it shows their input name, raw and normalized input, follows the normalization's
/// renaming and removal, and in edit mode rescores itself and makes the intelligence decide once
/// when the link or the response curve changes. Name, category and the two flags never rescore.
class ConsiderationItemViewModel final
    : public ScoringMemberItemViewModel<ConsiderationModel, ConsiderationListViewModel> {
public:
    using NormalizationEvent = Platform::Event<InputNormalizationItemViewModel*>;
    using NormalizationNameEvent =
        Platform::Event<InputNormalizationItemViewModel*, const std::string&, const std::string&>;

    ConsiderationItemViewModel();

    /// The name of the normalization read; "None" without a model or name.
    [[nodiscard]] const std::string& GetInputNormalizationName() const;
    /// Recorded when it differs from the model's; the link follows the item of the new name (none for
    /// an empty or unknown name), and a new link rescores and decides in edit mode.
    void SetInputNormalizationName(const std::string& name);

    /// The running consideration's curve; a model is needed.
    [[nodiscard]] const Common::InfluenceCurve& GetResponseCurve() const;
    /// Not recorded here: the curve editor records the committed edit. Reaches the running
    /// consideration at once; in edit mode the consideration is rescored and the intelligence decides.
    void SetResponseCurve(const Common::InfluenceCurve& curve);

    /// The linked normalization's input name; "None" without a link or input name.
    [[nodiscard]] const std::string& GetInputName() const;
    /// The linked normalization's last normalized input; 0 without a link.
    [[nodiscard]] float GetNormalizedInput() const;
    /// The value of the input behind the link; empty without one. Writing it sets that input's value.
    [[nodiscard]] Platform::Value GetRawInput() const;
    void SetRawInput(const Platform::Value& value);
    /// The value type the linked normalization expects; null without a model or link.
    [[nodiscard]] const Platform::Type* GetInputValueType() const;

    /// Not owned; null without a link. The link lives from Init to Deinit.
    [[nodiscard]] InputNormalizationItemViewModel* GetInputNormalizationViewModel() const {
        return inputNormalization_.Get();
    }
    /// The input item behind the link, or null.
    [[nodiscard]] InputItemViewModel* GetInputViewModel() const;
    /// The root's normalization list, or null without a root.
    [[nodiscard]] InputNormalizationListViewModel* GetInputNormalizationListViewModel() const;

    /// After the link changed, with the new link (or null).
    [[nodiscard]] NormalizationEvent& InputNormalizationChanged() { return inputNormalizationChanged_; }
    /// When the link changed or the input behind it did, with the input item now behind it (or null).
    [[nodiscard]] Platform::Event<InputItemViewModel*>& InputChanged() { return inputChanged_; }
    /// An item joined the root's normalization list.
    [[nodiscard]] NormalizationEvent& InputNormalizationAdded() { return inputNormalizationAdded_; }
    /// An item left the root's normalization list; raised for every removal, after the link was
    /// cleared when it was the linked one, so that no popup keeps offering an item that is gone.
    [[nodiscard]] NormalizationEvent& InputNormalizationRemoved() { return inputNormalizationRemoved_; }
    /// The linked item took a new name (after this consideration stored it), with old and new name.
    [[nodiscard]] NormalizationNameEvent& InputNormalizationNameChanged() {
        return inputNormalizationNameChanged_;
    }

    /// Edit mode only: scores the running consideration alone, with no target, decision or decision
    /// maker; the consideration stores the score and raises its score event.
    void EvaluateConsiderationScore();
    /// Edit mode only: the score, then one decision pass of the intelligence.
    void EvaluateConsideration();

    /// The response curve is empty without a model.
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;

protected:
    /// "InputNormalizationName", "ResponseCurve", "InputName", "NormalizedInput" and "RawInput".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    void OnDeinit() override;
    void OnInit(const ModelPtr& model) override;
    /// An undo or a reload replaced the model: every shown property but the category is notified and
    /// the score evaluated again; the link stays.
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;

private:
    [[nodiscard]] InputNormalizationItemViewModel* FindInputNormalization(const std::string& name) const;
    void Link(InputNormalizationItemViewModel* inputNormalization);
    void OnInputNormalizationChanged(InputNormalizationItemViewModel* inputNormalization);
    void OnInputChanged(InputItemViewModel* input);
    void OnInputNormalizationRemoved(InputNormalizationItemViewModel* inputNormalization);
    void OnInputNormalizationRenamed(InputNormalizationItemViewModel* inputNormalization,
                                     const std::string& oldName, const std::string& newName);

    Platform::Handle<InputNormalizationItemViewModel> inputNormalization_;
    Platform::Subscription linkPropertyChanged_;
    Platform::Subscription linkInputChanged_;
    Platform::Subscription normalizationAdded_;
    Platform::Subscription normalizationRemoved_;
    Platform::Subscription normalizationRenamed_;
    NormalizationEvent inputNormalizationChanged_;
    Platform::Event<InputItemViewModel*> inputChanged_;
    NormalizationEvent inputNormalizationAdded_;
    NormalizationEvent inputNormalizationRemoved_;
    NormalizationNameEvent inputNormalizationNameChanged_;
};

/// The intelligence's considerations, in the designer's order. A new consideration is given the
/// intelligence's normalizations, so that its normalization name resolves.
class ConsiderationListViewModel final
    : public ContainerViewModel<ConsiderationContainerModel, ConsiderationModel, ConsiderationItemViewModel> {
protected:
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
};

} // namespace Vantorel::Cognara::UI
