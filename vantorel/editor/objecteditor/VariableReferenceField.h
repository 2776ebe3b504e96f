#pragma once

#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/fields/RootViewFields.h"
#include "vantorel/ui/fields/ValueField.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantorel::Cognara::UI {

class BlackboardViewModel;
class CognaraView;
class VariableViewModel;

/// The boxed variable reference a VariableReferenceField edits. Two are the same when they share one
/// box, so a new box of an equal reference still counts as a new value.
struct VariableReferenceBox {
    Platform::Value reference;

    friend bool operator==(const VariableReferenceBox& a, const VariableReferenceBox& b) {
        return a.reference.Data() == b.reference.Data();
    }
};

/// The control of a variable-reference parameter: the constant's own input control, or, with the
/// toggle on, a popup of the blackboard's variables of the reference's value type. The popup follows
/// the Blackboard tab's list live and offers "CREATE NEW", which opens that tab.
///
/// The field edits the reference in its own box (see GetReference): every change is raised with that
/// box through ReferenceChanged, a commit through InputApplied. Its "value" property is the boxed
/// reference. Built in two phases, as every custom field.
class VariableReferenceField final
    : public Common::UI::RootViewMemberField<VariableReferenceBox, CognaraView> {
public:
    /// The smallest width of the constant's control, in pixels.
    static constexpr float ValueFieldMinWidth = 120.0f;

    explicit VariableReferenceField(std::string label);
    ~VariableReferenceField() override;

    [[nodiscard]] std::string_view GetTypeName() const override { return "VariableReferenceField"; }

    /// The choice that stands for "CREATE NEW": one view model without model, shared by every field.
    [[nodiscard]] static VariableViewModel* GetCreateNewVariable();

    /// The reference edited, boxed; empty while none was given.
    [[nodiscard]] const Platform::Value& GetReference() const { return GetValue().reference; }
    /// Shows `reference` (a boxed `VariableReference<T>`), which the field then edits in place.
    void SetReference(Platform::Value reference) { SetValue(VariableReferenceBox{std::move(reference)}); }

    /// Raised with the reference's box after every change the user makes.
    [[nodiscard]] Platform::Event<const Platform::Value&>& ReferenceChanged() { return referenceChanged_; }
    /// Raised when a change is committed.
    [[nodiscard]] Platform::Event<>& InputApplied() { return inputApplied_; }

    /// The selected variable, whose value changes the field follows; null for none.
    [[nodiscard]] VariableViewModel* GetVariableViewModel() const { return variableViewModel_.Get(); }
    void SetVariableViewModel(VariableViewModel* variableViewModel);
    /// The blackboard list whose additions, removals and renames the field follows; null while none
    /// is known, and then the popup offers only "CREATE NEW".
    [[nodiscard]] BlackboardViewModel* GetBlackboardViewModel() const { return blackboardViewModel_.Get(); }
    void SetBlackboardViewModel(BlackboardViewModel* blackboardViewModel);

    /// Shows the reference's constant, its choices and its kind; nothing for what is no reference.
    void UpdateView(const Platform::Value& reference);

    [[nodiscard]] Platform::Toolkit::Toggle& GetIsBlackboardReferenceField() const { return *toggle_; }
    [[nodiscard]] ItemChoiceField<VariableViewModel>& GetVariableSelectionField() const { return *popup_; }
    [[nodiscard]] Platform::Toolkit::Element& GetValueFieldContainer() const { return *valueFieldContainer_; }
    /// The constant's control; null before the first reference and for a value type without one.
    [[nodiscard]] Common::UI::ValueField* GetValueField() const { return valueField_.Get(); }

    /// "value" is the boxed reference itself.
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;
    bool SetPropertyWithoutNotify(std::string_view name, const Platform::Value& value) override;

protected:
    /// Follows the Blackboard tab's list, and the tab's later lists, from here on.
    void OnAttachToPanel(const Platform::Toolkit::PanelEvent& event) override;

private:
    void UpdateValueField(const Platform::Type* valueType, const Platform::Value& valueObject);
    void CreateValueField(const Platform::Type* valueType);
    void UpdateIsBlackboardReferenceField(bool isBlackboardReference);
    void ShowVariableSelectionField();
    void ShowValueField();
    void RebuildChoices();

    void OnCreateNewChosen();
    void OnVariableChosen(VariableViewModel* chosen);
    void OnToggled(bool isBlackboardReference);
    void OnVariableAdded(VariableViewModel* variable);
    void OnVariableRemoved(VariableViewModel* variable);
    void OnVariableRenamed(VariableViewModel* variable, const std::string& newName);
    void RaiseChangedAndApplied();
    void RaiseReferenceChanged();

    std::string valueFieldLabel_;
    const Platform::Type* valueType_ = nullptr;
    Platform::Toolkit::Element* valueFieldContainer_ = nullptr;
    ItemChoiceField<VariableViewModel>* popup_ = nullptr;
    Platform::Toolkit::Toggle* toggle_ = nullptr;
    Platform::Handle<Common::UI::ValueField> valueField_;
    Platform::Handle<VariableViewModel> variableViewModel_;
    Platform::Handle<BlackboardViewModel> blackboardViewModel_;
    Platform::Event<const Platform::Value&> referenceChanged_;
    Platform::Event<> inputApplied_;
    // Each ends with this field, whichever side goes first.
    std::vector<Platform::Subscription> controlChanged_;
    std::vector<Platform::Subscription> blackboardChanged_;
    Platform::Subscription mainViewModelChanged_;
    Platform::Subscription variableValueChanged_;
};

} // namespace Vantorel::Cognara::UI
