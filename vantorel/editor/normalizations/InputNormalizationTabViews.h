#pragma once

#include "vantorel/editor/common/DetailSubView.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/inputs/InputValueView.h"
#include "vantorel/editor/inputs/ScoringMemberFields.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/editor/objecteditor/ObjectEditorView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/fields/ValueField.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

/// The name cell of a normalization: renamed in place, removed from its menu.
class InputNormalizationNameItemView final : public BasicNameItemView<InputNormalizationItemViewModel> {
public:
    InputNormalizationNameItemView()
        : BasicNameItemView(true, true) {}
};

/// Creates a normalization of any registered normalization class, under a new name.
class InputNormalizationItemCreatorView final
    : public NameTypeItemCreatorView<InputNormalizationListViewModel, InputNormalizationItemViewModel> {
public:
    InputNormalizationItemCreatorView();

    /// "Range/InRangeNormalizationFloat": the category, or else the value type's name, then the class.
    [[nodiscard]] std::string FormatListItem(const Platform::Type* itemType) const override;
    /// Categorised classes first, then by value type, then by class name.
    [[nodiscard]] int CompareChoices(const Platform::Type* choice1,
                                     const Platform::Type* choice2) const override;
};

/// The raw value of the normalization's input, typed right here in edit mode; read only in runtime
/// mode. It follows the input the normalization links.
class InputValueViewNormalizationTab final : public EditableInputValueView<InputNormalizationItemViewModel> {
protected:
    [[nodiscard]] const InputItemViewModel*
    GetInput(InputNormalizationItemViewModel& viewModel) const override {
        return viewModel.GetInputViewModel();
    }
};

/// The "Input" foldout of a normalization: the popup that links one of the inputs whose value type
/// the normalization takes, and the raw value of the linked one.
class InputViewNormalizationTab final : public CognaraViewMemberOf<InputNormalizationItemViewModel> {
public:
    using InputChoiceField = ItemChoiceField<InputItemViewModel>;

    /// The popup's "CREATE NEW" entry: an input without model, made once, never destroyed.
    [[nodiscard]] static InputItemViewModel* CreateNewInput();

    /// Null before the view is built.
    [[nodiscard]] InputChoiceField* GetInputField() const { return inputField_.Get(); }
    [[nodiscard]] InputValueViewNormalizationTab* GetInputValueView() const { return inputValueView_.Get(); }

protected:
    void OnLoadVisualAssetFailed() override;
    void OnUpdateView(InputNormalizationItemViewModel* viewModel) override;
    void OnRefreshView(InputNormalizationItemViewModel* viewModel) override;
    void OnModelChanged(Common::IModel* newModel) override;
    void OnRegisterViewModelEvents(InputNormalizationItemViewModel* viewModel) override;
    void OnUnregisterViewModelEvents(InputNormalizationItemViewModel* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    void RebuildChoices(InputNormalizationItemViewModel& viewModel);
    void OnChoiceChanged(InputItemViewModel* previous, InputItemViewModel* chosen);
    void OnInputAdded(InputItemViewModel* input);
    void OnInputRemoved(InputItemViewModel* input);
    void OnInputNameChanged(InputItemViewModel* input);

    Platform::Handle<InputChoiceField> inputField_;
    Platform::Handle<InputValueViewNormalizationTab> inputValueView_;
    Platform::Subscription choiceChanged_;
    Platform::Subscription createNewChosen_;
    std::vector<Platform::Subscription> viewModelEvents_;
};

/// The detail of the selected normalization: its class as title, its name, category and flags, the
/// parameters of its class, its normalized input (live in edit mode) and its input.
class InputNormalizationView final : public NameView<InputNormalizationItemViewModel> {
public:
    InputNormalizationView();

    [[nodiscard]] const ScoringMemberFields& GetFields() const { return fields_; }
    /// The parameters of the normalization's class; null before the template loaded.
    [[nodiscard]] ObjectEditorView<InputNormalizationItemViewModel>* GetEditorView() const {
        return editorView_.Get();
    }
    [[nodiscard]] Platform::Toolkit::FloatField* GetNormalizedInputField() const {
        return normalizedInputField_.Get();
    }
    [[nodiscard]] InputViewNormalizationTab* GetInputView() const { return inputView_.Get(); }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnUpdateView(InputNormalizationItemViewModel* viewModel) override;
    void OnRefreshView(InputNormalizationItemViewModel* viewModel) override;
    void OnEnableEditMode() override;
    void OnEnableRuntimeMode() override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    ScoringMemberFields fields_;
    Platform::Handle<ObjectEditorView<InputNormalizationItemViewModel>> editorView_;
    Platform::Subscription parameterChanged_;
    Platform::Handle<Platform::Toolkit::FloatField> normalizedInputField_;
    Platform::Handle<InputViewNormalizationTab> inputView_;
};

/// The detail pane of the Input Normalization tab: the selected normalization's editor, hidden while
/// no row is selected.
class InputNormalizationTabSubView final
    : public DetailSubView<InputNormalizationView, InputNormalizationItemViewModel> {
public:
    [[nodiscard]] InputNormalizationView* GetInputNormalizationView() const { return GetEditorView(); }
    /// Shows the normalization editor, then binds it to `viewModel`.
    void ShowInputEditorView(InputNormalizationItemViewModel* viewModel) { ShowEditor(viewModel); }
    void HideInputEditorView() { HideEditor(); }
};

/// The normalizations: Name (renamed in place) and Controls; the selection is kept in the list view
/// model, and the selected row's normalization is edited in the sub view.
class InputNormalizationListView final
    : public MainBasicListView<InputNormalizationListViewModel, InputNormalizationItemViewModel,
                               InputNormalizationTabSubView> {
protected:
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
    std::unique_ptr<NameCell> MakeCellName() override;
};

/// The list pane of the Input Normalization tab: title, "Reorderable" toggle, list and creator.
class InputNormalizationTabMainView final
    : public ListTabMainView<InputNormalizationListViewModel, InputNormalizationTabSubView,
                             InputNormalizationListView, InputNormalizationItemCreatorView> {
public:
    InputNormalizationTabMainView()
        : ListTabMainView("Input Normalizations") {}
};

/// The Input Normalization tab: its list beside the selected normalization's detail.
class InputNormalizationTabSplitView final
    : public ListTabSplitView<InputNormalizationTabMainView, InputNormalizationTabSubView> {};

} // namespace Vantorel::Cognara::UI
