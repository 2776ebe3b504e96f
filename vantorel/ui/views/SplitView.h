#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/Containers.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/ElementExtension.h"
#include "vantorel/ui/views/MainView.h"
#include "vantorel/ui/views/RootViewReference.h"

#include <concepts>

namespace Vantorel::Common::UI {

/// A master-detail layout: the main pane (fixed, first) beside the sub pane that shows the item
/// selected in it. The split view makes and owns both panes, introduces the sub pane to the main
/// pane once, and hands its root view on to both.
template <class TMainView, class TSubView, class TRootView>
requires std::derived_from<TMainView, IMainView<TSubView>> &&
    std::derived_from<TMainView, IRootViewMemberOf<TRootView>> &&
    std::derived_from<TSubView, IRootViewMemberOf<TRootView>>
class SplitView : public Platform::Toolkit::TwoPaneSplitView, public virtual IRootViewMemberOf<TRootView> {
public:
    static constexpr float MainViewMinWidth = 100.0f;
    static constexpr float FixedPaneInitialWidth = 300.0f;

    SplitView() {
        auto mainView = CreateView<TMainView>();
        mainView->GetStyle().minWidth = MainViewMinWidth;
        auto subView = CreateView<TSubView>();
        mainView->InitSubView(subView.get());
        mainView_ = &Add(std::move(mainView));
        subView_ = &Add(std::move(subView));
        SetFixedPaneIndex(0);
        SetFixedPaneInitialDimension(FixedPaneInitialWidth);
        // The handlers run on later events, when the split view is whole, so they reach the overrides.
        attached_ = AttachedToPanel().Subscribe([this](const auto& event) { OnAttachToPanel(event); });
        fixedPaneGeometryChanged_ = GetFixedPane()->GeometryChanged().Subscribe(
            [this](const auto& event) { FixedPane_OnGeometryChanged(event); });
    }

    /// Null once a pane is gone.
    [[nodiscard]] TMainView* GetMainView() const { return mainView_.Get(); }
    [[nodiscard]] TSubView* GetSubView() const { return subView_.Get(); }

    [[nodiscard]] TRootView* GetRootView() const final { return rootView_.Get(); }
    /// Nothing for the root view held already; otherwise both panes get it, then OnRootViewChanged.
    void SetRootView(TRootView* rootView) final {
        if (!rootView_.Set(rootView)) {
            return;
        }
        if (TMainView* mainView = GetMainView()) {
            mainView->SetRootView(rootView);
        }
        if (TSubView* subView = GetSubView()) {
            subView->SetRootView(rootView);
        }
        OnRootViewChanged(rootView);
    }
    [[nodiscard]] bool IsRuntime() const final { return rootView_.IsRuntime(); }
    [[nodiscard]] bool IsRuntimeUI() const final { return rootView_.IsRuntimeUI(); }

    [[nodiscard]] Platform::Event<>& Shown() { return shown_; }
    [[nodiscard]] Platform::Event<>& Hidden() { return hidden_; }
    /// Display flex or none, then Shown or Hidden, then OnShown or OnHidden; every time.
    void Show(bool show) {
        Extensions::ElementExtension::SetDisplay(*this, show);
        if (show) {
            RaiseShownEvent();
        } else {
            RaiseHiddenEvent();
        }
    }
    /// The event and the hook, leaving the display style as it is.
    void RaiseShownEvent() { RaiseAndRun(shown_, &SplitView::OnShown); }
    void RaiseHiddenEvent() { RaiseAndRun(hidden_, &SplitView::OnHidden); }

protected:
    virtual void OnAttachToPanel(const Platform::Toolkit::PanelEvent& /*event*/) {}
    /// The fixed pane's size changed: the user dragged the divider or the window resized.
    virtual void FixedPane_OnGeometryChanged(const Platform::Toolkit::GeometryChangedEvent& /*event*/) {}
    virtual void OnRootViewChanged(TRootView* /*rootView*/) {}
    virtual void OnShown() {}
    virtual void OnHidden() {}

private:
    // A handler may destroy the split view: the hook runs only when it is still there.
    void RaiseAndRun(Platform::Event<>& event, void (SplitView::*hook)()) {
        Platform::Handle<SplitView> self(this);
        event.Raise();
        if (self) {
            (this->*hook)();
        }
    }

    Platform::Handle<TMainView> mainView_;
    Platform::Handle<TSubView> subView_;
    RootViewReference<TRootView> rootView_;
    Platform::Event<> shown_;
    Platform::Event<> hidden_;
    Platform::Subscription attached_;
    Platform::Subscription fixedPaneGeometryChanged_;
};

} // namespace Vantorel::Common::UI
