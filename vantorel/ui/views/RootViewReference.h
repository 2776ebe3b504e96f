#pragma once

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

} // namespace Vantorel::Common::UI
