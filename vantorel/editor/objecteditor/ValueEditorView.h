#pragma once

#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/views/BaseView.h"

#include <string>

namespace Vantorel::Cognara::UI {

/// One value of a value view model (IValueViewModel), in the control that suits its type, bound both
/// ways to the view model's "ValueObject". The control is made anew at every binding.
template <class TViewModel>
class ValueEditorView : public CognaraViewMemberOf<TViewModel> {
public:
    /// Null while unbound and for a value type without control.
    [[nodiscard]] Common::UI::ValueField* GetValueField() const { return valueField_.Get(); }

    /// Makes the control for `viewModel` anew, as a refresh does.
    void UpdateValueField(TViewModel* viewModel) {
        RemoveValueField();
        if (viewModel == nullptr) {
            return;
        }
        auto field =
            Common::UI::CreateView<Common::UI::ValueField>(viewModel->GetValueType(), false, "Value");
        if (!field->IsValid()) {
            return;
        }
        field->SetValueDataBinding("ValueObject", Platform::Toolkit::BindingMode::TwoWay);
        valueField_ = &this->Add(std::move(field));
    }

protected:
    void OnRefreshView(TViewModel* viewModel) override {
        CognaraViewMemberOf<TViewModel>::OnRefreshView(viewModel);
        UpdateValueField(viewModel);
    }
    void OnResetView() override {
        CognaraViewMemberOf<TViewModel>::OnResetView();
        RemoveValueField();
    }

private:
    void RemoveValueField() {
        if (Common::UI::ValueField* field = valueField_.Get()) {
            valueField_.Reset();
            field->RemoveFromParent();
        }
    }

    Platform::Handle<Common::UI::ValueField> valueField_;
};

} // namespace Vantorel::Cognara::UI
