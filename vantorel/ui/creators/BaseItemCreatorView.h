#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <concepts>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// The bar below an editable list with which the user creates an item: a create button that asks
/// the bound list view model for a new item, enabled by the subclass's rules. The button starts
/// disabled.
template <class TListViewModel, class TItemViewModel, class TRootView>
requires std::derived_from<TListViewModel, IListViewModelWithViewModel<TItemViewModel>>
class BaseItemCreatorView : public RootViewMemberOf<TListViewModel, TRootView> {
    using Base = RootViewMemberOf<TListViewModel, TRootView>;

public:
    using ListViewModel = TListViewModel;
    using ItemViewModel = TItemViewModel;

    static constexpr std::string_view CreateButtonName = "CreateButton";

    /// Null when the template lacks it.
    [[nodiscard]] Platform::Toolkit::Button* GetCreateButton() const { return createButton_.Get(); }
    /// The button's text; subclasses set the field in their constructor, before the template loads,
    /// or override the getter.
    [[nodiscard]] virtual std::string GetCreateButtonText() const { return createButtonText_; }

protected:
    explicit BaseItemCreatorView(std::string visualAssetPath)
        : Base(std::move(visualAssetPath)) {}

    /// What the create button runs.
    virtual void CreateNewItem() = 0;

    void OnLoadVisualAssetSuccess() override {
        Base::OnLoadVisualAssetSuccess();
        Platform::Toolkit::Button* button = this->template Query<Platform::Toolkit::Button>(CreateButtonName);
        createButton_ = button;
        if (button != nullptr) {
            button->SetText(GetCreateButtonText());
            createClicked_ = button->Clicked().Subscribe([this] { CreateNewItem(); });
            button->SetEnabled(false);
        }
    }

    void SetCreateButtonEnabled(bool enabled) {
        if (Platform::Toolkit::Button* button = createButton_.Get()) {
            button->SetEnabled(enabled);
        }
    }

    std::string createButtonText_ = "Create";

private:
    Platform::Handle<Platform::Toolkit::Button> createButton_;
    Platform::Subscription createClicked_;
};

} // namespace Vantorel::Common::UI
