#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/ListTabMainView.h"
#include "vantorel/editor/common/TypeChoiceOrder.h"
#include "vantorel/editor/decisions/DecisionDetailViews.h"
#include "vantorel/editor/decisions/DecisionReferenceCreatorViews.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"
#include "vantorel/editor/root/CognaraViewMember.h"
#include "vantorel/editor/status/TargetScoreListViews.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/ChoiceFields.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/BaseView.h"

#include <memory>
#include <span>
#include <string>

// What the decision editor edits besides the decision's own settings: its actions and its
// references to considerations and target filters, each a list whose selected row shows its detail
// in the decision's sub pane.

namespace Vantorel::Cognara::UI {

/// A list of the decision editor: its selected row is shown in the sub pane's detail (`Show`), no
/// selection hides it (`Hide`), and hiding that detail by other means clears the selection.
/// `TListBase` is the main list it extends, `TCell` its name cell; `GetDetail` reads the detail.
template <class TListBase, class TCell, auto Show, auto Hide, auto GetDetail>
class DecisionDetailListView : public TListBase {
protected:
    std::unique_ptr<typename TListBase::NameCell> MakeCellName() override {
        return Common::UI::CreateView<TCell>();
    }

    void OnSelectionChanged(std::span<Platform::Object* const> items) override {
        TListBase::OnSelectionChanged(items);
        ShowSelectedDetail(this->GetSubView(), this->GetSelectedItem(), Show, Hide);
    }

    void OnInitSubView(DecisionSubView* subView) override {
        TListBase::OnInitSubView(subView);
        if (auto* detail = subView != nullptr ? (subView->*GetDetail)() : nullptr) {
            detailHidden_ = detail->Hidden().Subscribe([this] {
                if (this->GetSelectedIndex() >= 0) {
                    this->ClearSelection();
                }
            });
        }
    }

private:
    Platform::Subscription detailHidden_;
};

// ---- Actions

/// The type of an action; removable in edit mode, never renamed.
class ActionNameItemViewDecisionTab final : public TypeNameItemView<ActionItemViewModel> {};

/// A decision's actions, by type, coloured by their task's status.
class ActionListViewDecisionTab final
    : public DecisionDetailListView<
          MainTypeListView<ActionListViewModel, ActionItemViewModel, DecisionSubView>,
          ActionNameItemViewDecisionTab, &DecisionSubView::ShowActionEditorView,
          &DecisionSubView::HideActionEditorView, &DecisionSubView::GetActionEditorView> {
public:
    ActionListViewDecisionTab() { LoadStyleSheet(LoomworkResourcePaths::StatusListView); }
};

/// Adds an action of a chosen type; categorised types come first.
class ActionItemCreatorViewDecisionTab final
    : public BasicTypeItemCreatorView<ActionListViewModel, ActionItemViewModel> {
public:
    ActionItemCreatorViewDecisionTab();

    [[nodiscard]] std::string FormatListItem(const Platform::Type* type) const override;
    [[nodiscard]] int CompareChoices(const Platform::Type* a, const Platform::Type* b) const override;
};

/// A decision's actions with the settings of how they run: keep running, repeat count, the list,
/// the execution mode (shown only for more than one action) and the type creator.
class ActionContainerViewDecisionTab final : public CognaraViewMemberOf<DecisionItemViewModel> {
public:
    [[nodiscard]] ActionListViewDecisionTab* GetListView() const { return listView_.Get(); }
    [[nodiscard]] ActionItemCreatorViewDecisionTab* GetCreatorView() const { return creatorView_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetKeepRunningUntilFinishedToggle() const {
        return keepRunningToggle_.Get();
    }
    [[nodiscard]] Platform::Toolkit::IntegerField* GetMaxRepeatCountField() const {
        return maxRepeatCountField_.Get();
    }
    [[nodiscard]] Platform::Toolkit::EnumField* GetExecutionModeField() const {
        return executionModeField_.Get();
    }
    [[nodiscard]] Platform::Toolkit::Toggle* GetReorderableToggle() const { return reorderableToggle_.Get(); }
    [[nodiscard]] DecisionSubView* GetSubView() const { return subView_.Get(); }

    void InitSubView(DecisionSubView* subView);

protected:
    void OnLoadVisualAssetFailed() override;
    void OnUpdateView(DecisionItemViewModel* item) override;
    void OnRootViewChanged(CognaraView* root) override;
    void OnRefreshView(DecisionItemViewModel* item) override;
    void OnResetView() override;
    void OnModelChanged(Common::IModel* newModel) override;

private:
    void UpdateExecutionModeField(DecisionItemViewModel* item);
    void UpdateExecutionModeFieldDisplay(DecisionItemViewModel* item);

    Platform::Handle<Platform::Toolkit::Toggle> keepRunningToggle_;
    Platform::Handle<Platform::Toolkit::IntegerField> maxRepeatCountField_;
    Platform::Handle<Platform::Toolkit::Toggle> reorderableToggle_;
    Platform::Handle<ActionListViewDecisionTab> listView_;
    Platform::Handle<Platform::Toolkit::EnumField> executionModeField_;
    Platform::Handle<ActionItemCreatorViewDecisionTab> creatorView_;
    Platform::Handle<DecisionSubView> subView_;
    std::vector<Platform::Subscription> subscriptions_;
};

// ---- References

class ConsiderationNameItemViewDecisionTab final
    : public BasicNameItemView<ConsiderationItemViewModelDecisionTab> {
public:
    ConsiderationNameItemViewDecisionTab()
        : BasicNameItemView(false, true) {}
};

class TargetFilterNameItemViewDecisionTab final
    : public BasicNameItemView<TargetFilterItemViewModelDecisionTab> {
public:
    TargetFilterNameItemViewDecisionTab()
        : BasicNameItemView(false, true) {}
};

/// A decision's references to considerations.
class ConsiderationListViewDecisionTab final
    : public DecisionDetailListView<
          MainBasicListView<ConsiderationListViewModelDecisionTab, ConsiderationItemViewModelDecisionTab,
                            DecisionSubView>,
          ConsiderationNameItemViewDecisionTab, &DecisionSubView::ShowConsiderationView,
          &DecisionSubView::HideConsiderationView, &DecisionSubView::GetConsiderationView> {};

/// A decision's references to target filters.
class TargetFilterListViewDecisionTab final
    : public DecisionDetailListView<
          MainBasicListView<TargetFilterListViewModelDecisionTab, TargetFilterItemViewModelDecisionTab,
                            DecisionSubView>,
          TargetFilterNameItemViewDecisionTab, &DecisionSubView::ShowTargetFilterEditorView,
          &DecisionSubView::HideTargetFilterEditorView, &DecisionSubView::GetTargetFilterView> {};

/// A foldout with a decision's references of one kind: the "Reorderable" toggle, the list and its
/// creator. `TViewModel` is what the container is handed; `GetList` finds the reference list in it.
template <class TViewModel, class TListView, class TCreatorView, auto GetList>
class ReferenceContainerViewDecisionTab : public CognaraViewMemberOf<TViewModel> {
public:
    [[nodiscard]] TListView* GetListView() const { return listView_.Get(); }
    [[nodiscard]] TCreatorView* GetCreatorView() const { return creatorView_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetReorderableToggle() const { return reorderableToggle_.Get(); }
    [[nodiscard]] DecisionSubView* GetSubView() const { return subView_.Get(); }

    void InitSubView(DecisionSubView* subView) {
        subView_ = subView;
        if (TListView* list = listView_.Get()) {
            list->InitSubView(subView);
        }
    }

protected:
    explicit ReferenceContainerViewDecisionTab(std::string title)
        : title_(std::move(title)) {}

    void OnLoadVisualAssetFailed() override {
        CognaraViewMemberOf<TViewModel>::OnLoadVisualAssetFailed();
        auto& foldout = this->Add(std::make_unique<Platform::Toolkit::Foldout>(title_));
        auto& container = foldout.Add(std::make_unique<Platform::Toolkit::Element>());
        auto& toggle = container.Add(CreateReorderableToggle());
        reorderableToggle_ = &toggle;
        reorderableChanged_ =
            toggle.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
                if (TListView* list = listView_.Get()) {
                    list->SetReorderable(change.newValue);
                }
            });
        auto& list = container.Add(Common::UI::CreateView<TListView>());
        list.GetStyle().marginTop = 5.0f;
        listView_ = &list;
        auto& creator = container.Add(Common::UI::CreateView<TCreatorView>());
        creator.GetStyle().marginTop = 10.0f;
        creatorView_ = &creator;
    }

    void OnUpdateView(TViewModel* viewModel) override {
        CognaraViewMemberOf<TViewModel>::OnUpdateView(viewModel);
        auto* references = viewModel != nullptr ? GetList(*viewModel) : nullptr;
        if (TListView* list = listView_.Get()) {
            list->UpdateView(references);
        }
        if (TCreatorView* creator = creatorView_.Get()) {
            creator->UpdateView(references);
        }
    }

    void OnRootViewChanged(CognaraView* root) override {
        CognaraViewMemberOf<TViewModel>::OnRootViewChanged(root);
        if (TListView* list = listView_.Get()) {
            list->SetRootView(root);
        }
        if (TCreatorView* creator = creatorView_.Get()) {
            creator->SetRootView(root);
        }
    }

private:
    std::string title_;
    Platform::Handle<Platform::Toolkit::Toggle> reorderableToggle_;
    Platform::Handle<TListView> listView_;
    Platform::Handle<TCreatorView> creatorView_;
    Platform::Handle<DecisionSubView> subView_;
    Platform::Subscription reorderableChanged_;
};

namespace Detail {
inline ConsiderationListViewModelDecisionTab* SameList(ConsiderationListViewModelDecisionTab& list) {
    return &list;
}
inline TargetFilterListViewModelDecisionTab* TargetFiltersOf(DecisionItemViewModel& item) {
    return &item.GetTargetFilterListViewModel();
}
} // namespace Detail

/// A decision's considerations; it is handed the decision's consideration reference list.
class ConsiderationContainerViewDecisionTab final
    : public ReferenceContainerViewDecisionTab<ConsiderationListViewModelDecisionTab,
                                               ConsiderationListViewDecisionTab,
                                               ConsiderationItemCreatorViewDecisionTab, &Detail::SameList> {
public:
    ConsiderationContainerViewDecisionTab()
        : ReferenceContainerViewDecisionTab("Considerations") {}
};

/// A decision's target filters; it is handed the decision, and hidden while the decision has no target.
class TargetFilterContainerViewDecisionTab final
    : public ReferenceContainerViewDecisionTab<DecisionItemViewModel, TargetFilterListViewDecisionTab,
                                               TargetFilterItemCreatorViewDecisionTab,
                                               &Detail::TargetFiltersOf> {
public:
    TargetFilterContainerViewDecisionTab()
        : ReferenceContainerViewDecisionTab("Target Filters") {}
};

} // namespace Vantorel::Cognara::UI
