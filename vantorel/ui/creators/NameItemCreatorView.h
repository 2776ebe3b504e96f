#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/creators/BaseItemCreatorView.h"
#include "vantorel/ui/creators/NameFieldCreator.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// A creator of items known by name: a name field labelled "Name" and the create button, which
/// makes an item of the list's own item model type under the typed name.
template <class TListViewModel, class TItemViewModel, class TRootView>
class NameItemCreatorView
    : public NameFieldCreator<BaseItemCreatorView<TListViewModel, TItemViewModel, TRootView>> {
    using Base = NameFieldCreator<BaseItemCreatorView<TListViewModel, TItemViewModel, TRootView>>;

public:
    explicit NameItemCreatorView(
        std::string visualAssetPath = std::string(LoomworkResourcePaths::NameItemCreatorView))
        : Base(std::move(visualAssetPath)) {}

protected:
    void OnLoadVisualAssetSuccess() override {
        Base::OnLoadVisualAssetSuccess();
        this->FindNameField();
        if (Platform::Toolkit::TextField* field = this->GetNameField()) {
            field->SetLabel("Name");
        }
    }

    /// The field keeps its text; the added item disables the button.
    void CreateNewItem() override {
        if (TListViewModel* viewModel = this->GetViewModel()) {
            viewModel->CreateItem(nullptr, ItemInfo(this->GetNameText()));
        }
    }

    /// A name became taken or free; the editor's creators extend these.
    virtual void OnItemAdded(TItemViewModel* /*item*/) {
        this->ValidateCreateButtonByName(this->GetNameText());
    }
    virtual void OnItemRemoved(TItemViewModel* /*item*/) {
        this->ValidateCreateButtonByName(this->GetNameText());
    }

private:
    void HandleItemAdded(TItemViewModel* item) final { OnItemAdded(item); }
    void HandleItemRemoved(TItemViewModel* item) final { OnItemRemoved(item); }
};

} // namespace Vantorel::Common::UI
