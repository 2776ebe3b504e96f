#pragma once

#include "vantorel/editor/common/DetailSubView.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/inputs/ScoringMemberFields.h"
#include "vantorel/editor/objecteditor/ObjectEditorView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/MainView.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

/// The name cell of an input: renamed in place, removed from its menu.
class InputNameItemView final : public BasicNameItemView<InputItemViewModel> {
public:
    InputNameItemView()
        : BasicNameItemView(true, true) {}
};

/// The value cell of an input: typed in edit mode; in runtime mode it shows, read only, the value the
/// running input sampled last.
class InputValueItemView final : public ValueItemView<InputItemViewModel> {
protected:
    void OnEnableEditMode() override;
    void OnEnableRuntimeMode() override;
};

/// Creates an input of any registered input class, under a new name.
class InputItemCreatorView final : public NameTypeItemCreatorView<InputListViewModel, InputItemViewModel> {
public:
    InputItemCreatorView();

    /// "Basic/BasicInputFloat": the category, or else the value type's name, then the class name.
    [[nodiscard]] std::string FormatListItem(const Platform::Type* itemType) const override;
    /// Categorised classes first, then by value type, then by class name.
    [[nodiscard]] int CompareChoices(const Platform::Type* choice1,
                                     const Platform::Type* choice2) const override;
};

/// The detail of the selected input: its class as title, its name, category and flags, and the
/// parameters of its class. In runtime mode only the category is read only: the flags and
/// parameters change the running input at once.
class InputView final : public NameView<InputItemViewModel> {
public:
    InputView();

    [[nodiscard]] const ScoringMemberFields& GetFields() const { return fields_; }
    /// The parameters of the input's class; null before the template loaded.
    [[nodiscard]] ObjectEditorView<InputItemViewModel>* GetEditorView() const { return editorView_.Get(); }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(InputItemViewModel* viewModel) override;
    void OnRefreshView(InputItemViewModel* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;
    void OnEnableRuntimeMode() override;

private:
    ScoringMemberFields fields_;
    Platform::Handle<ObjectEditorView<InputItemViewModel>> editorView_;
};

/// The detail pane of the Input tab: the selected input's editor, hidden while no row is selected.
class InputTabSubView final : public DetailSubView<InputView, InputItemViewModel> {
public:
    [[nodiscard]] InputView* GetInputView() const { return GetEditorView(); }
    /// Shows the input editor, then binds it to `viewModel`.
    void ShowInputEditorView(InputItemViewModel* viewModel) { ShowEditor(viewModel); }
    void HideInputEditorView() { HideEditor(); }
};

/// The inputs: Name (renamed in place), Value and Controls. The selected row's input is edited in
/// the sub view.
class InputListView final
    : public Common::UI::WithSubView<NameValueListView<InputListViewModel, InputItemViewModel>,
                                     InputTabSubView> {
protected:
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
    std::unique_ptr<NameCell> MakeCellName() override;
    std::unique_ptr<Platform::Toolkit::Element> MakeCellValue() override;
};

/// The list pane of the Input tab: title, "Reorderable" toggle, list and creator.
class InputTabMainView final
    : public ListTabMainView<InputListViewModel, InputTabSubView, InputListView, InputItemCreatorView> {
public:
    InputTabMainView()
        : ListTabMainView("Inputs") {}
};

/// The Input tab: its list beside the selected input's detail.
class InputTabSplitView final : public ListTabSplitView<InputTabMainView, InputTabSubView> {};

} // namespace Vantorel::Cognara::UI
