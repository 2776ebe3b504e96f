#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/ui/views/BaseView.h"
#include "vantorel/ui/views/BaseViewOf.h"
#include "vantorel/ui/views/RootViewReference.h"

#include <string>

namespace Vantorel::Common::UI {

/// A view of a tree without view model of its own. Its root view comes from its parent; members
/// push it on to their child views in OnRootViewChanged.
template <class TRootView>
class RootViewMember : public WithRootView<BaseView, TRootView> {
protected:
    explicit RootViewMember(std::string visualAssetPath)
        : WithRootView<BaseView, TRootView>(std::move(visualAssetPath)) {}
};

/// A view of a tree bound to a view model. After every UpdateView it switches to runtime mode when
/// the data shown is a running copy, else to edit mode (also when unbound or without root view).
template <class TViewModel, class TRootView>
class RootViewMemberOf : public BaseViewOf<TViewModel>, public virtual IRootViewMemberOf<TRootView> {
public:
    [[nodiscard]] TRootView* GetRootView() const final { return rootView_.Get(); }
    /// Nothing for the root view held already; otherwise HandleRootViewChanged.
    void SetRootView(TRootView* rootView) final {
        if (rootView_.Set(rootView)) {
            HandleRootViewChanged(rootView);
        }
    }
    [[nodiscard]] bool IsRuntime() const final { return rootView_.IsRuntime(); }
    [[nodiscard]] bool IsRuntimeUI() const final { return rootView_.IsRuntimeUI(); }

    void UpdateView(TViewModel* viewModel) final {
        BaseViewOf<TViewModel>::UpdateView(viewModel);
        UpdateRuntimeMode();
    }

protected:
    explicit RootViewMemberOf(std::string visualAssetPath)
        : BaseViewOf<TViewModel>(std::move(visualAssetPath)) {}

    virtual void HandleRootViewChanged(TRootView* rootView) { OnRootViewChanged(rootView); }
    virtual void OnRootViewChanged(TRootView* /*rootView*/) {}
    virtual void OnEnableEditMode() {}
    virtual void OnEnableRuntimeMode() {}

    void UpdateRuntimeMode() {
        if (IsRuntime()) {
            OnEnableRuntimeMode();
        } else {
            OnEnableEditMode();
        }
    }

private:
    RootViewReference<TRootView> rootView_;
};

} // namespace Vantorel::Common::UI
