#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/core/Handle.h"

namespace Vantorel::Common::UI {

/// The root view a member of a view tree refers to, by handle: a root view that is gone reads as none.
template <class TRootView>
class RootViewReference {
public:
    [[nodiscard]] TRootView* Get() const { return rootView_.Get(); }
    /// False, and nothing changes, when `rootView` is the one held already.
    bool Set(TRootView* rootView) {
        if (rootView == rootView_.Get()) {
            return false;
        }
        rootView_ = rootView;
        return true;
    }
    /// The root's flags; false without a root.
    [[nodiscard]] bool IsRuntime() const {
        const TRootView* rootView = Get();
        return rootView != nullptr && rootView->IsRuntime();
    }
    [[nodiscard]] bool IsRuntimeUI() const {
        const TRootView* rootView = Get();
        return rootView != nullptr && rootView->IsRuntimeUI();
    }

private:
    Platform::Handle<TRootView> rootView_;
};

/// Makes an element `TBase` a member of a root view's tree: the root comes from its parent, and the
/// element answers the root's flags. Views without a view model of their own and the root-view fields
/// share it.
template <class TBase, class TRootView>
class WithRootView : public TBase, public virtual IRootViewMemberOf<TRootView> {
public:
    [[nodiscard]] TRootView* GetRootView() const final { return rootView_.Get(); }
    /// Nothing for the root view held already; otherwise OnRootViewChanged.
    void SetRootView(TRootView* rootView) final {
        if (rootView_.Set(rootView)) {
            OnRootViewChanged(rootView);
        }
    }
    /// The root view's flags; false without one.
    [[nodiscard]] bool IsRuntime() const final { return rootView_.IsRuntime(); }
    [[nodiscard]] bool IsRuntimeUI() const final { return rootView_.IsRuntimeUI(); }

protected:
    using TBase::TBase;

    /// Members push the root view on to their child views here.
    virtual void OnRootViewChanged(TRootView* /*rootView*/) {}

private:
    RootViewReference<TRootView> rootView_;
};

} // namespace Vantorel::Common::UI
