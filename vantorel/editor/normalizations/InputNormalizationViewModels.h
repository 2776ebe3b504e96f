#pragma once

#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/common/NamedItemViewModels.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class InputNormalizationListViewModel;

/// One input normalization of the Input Normalization tab. It links the item of the Input tab whose
/// name its model names, follows that input's renames, removal and value, and in edit mode computes
/// its normalized input afresh after every change of the raw value or of a parameter, then lets the
/// intelligence decide again.
class InputNormalizationItemViewModel final
    : public ScoringMemberItemViewModel<InputNormalizationModel, InputNormalizationListViewModel>,
      public virtual Common::UI::ITypeNameViewModel {
public:
    using InputEvent = Platform::Event<InputItemViewModel*>;
    using InputNameChangedEvent =
        Platform::Event<InputItemViewModel*, const std::string&, const std::string&>;

    InputNormalizationItemViewModel();

    /// The name of the linked input as the model stores it; "None" without a model or name.
    [[nodiscard]] const std::string& GetInputName() const;
    /// Records the model's new input name (empty unlinks), then links the input item of that name,
    /// or none. Nothing without a model or for the name stored already. Notifies nothing.
    void SetInputName(const std::string& name);

    /// The linked input item of the Input tab, or null.
    [[nodiscard]] InputItemViewModel* GetInputViewModel() const { return inputViewModel_.Get(); }
    /// Nothing for the input linked already. Otherwise follows the new input's value instead of the
    /// old one's, evaluates, then raises InputChanged.
    void SetInputViewModel(InputItemViewModel* input);

    /// The linked input's value; empty without a link.
    [[nodiscard]] Platform::Value GetRawInput() const;
    /// Writes the linked input's value, which evaluates every normalization linked to it; nothing
    /// without a link.
    void SetRawInput(const Platform::Value& value);
    /// The running normalization's last normalized input, 0..1 (or NaN); 0 without a model.
    [[nodiscard]] float GetNormalizedInput() const;
    /// The class of the linked input model; null without a model or link.
    [[nodiscard]] const Platform::Type* GetInputType() const;
    /// The value type the normalization takes from its input; null without a model.
    [[nodiscard]] const Platform::Type* GetInputValueType() const;
    /// The normalization's class; null without a model.
    [[nodiscard]] const Platform::Type* GetType() const;
    /// The short name of the normalization's class; "None" without a model or class.
    [[nodiscard]] std::string GetTypeName() const override;

    /// In edit mode: computes the normalized input, lets the intelligence decide once, then notifies
    /// "NormalizedInput". Nothing in runtime mode.
    void EvaluateInputNormalization();
    /// In edit mode: computes the normalized input alone; no decision, no notification.
    void EvaluateNormalizedInput();

    /// After the link changed, with the new input item (or null).
    [[nodiscard]] InputEvent& InputChanged() { return inputChanged_; }
    /// An input joined the Input tab's list.
    [[nodiscard]] InputEvent& InputAdded() { return inputAdded_; }
    /// An input left the Input tab's list, every one and not only the linked one, so that no list of
    /// choices keeps it; the linked one has been unlinked by then. The item dies after the event.
    [[nodiscard]] InputEvent& InputRemoved() { return inputRemoved_; }
    /// The linked input was renamed, with its old and new name; the link follows by then.
    [[nodiscard]] InputNameChangedEvent& InputNameChanged() { return inputNameChanged_; }

protected:
    /// "InputName", "RawInput", "NormalizedInput" and "TypeName".
    [[nodiscard]] ItemPropertyTable GetOwnProperties() const override;
    /// Links the input item named by the model, found in the root's input list, which is built first.
    void OnInit(const ModelPtr& model) override;
    void OnDeinit() override;
    /// "Name", "InputName", "HasNoTarget" and "EnableCachePerTarget" are notified, then the
    /// normalized input is computed.
    void OnModelChanged(const ModelPtr& newModel) override;
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnItemAdded() override;

private:
    void FollowInputValue(InputItemViewModel* input);
    [[nodiscard]] InputItemViewModel* FindInput(std::string_view name) const;
    void OnInputRemoved(InputItemViewModel* input);
    void OnInputNameChanged(InputItemViewModel* input, const std::string& oldName,
                            const std::string& newName);
    void OnInputValueChanged();

    Platform::Handle<InputItemViewModel> inputViewModel_;
    Platform::Subscription inputValueChanged_;
    InputEvent inputChanged_;
    InputEvent inputAdded_;
    InputEvent inputRemoved_;
    InputNameChangedEvent inputNameChanged_;
    Platform::Subscription listInputAdded_;
    Platform::Subscription listInputRemoved_;
    Platform::Subscription listInputNameChanged_;
    VariableFollower variables_;
};

/// The intelligence's input normalizations, in the designer's order. New normalizations are bound to
/// the intelligence's blackboard and resolve their input in its input container.
class InputNormalizationListViewModel final
    : public ContainerViewModel<InputNormalizationContainerModel, InputNormalizationModel,
                                InputNormalizationItemViewModel> {
protected:
    [[nodiscard]] ItemModelPtr CreateModel(const Platform::Type* runtimeType) override;
};

} // namespace Vantorel::Cognara::UI
