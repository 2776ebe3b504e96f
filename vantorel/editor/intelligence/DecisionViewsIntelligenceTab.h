#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/editor/decisions/DecisionDetailViews.h"
#include "vantorel/editor/intelligence/ActionTargetFilterViewsIntelligenceTab.h"
#include "vantorel/editor/intelligence/ConsiderationViewsIntelligenceTab.h"
#include "vantorel/editor/intelligence/DecisionViewModelsIntelligenceTab.h"
#include "vantorel/editor/objecteditor/ObjectNameEditorView.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/status/StatusNameItemViews.h"
#include "vantorel/editor/status/TargetScoreListViews.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Vantorel::Cognara::UI {

class DecisionItemViewModel;
class DecisionListViewModel;
class DecisionMakerItemViewModel;
class DecisionMakerSubView;

/// A decision's name cell in a decision maker's list: its live status, the winner mark in edit mode,
/// no rename; in edit mode "Remove" takes the reference out of the decision maker.
class DecisionNameItemViewIntelligenceTab final
    : public WinnerStatusNameItemView<DecisionItemViewModelIntelligenceTab> {
public:
    DecisionNameItemViewIntelligenceTab()
        : WinnerStatusNameItemView(true, false, true) {}

protected:
    void OnRegisterViewModelEvents(DecisionItemViewModelIntelligenceTab* viewModel) override;
    void OnUnregisterViewModelEvents(DecisionItemViewModelIntelligenceTab* viewModel) override;

private:
    void OnContextChanged(const DecisionContext& context);

    Platform::Subscription contextChanged_;
};

/// The decisions of one decision maker: Name, Best Target, Score, Controls, the last two from the
/// decision's pass result. The selected one shows in the decision maker's sub view.
class DecisionListViewIntelligenceTab final
    : public MainTargetScoreListView<DecisionListViewModelIntelligenceTab,
                                     DecisionItemViewModelIntelligenceTab, DecisionMakerSubView> {
public:
    DecisionListViewIntelligenceTab();

protected:
    [[nodiscard]] std::string GetTargetColumnTitle() const override { return "Best Target"; }
    std::unique_ptr<NameCell> MakeCellName() override;
    void BindCellTarget(Platform::Toolkit::Element& element, std::int32_t index) override;
    void BindCellScore(Platform::Toolkit::Element& element, std::int32_t index) override;
    void OnSelectionChanged(std::span<Platform::Object* const> items) override;
};

/// Adds a decision of the Decision tab to the decision maker: a popup of every decision, sorted,
/// with "CREATE NEW" last (it opens the Decision tab), and the "Add" button, enabled in edit mode for
/// a decision the maker does not reference yet. Every add and remove of the maker's list asks for a
/// decision pass.
class DecisionItemCreatorViewIntelligenceTab final
    : public ItemCreatorView<DecisionListViewModelIntelligenceTab, DecisionItemViewModelIntelligenceTab> {
public:
    DecisionItemCreatorViewIntelligenceTab();

    /// The popup's last entry: a decision item without model, shared by every creator.
    [[nodiscard]] static DecisionItemViewModel* GetCreateNewDecision();

    /// Null before the template is loaded.
    [[nodiscard]] ItemChoiceField<DecisionItemViewModel>* GetDecisionField() const {
        return decisionField_.Get();
    }

    /// False in runtime mode, for an empty name, without a view model, and for a decision the maker
    /// references already.
    [[nodiscard]] bool ValidateName(const std::string& name) const;

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnRefreshView(DecisionListViewModelIntelligenceTab* viewModel) override;
    void OnRegisterViewModelEvents(DecisionListViewModelIntelligenceTab* viewModel) override;
    void OnUnregisterViewModelEvents(DecisionListViewModelIntelligenceTab* viewModel) override;
    void CreateNewItem() override;

private:
    void UpdateDecisionFieldChoices(const DecisionListViewModel* decisions);
    void ValidateCreateButtonByName();
    void OnOwnItemsChanged();
    void OnDecisionRemoved(DecisionItemViewModel* decision);

    Platform::Handle<ItemChoiceField<DecisionItemViewModel>> decisionField_;
    Platform::Subscription createNewChosen_;
    Platform::Subscription choiceChanged_;
    Platform::Subscription itemAdded_;
    Platform::Subscription itemRemoved_;
    Platform::Subscription decisionAdded_;
    Platform::Subscription decisionRemoved_;
    Platform::Subscription decisionNameChanged_;
};

/// The foldout "Decisions" of a decision maker: the reorder toggle, the list and the creator.
class DecisionContainerViewIntelligenceTab final : public CognaraViewMemberOf<DecisionMakerItemViewModel> {
public:
    DecisionContainerViewIntelligenceTab();

    [[nodiscard]] DecisionMakerSubView* GetSubView() const { return subView_.Get(); }
    void InitSubView(DecisionMakerSubView* subView);

    [[nodiscard]] Platform::Toolkit::Toggle* GetReorderableToggle() const { return reorderableToggle_.Get(); }
    [[nodiscard]] DecisionListViewIntelligenceTab* GetListView() const { return listView_.Get(); }
    [[nodiscard]] DecisionItemCreatorViewIntelligenceTab* GetCreatorView() const {
        return creatorView_.Get();
    }

protected:
    void OnUpdateView(DecisionMakerItemViewModel* viewModel) override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<DecisionMakerSubView> subView_;
    Platform::Handle<Platform::Toolkit::Toggle> reorderableToggle_;
    Platform::Handle<DecisionListViewIntelligenceTab> listView_;
    Platform::Handle<DecisionItemCreatorViewIntelligenceTab> creatorView_;
    Platform::Subscription reorderableChanged_;
};

/// The detail pane beside a decision of the Intelligence tab: the selected target filter, action or
/// consideration, one at a time.
class DecisionSubViewIntelligenceTab final : public CognaraViewMember {
public:
    using ActionView = ObjectNameEditorView<ActionItemViewModelIntelligenceTab>;

    DecisionSubViewIntelligenceTab();

    [[nodiscard]] TargetFilterViewDecisionTab* GetTargetFilterView() const { return targetFilterView_.Get(); }
    /// Disabled: its fields are read, not edited.
    [[nodiscard]] ActionView* GetActionView() const { return actionView_.Get(); }
    [[nodiscard]] ConsiderationViewIntelligenceTab* GetConsiderationView() const {
        return considerationView_.Get();
    }

    void ShowTargetFilterView(TargetFilterItemViewModelDecisionTab* viewModel);
    void HideTargetFilterView();
    void ShowActionEditorView(ActionItemViewModelIntelligenceTab* viewModel);
    void HideActionEditorView();
    void ShowConsiderationView(ConsiderationItemViewModelIntelligenceTab* viewModel);
    void HideConsiderationView();

protected:
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    void HideAllExcept(const Common::IView* shown);

    Platform::Handle<TargetFilterViewDecisionTab> targetFilterView_;
    Platform::Handle<ActionView> actionView_;
    Platform::Handle<ConsiderationViewIntelligenceTab> considerationView_;
};

/// A decision of the Intelligence tab, read-only: its name and weight, its target filters, actions and
/// considerations, and "Edit", which opens it in the Decision tab.
class DecisionMainViewIntelligenceTab final
    : public NameMainView<DecisionItemViewModelIntelligenceTab, DecisionSubViewIntelligenceTab> {
public:
    DecisionMainViewIntelligenceTab();

    /// Null when the template lacks them.
    [[nodiscard]] Platform::Toolkit::FloatField* GetWeightField() const { return weightField_.Get(); }
    [[nodiscard]] Platform::Toolkit::Button* GetEditButton() const { return editButton_.Get(); }

    /// Activates the Decision tab on this decision's row.
    void SwitchToEditView();

    [[nodiscard]] TargetFilterContainerViewIntelligenceTab* GetTargetFilterContainerView() const {
        return targetFilterContainerView_.Get();
    }
    [[nodiscard]] ActionContainerViewIntelligenceTab* GetActionContainerView() const {
        return actionContainerView_.Get();
    }
    [[nodiscard]] ConsiderationContainerViewIntelligenceTab* GetConsiderationContainerView() const {
        return considerationContainerView_.Get();
    }

protected:
    void OnLoadVisualAssetSuccess() override;
    void OnInitSubView(DecisionSubViewIntelligenceTab* subView) override;
    void OnUpdateView(DecisionItemViewModelIntelligenceTab* viewModel) override;
    void OnRefreshView(DecisionItemViewModelIntelligenceTab* viewModel) override;
    void OnResetView() override;
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    Platform::Handle<TargetFilterContainerViewIntelligenceTab> targetFilterContainerView_;
    Platform::Handle<ActionContainerViewIntelligenceTab> actionContainerView_;
    Platform::Handle<ConsiderationContainerViewIntelligenceTab> considerationContainerView_;
    Platform::Handle<Platform::Toolkit::FloatField> weightField_;
    Platform::Handle<Platform::Toolkit::Button> editButton_;
    Platform::Subscription editClicked_;
};

/// A decision's pane in the Intelligence tab. Its fixed pane opens at the stored width and stores
/// every new width while the Intelligence tab is shown.
class DecisionSplitViewIntelligenceTab final
    : public SplitView<DecisionMainViewIntelligenceTab, DecisionSubViewIntelligenceTab> {
public:
    DecisionSplitViewIntelligenceTab();

protected:
    void FixedPane_OnGeometryChanged(const Platform::Toolkit::GeometryChangedEvent& event) override;
};

} // namespace Vantorel::Cognara::UI
