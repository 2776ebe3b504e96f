#pragma once

#include "vantorel/editor/blackboard/BlackboardViewModels.h"
#include "vantorel/editor/common/CategoryField.h"
#include "vantorel/editor/common/DetailSubView.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/common/TypeChoiceOrder.h"
#include "vantorel/editor/objecteditor/ObjectEditorView.h"
#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/ListControls.h"

#include <memory>
#include <span>
#include <string>

namespace Vantorel::Cognara::UI {

class VariableView;

/// The detail pane of the Blackboard tab: the selected variable's editor, hidden while no row is
/// selected.
class BlackboardTabSubView final : public DetailSubView<VariableView, VariableViewModel> {
public:
    /// Null before the pane is built.
    [[nodiscard]] VariableView* GetVariableView() const { return GetEditorView(); }
    /// Shows the variable editor bound to `viewModel`.
    void ShowVariableView(VariableViewModel* viewModel) { ShowEditor(viewModel); }
    void HideVariableView() { HideEditor(); }
};

/// A variable's details: its type as the title, its name (edited in the list), its category, and
/// an object editor, which shows nothing for a variable (a variable is no generic model): its value
/// is edited in the list's Value column.
class VariableView final : public NameView<VariableViewModel> {
public:
    VariableView();

    /// Null before the template loaded.
    [[nodiscard]] Platform::Toolkit::TextField* GetCategoryField() const { return category_.GetField(); }
    [[nodiscard]] ObjectEditorView<VariableViewModel>* GetEditorView() const { return editorView_.Get(); }

protected:
    /// The category field, then the object editor, go into the template's scrolling container.
    void OnInitialize() override;
    void OnUpdateView(VariableViewModel* viewModel) override;
    void OnRefreshView(VariableViewModel* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;
    /// The category stays disabled from then on.
    void OnEnableRuntimeMode() override;

private:
    // Shown once at each refresh, not followed.
    CategoryField category_{CategoryField::RefreshStyle::WriteWithoutNotify};
    Platform::Handle<ObjectEditorView<VariableViewModel>> editorView_;
};

/// The name cell of a variable: renamed by a double click, removed through its menu.
class VariableNameItemView final : public BasicNameItemView<VariableViewModel> {
public:
    VariableNameItemView()
        : BasicNameItemView(true, true) {}
};

/// The value cell of a variable: enabled and bound both ways in both modes, so that a value edited
/// on a running agent reaches its blackboard at once.
class VariableValueItemView final : public ValueItemView<VariableViewModel> {
protected:
    void OnEnableEditMode() override { BindAndEnable(); }
    void OnEnableRuntimeMode() override { BindAndEnable(); }

private:
    void BindAndEnable() {
        SetValueFieldBinding();
        EnableValueField();
    }
};

/// The blackboard's variables with their values: the columns Name, Value and Controls. The selected
/// row is shown in the tab's sub view.
class VariableListView final
    : public Common::UI::WithSubView<NameValueListView<BlackboardViewModel, VariableViewModel>,
                                     BlackboardTabSubView> {
protected:
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
    std::unique_ptr<NameCell> MakeCellName() override;
    std::unique_ptr<Platform::Toolkit::Element> MakeCellValue() override;
};

/// Creates a variable of a chosen variable type under a new name. Types read without "Variable":
/// Basic/Float in the list and Float once chosen for `FloatVariable`; those with a category first.
class VariableItemCreatorView final : public NameTypeItemCreatorView<BlackboardViewModel, VariableViewModel> {
public:
    VariableItemCreatorView();

    [[nodiscard]] std::string FormatListItem(const Platform::Type* itemType) const override;
    [[nodiscard]] std::string FormatSelectedItem(const Platform::Type* itemType) const override;
    [[nodiscard]] int CompareChoices(const Platform::Type* choice1,
                                     const Platform::Type* choice2) const override;

private:
    TypeChoiceRules rules_;
};

/// The list pane of the Blackboard tab: the title "Blackboard", then, scrolled, the "Reorderable"
/// toggle, the variable list and the creator.
class BlackboardTabMainView final : public ListTabMainView<BlackboardViewModel, BlackboardTabSubView,
                                                           VariableListView, VariableItemCreatorView> {
public:
    BlackboardTabMainView()
        : ListTabMainView("Blackboard") {}
};

/// The Blackboard tab: the variable list beside the selected variable's details.
class BlackboardTabSplitView final : public ListTabSplitView<BlackboardTabMainView, BlackboardTabSubView> {};

} // namespace Vantorel::Cognara::UI
