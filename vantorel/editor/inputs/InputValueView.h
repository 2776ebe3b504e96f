#pragma once

#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/views/BaseView.h"

#include <utility>

// The raw value of the input behind a normalization or a consideration, as the tabs that show one
// show it. The field's life is the same everywhere; what it is bound to and what the modes do with it
// is the tab's.
namespace Vantorel::Cognara::UI {

/// A field for the value type of the input behind `TViewModel` (whose InputChanged announces a new
/// input); none without an input or for a value type without control. Rebuilt at every refresh and
/// whenever the input changes, after which the mode is applied again.
template <class TViewModel>
class InputValueView : public CognaraViewMemberOf<TViewModel> {
    using Base = CognaraViewMemberOf<TViewModel>;

public:
    /// Null without an input or a control for its value type.
    [[nodiscard]] Common::UI::ValueField* GetValueField() const { return valueField_.Get(); }

protected:
    /// The input whose value the field shows; null for none.
    [[nodiscard]] virtual const InputItemViewModel* GetInput(TViewModel& viewModel) const = 0;
    /// Readies a new field before it joins the view.
    virtual void OnValueFieldCreated(Common::UI::ValueField& field) = 0;

    void OnRefreshView(TViewModel* viewModel) override {
        Base::OnRefreshView(viewModel);
        RebuildValueField(GetInput(*viewModel));
    }
    void OnResetView() override {
        Base::OnResetView();
        RemoveValueField();
    }
    void OnRegisterViewModelEvents(TViewModel* viewModel) override {
        Base::OnRegisterViewModelEvents(viewModel);
        // The control must suit the new input's value type.
        inputChanged_ = viewModel->InputChanged().Subscribe([this](InputItemViewModel* input) {
            RebuildValueField(input);
            this->UpdateRuntimeMode();
        });
    }
    void OnUnregisterViewModelEvents(TViewModel* viewModel) override {
        inputChanged_.Reset();
        Base::OnUnregisterViewModelEvents(viewModel);
    }

private:
    void RebuildValueField(const InputItemViewModel* input) {
        RemoveValueField();
        if (input == nullptr) {
            return;
        }
        auto field = Common::UI::CreateView<Common::UI::ValueField>(input->GetValueType(), false, "Value");
        if (field->IsValid()) {
            OnValueFieldCreated(*field);
            valueField_ = &this->Add(std::move(field));
        }
    }

    void RemoveValueField() {
        Common::UI::ValueField* field = valueField_.Get();
        valueField_.Reset();
        if (field != nullptr) {
            field->RemoveFromParent();
        }
    }

    Platform::Handle<Common::UI::ValueField> valueField_;
    Platform::Subscription inputChanged_;
};

/// The raw value as the Normalization and Consideration tabs edit it: two-way bound to the view
/// model's "RawInput" and enabled in edit mode; disabled and unbound on a running copy.
template <class TViewModel>
class EditableInputValueView : public InputValueView<TViewModel> {
protected:
    void OnValueFieldCreated(Common::UI::ValueField& field) override { field.SetEnabled(false); }

    void OnEnableEditMode() override {
        if (Common::UI::ValueField* field = this->GetValueField()) {
            field->SetValueDataBinding("RawInput", Platform::Toolkit::BindingMode::TwoWay);
            field->SetEnabled(true);
        }
    }
    void OnEnableRuntimeMode() override {
        if (Common::UI::ValueField* field = this->GetValueField()) {
            if (Platform::Toolkit::Element* control = field->GetValueFieldConcrete()) {
                control->ClearBindings();
            }
            field->SetEnabled(false);
        }
    }
};

} // namespace Vantorel::Cognara::UI
