#pragma once

#include "vantorel/editor/common/CategoryField.h"
#include "vantorel/editor/common/DetailSubView.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/objecteditor/ObjectEditorView.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <memory>
#include <span>
#include <string>

namespace Vantorel::Cognara::UI {

class TargetFilterTabSubView;

/// A filter's row: its name, renamed by a double click and removed from its menu, in edit mode.
class TargetFilterNameItemView final : public BasicNameItemView<TargetFilterItemViewModel> {
public:
    TargetFilterNameItemView()
        : BasicNameItemView(true, true) {}
};

/// The filters, Name and Controls; the selected one is edited in the sub view.
class TargetFilterListView final
    : public MainBasicListView<TargetFilterListViewModel, TargetFilterItemViewModel, TargetFilterTabSubView> {
protected:
    std::unique_ptr<NameCell> MakeCellName() override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
};

/// Creates a filter of a chosen class under a new name. Categorised classes come first, by category,
/// then by class name; a blank category sorts as none, though the list still shows it.
class TargetFilterItemCreatorView final
    : public NameTypeItemCreatorView<TargetFilterListViewModel, TargetFilterItemViewModel> {
public:
    TargetFilterItemCreatorView();

    [[nodiscard]] std::string FormatListItem(const Platform::Type* itemType) const override;
    [[nodiscard]] int CompareChoices(const Platform::Type* choice1,
                                     const Platform::Type* choice2) const override;
};

/// The editor of one filter: its class as the title, its name, its category and its parameters.
class TargetFilterView final : public NameView<TargetFilterItemViewModel> {
public:
    TargetFilterView();

    [[nodiscard]] Platform::Toolkit::TextField* GetCategoryField() const { return category_.GetField(); }
    [[nodiscard]] ObjectEditorView<TargetFilterItemViewModel>* GetEditorView() const {
        return editorView_.Get();
    }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(TargetFilterItemViewModel* viewModel) override;
    void OnRefreshView(TargetFilterItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnEnableRuntimeMode() override;

private:
    CategoryField category_{CategoryField::RefreshStyle::BindToTarget};
    Platform::Handle<ObjectEditorView<TargetFilterItemViewModel>> editorView_;
};

/// The detail pane of the Target Filter tab: the selected filter's editor, hidden while none is.
class TargetFilterTabSubView final : public DetailSubView<TargetFilterView, TargetFilterItemViewModel> {
public:
    /// Shows the filter editor, then binds it to `viewModel`.
    void ShowEditorView(TargetFilterItemViewModel* viewModel) { ShowEditor(viewModel); }
    void HideEditorView() { HideEditor(); }
    [[nodiscard]] TargetFilterView* GetTargetFilterView() const { return GetEditorView(); }
};

/// The list pane of the Target Filter tab. Its title is one word.
class TargetFilterTabMainView final
    : public ListTabMainView<TargetFilterListViewModel, TargetFilterTabSubView, TargetFilterListView,
                             TargetFilterItemCreatorView> {
public:
    TargetFilterTabMainView()
        : ListTabMainView("TargetFilters") {}
};

/// The Target Filter tab: its list beside the selected filter's editor.
class TargetFilterTabSplitView final
    : public ListTabSplitView<TargetFilterTabMainView, TargetFilterTabSubView> {};

} // namespace Vantorel::Cognara::UI
