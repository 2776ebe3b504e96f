#pragma once

#include "vantorel/ui/items/BaseItemView.h"

namespace Vantorel::Common::UI {

/// The cell of a list's controls column: a remove button, centred.
template <class TItemViewModel, class TRootView>
class ControlsItemView : public BaseItemView<TItemViewModel, TRootView> {
public:
    ControlsItemView()
        : BaseItemView<TItemViewModel, TRootView>({}) {}

protected:
    void OnInitialize() override {
        BaseItemView<TItemViewModel, TRootView>::OnInitialize();
        this->CreateRemoveButton();
        this->GetStyle().alignItems = Platform::Toolkit::Align::Center;
        this->GetStyle().justifyContent = Platform::Toolkit::Align::Center;
    }
};

/// A row that holds a remove button.
template <class TItemViewModel, class TRootView>
class DeletableItemView : public BaseItemView<TItemViewModel, TRootView> {
public:
    DeletableItemView()
        : BaseItemView<TItemViewModel, TRootView>({}) {}

protected:
    void OnInitialize() override {
        BaseItemView<TItemViewModel, TRootView>::OnInitialize();
        this->CreateRemoveButton();
    }
};

} // namespace Vantorel::Common::UI
