#pragma once

#include "vantorel/ui/creators/BaseTypeItemCreatorView.h"
#include "vantorel/ui/creators/NameFieldCreator.h"
#include "vantorel/ui/views/LoomworkResourcePaths.h"

#include <string>

namespace Vantorel::Common::UI {

/// A creator with a name field and a type popup: the button follows the name alone (as the name
/// creator's), and creating needs a chosen type as well.
template <class TListViewModel, class TItemViewModel, class TRootView>
class NameTypeItemCreatorView
    : public NameFieldCreator<BaseTypeItemCreatorView<TListViewModel, TItemViewModel, TRootView>> {
    using Base = NameFieldCreator<BaseTypeItemCreatorView<TListViewModel, TItemViewModel, TRootView>>;

public:
    NameTypeItemCreatorView()
        : Base(std::string(LoomworkResourcePaths::NameTypeItemCreatorView)) {}

protected:
    /// The button and the type popup, then the name field (labelled by the template).
    void OnLoadVisualAssetSuccess() override {
        Base::OnLoadVisualAssetSuccess();
        this->FindNameField();
    }

    /// Nothing while no type is chosen, even with the button enabled by the name.
    void CreateNewItem() override { this->CreateItemOfChosenType(ItemInfo(this->GetNameText())); }
};

} // namespace Vantorel::Common::UI
