#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/fields/ValueField.h"
#include "vantorel/ui/items/BaseItemView.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"
#include "vantorel/ui/views/BaseView.h"

#include <concepts>
#include <string_view>

namespace Vantorel::Common::UI {

/// The cell of a value: the input control that suits the bound item's value type, delayed and
/// disabled, made anew at every binding. A type without control leaves the cell empty. The editor's
/// value cells enable the field and bind it in their mode hooks.
template <class TItemViewModel, class TRootView>
requires std::derived_from<TItemViewModel, IValueViewModel>
class ValueItemView : public BaseItemView<TItemViewModel, TRootView> {
public:
    /// The value's source property.
    static constexpr std::string_view ValuePropertyName = "ValueObject";

    ValueItemView()
        : BaseItemView<TItemViewModel, TRootView>({}) {}

    /// Null while the cell is empty.
    [[nodiscard]] ValueField* GetValueField() const { return valueField_.Get(); }

protected:
    void OnRefreshView(TItemViewModel* viewModel) override {
        BaseItemView<TItemViewModel, TRootView>::OnRefreshView(viewModel);
        RemoveValueField();
        auto field = CreateView<ValueField>(viewModel->GetValueType(), true, std::string());
        if (field->IsValid()) {
            field->SetEnabled(false);
            valueField_ = &this->Add(std::move(field));
        }
    }

    void OnResetView() override {
        BaseItemView<TItemViewModel, TRootView>::OnResetView();
        RemoveValueField();
    }

    void EnableValueField() {
        if (ValueField* field = GetValueField()) {
            field->SetEnabled(true);
        }
    }
    void DisableValueField() {
        if (ValueField* field = GetValueField()) {
            field->SetEnabled(false);
        }
    }
    /// The control follows the item's "ValueObject" both ways.
    void SetValueFieldBinding() {
        if (ValueField* field = GetValueField()) {
            field->SetValueDataBinding(ValuePropertyName, Platform::Toolkit::BindingMode::TwoWay);
        }
    }
    void ClearValueFieldBinding() {
        if (ValueField* field = GetValueField();
            field != nullptr && field->GetValueFieldConcrete() != nullptr) {
            field->GetValueFieldConcrete()->ClearBinding("value");
        }
    }

private:
    void RemoveValueField() {
        if (ValueField* field = valueField_.Get()) {
            valueField_.Reset();
            field->RemoveFromParent();
        }
    }

    Platform::Handle<ValueField> valueField_;
};

} // namespace Vantorel::Common::UI
