#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/items/BaseItemView.h"
#include "vantorel/ui/items/NameItemEditor.h"

#include <memory>
#include <optional>

namespace Vantorel::Common::UI {

/// A cell that shows an item's name in a bold label and, in edit mode, lets the user rename the item
/// (double click, F2 on the selected item, or the "Rename" context action) and remove it ("Remove").
/// Subclasses fill the label.
template <class TItemViewModel, class TRootView>
class BaseNameItemView : public BaseItemView<TItemViewModel, TRootView> {
public:
    explicit BaseNameItemView(bool enableRename, bool enableRemove = true)
        : BaseItemView<TItemViewModel, TRootView>({})
        , enableRename_(enableRename)
        , enableRemove_(enableRemove) {}

    /// Null until the rename function is installed.
    [[nodiscard]] Platform::Toolkit::TextField* GetRenameField() const {
        return editor_ ? editor_->GetRenameField() : nullptr;
    }

protected:
    [[nodiscard]] Platform::Toolkit::Label* GetNameLabel() const { return nameLabel_.Get(); }

    void OnInitialize() override {
        BaseItemView<TItemViewModel, TRootView>::OnInitialize();
        auto label = std::make_unique<Platform::Toolkit::Label>();
        label->SetFocusable(true);
        Platform::Toolkit::Style& style = label->GetStyle();
        style.fontStyle = Platform::Toolkit::FontStyle::Bold;
        style.flexGrow = 1.0f;
        style.textAlign = Platform::Toolkit::TextAlign::MiddleLeft;
        nameLabel_ = &this->Add(std::move(label));
        editor_.emplace(
            *this, *nameLabel_.Get(), [this]() -> IItemViewModel* { return this->GetViewModel(); },
            [this] { return !this->IsRuntime(); });
    }

    /// At every binding in edit mode; each function is installed once.
    void OnEnableEditMode() override {
        BaseItemView<TItemViewModel, TRootView>::OnEnableEditMode();
        if (enableRemove_) {
            AddRemoveFunction();
        }
        if (enableRename_) {
            AddRenameFunction();
        }
    }

    void AddRemoveFunction() {
        if (editor_) {
            editor_->AddRemoveFunction();
        }
    }
    void AddRenameFunction() {
        if (editor_) {
            editor_->AddRenameFunction();
        }
    }

private:
    Platform::Handle<Platform::Toolkit::Label> nameLabel_;
    std::optional<NameItemEditor> editor_;
    bool enableRename_;
    bool enableRemove_;
};

} // namespace Vantorel::Common::UI
