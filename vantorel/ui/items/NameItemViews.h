#pragma once

#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/items/BaseNameItemView.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"
#include "vantorel/ui/views/ElementExtension.h"

#include <concepts>

namespace Vantorel::Common::UI {

/// A name cell whose label follows the item's "Name".
template <class TItemViewModel, class TRootView>
class BasicNameItemView : public BaseNameItemView<TItemViewModel, TRootView> {
public:
    explicit BasicNameItemView(bool enableRename, bool enableRemove = true)
        : BaseNameItemView<TItemViewModel, TRootView>(enableRename, enableRemove) {}

protected:
    void OnRefreshView(TItemViewModel* viewModel) override {
        BaseNameItemView<TItemViewModel, TRootView>::OnRefreshView(viewModel);
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            Extensions::ElementExtension::SetDataBinding(*label, "text", "Name",
                                                         Platform::Toolkit::BindingMode::ToTarget);
        }
    }

    void OnResetView() override {
        BaseNameItemView<TItemViewModel, TRootView>::OnResetView();
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->ClearBindings();
        }
    }
};

/// A name cell that shows the name of the item's type, written once per binding. It renames
/// nothing; it removes.
template <class TItemViewModel, class TRootView>
requires std::derived_from<TItemViewModel, ITypeNameViewModel>
class TypeNameItemView : public BaseNameItemView<TItemViewModel, TRootView> {
public:
    TypeNameItemView()
        : BaseNameItemView<TItemViewModel, TRootView>(false, true) {}

protected:
    void OnRefreshView(TItemViewModel* viewModel) override {
        BaseNameItemView<TItemViewModel, TRootView>::OnRefreshView(viewModel);
        if (Platform::Toolkit::Label* label = this->GetNameLabel()) {
            label->SetText(viewModel->GetTypeName());
        }
    }
};

} // namespace Vantorel::Common::UI
