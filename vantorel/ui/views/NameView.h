#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/ElementExtension.h"
#include "vantorel/ui/views/MainView.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <string>

namespace Vantorel::Common::UI {

/// A named item with its editors: a title, the item's name (shown, not edited: names change in the
/// item's list cell) and a scrolled body under which subclasses put their editors. Its template holds
/// a label "TitleLabel", a scroll view "Container" and a text field "NameField".
template <class TViewModel, class TRootView>
class NameView : public RootViewMemberOf<TViewModel, TRootView> {
public:
    static constexpr std::string_view TitleLabelName = "TitleLabel";
    static constexpr std::string_view ContainerName = "Container";
    static constexpr std::string_view NameFieldName = "NameField";

    /// Null when the template lacks them.
    [[nodiscard]] Platform::Toolkit::ScrollView* GetContainer() const { return container_.Get(); }
    [[nodiscard]] Platform::Toolkit::Label* GetTitleLabel() const { return titleLabel_.Get(); }
    [[nodiscard]] Platform::Toolkit::TextField* GetNameField() const { return nameField_.Get(); }

protected:
    explicit NameView(std::string visualAssetPath)
        : RootViewMemberOf<TViewModel, TRootView>(std::move(visualAssetPath)) {}

    void OnLoadVisualAssetSuccess() override {
        RootViewMemberOf<TViewModel, TRootView>::OnLoadVisualAssetSuccess();
        titleLabel_ = this->template Query<Platform::Toolkit::Label>(TitleLabelName);
        container_ = this->template Query<Platform::Toolkit::ScrollView>(ContainerName);
        nameField_ = this->template Query<Platform::Toolkit::TextField>(NameFieldName);
        if (Platform::Toolkit::TextField* nameField = nameField_.Get()) {
            nameField->GetTextInput().SetPlaceholder("Name...");
            nameField->SetEnabled(false);
        }
    }

    /// The name field follows the view model's "Name".
    void OnRefreshView(TViewModel* viewModel) override {
        RootViewMemberOf<TViewModel, TRootView>::OnRefreshView(viewModel);
        if (Platform::Toolkit::TextField* nameField = nameField_.Get()) {
            Extensions::ElementExtension::SetDataBinding(*nameField, "value", "Name",
                                                         Platform::Toolkit::BindingMode::ToTarget);
        }
    }

    void OnResetView() override {
        RootViewMemberOf<TViewModel, TRootView>::OnResetView();
        if (Platform::Toolkit::TextField* nameField = nameField_.Get()) {
            nameField->ClearBindings();
        }
    }

private:
    Platform::Handle<Platform::Toolkit::ScrollView> container_;
    Platform::Handle<Platform::Toolkit::TextField> nameField_;
    Platform::Handle<Platform::Toolkit::Label> titleLabel_;
};

/// A named item that drives a sub pane.
template <class TViewModel, class TSubView, class TRootView>
class NameMainView : public WithSubView<NameView<TViewModel, TRootView>, TSubView> {
protected:
    explicit NameMainView(std::string visualAssetPath)
        : WithSubView<NameView<TViewModel, TRootView>, TSubView>(std::move(visualAssetPath)) {}
};

} // namespace Vantorel::Common::UI
