#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementFactory.h"

#include <memory>
#include <string>
#include <utility>

namespace Vantorel::Cognara::UI {

/// The "Reorderable" toggle of the editor's lists: off at first; it switches row dragging.
[[nodiscard]] std::unique_ptr<Platform::Toolkit::Toggle> CreateReorderableToggle();

/// The list pane of a list-and-detail tab: a title, then a scroll view with the "Reorderable"
/// toggle, the list and the creator. The pane hands its view model and root view to the list, then
/// the creator, and its sub view to the list.
template <class TListViewModel, class TSubView, class TListView, class TCreatorView>
class ListTabMainView : public MainView<TListViewModel, TSubView> {
public:
    /// Null before the pane is built.
    [[nodiscard]] TListView* GetListView() const { return listView_.Get(); }
    [[nodiscard]] TCreatorView* GetCreatorView() const { return creatorView_.Get(); }
    [[nodiscard]] Platform::Toolkit::Toggle* GetReorderableToggle() const { return reorderableToggle_.Get(); }

protected:
    explicit ListTabMainView(std::string title)
        : MainView<TListViewModel, TSubView>(std::string())
        , title_(std::move(title)) {}

    void OnLoadVisualAssetFailed() override {
        MainView<TListViewModel, TSubView>::OnLoadVisualAssetFailed();
        this->Add(Common::UI::ElementFactory::CreateTitleLabel(title_));
        auto& scrollView = this->Add(std::make_unique<Platform::Toolkit::ScrollView>());
        scrollView.GetStyle().marginLeft = 10.0f;
        scrollView.GetStyle().flexGrow = 1.0f;
        auto& toggle = scrollView.Add(CreateReorderableToggle());
        reorderableToggle_ = &toggle;
        reorderableChanged_ =
            toggle.ValueChanged().Subscribe([this](const Platform::Toolkit::ChangeEvent<bool>& change) {
                if (TListView* list = listView_.Get()) {
                    list->SetReorderable(change.newValue);
                }
            });
        auto& list = scrollView.Add(Common::UI::CreateView<TListView>());
        list.GetStyle().marginTop = 5.0f;
        listView_ = &list;
        auto& creator = scrollView.Add(Common::UI::CreateView<TCreatorView>());
        creator.GetStyle().marginTop = 10.0f;
        creatorView_ = &creator;
    }

    void OnUpdateView(TListViewModel* viewModel) override {
        MainView<TListViewModel, TSubView>::OnUpdateView(viewModel);
        if (TListView* list = listView_.Get()) {
            list->UpdateView(viewModel);
        }
        if (TCreatorView* creator = creatorView_.Get()) {
            creator->UpdateView(viewModel);
        }
    }

    void OnRootViewChanged(CognaraView* rootView) override {
        MainView<TListViewModel, TSubView>::OnRootViewChanged(rootView);
        if (TListView* list = listView_.Get()) {
            list->SetRootView(rootView);
        }
        if (TCreatorView* creator = creatorView_.Get()) {
            creator->SetRootView(rootView);
        }
    }

    void OnInitSubView(TSubView* subView) override {
        MainView<TListViewModel, TSubView>::OnInitSubView(subView);
        if (TListView* list = listView_.Get()) {
            list->InitSubView(subView);
        }
    }

private:
    std::string title_;
    Platform::Handle<TListView> listView_;
    Platform::Handle<TCreatorView> creatorView_;
    Platform::Handle<Platform::Toolkit::Toggle> reorderableToggle_;
    Platform::Subscription reorderableChanged_;
};

/// A list-and-detail tab: the list pane beside the detail pane, whose width the designer drags.
template <class TMainView, class TSubView>
class ListTabSplitView : public SplitView<TMainView, TSubView> {
public:
    static constexpr float MainPaneMinWidth = 256.0f;     // pixels
    static constexpr float FixedPaneInitialSize = 400.0f; // pixels

protected:
    ListTabSplitView() {
        if (TMainView* mainView = this->GetMainView()) {
            mainView->GetStyle().minWidth = MainPaneMinWidth;
        }
        this->SetFixedPaneInitialDimension(FixedPaneInitialSize);
    }
};

} // namespace Vantorel::Cognara::UI
