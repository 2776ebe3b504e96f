#pragma once

#include "vantorel/common/ui/ViewRoles.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/views/RootViewMember.h"

#include <string>

namespace Vantorel::Common::UI {

/// The main pane of a master-detail layout, which drives the sub pane beside it.
template <class TSubView>
class IMainView : public virtual IView {
public:
    /// Null before InitSubView, and once the sub view is gone.
    [[nodiscard]] virtual TSubView* GetSubView() const = 0;
    /// Introduces the sub pane; the split view calls it once, before either pane has a root view.
    virtual void InitSubView(TSubView* subView) = 0;
};

/// Adds to a view `TBase` the sub pane it drives: referenced, never owned, introduced once. The
/// main views, the named main views and the main lists share it.
template <class TBase, class TSubView>
class WithSubView : public TBase, public virtual IMainView<TSubView> {
public:
    [[nodiscard]] TSubView* GetSubView() const final { return subView_.Get(); }
    /// Stores the sub view, then OnInitSubView.
    void InitSubView(TSubView* subView) final {
        subView_ = subView;
        OnInitSubView(subView);
    }

protected:
    using TBase::TBase;

    /// Main views hand the sub view on to their lists here.
    virtual void OnInitSubView(TSubView* /*subView*/) {}

private:
    Platform::Handle<TSubView> subView_;
};

template <class TViewModel, class TSubView, class TRootView>
class MainView : public WithSubView<RootViewMemberOf<TViewModel, TRootView>, TSubView> {
protected:
    explicit MainView(std::string visualAssetPath)
        : WithSubView<RootViewMemberOf<TViewModel, TRootView>, TSubView>(std::move(visualAssetPath)) {}
};

} // namespace Vantorel::Common::UI
