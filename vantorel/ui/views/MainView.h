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

/// The sub pane a main view drives: referenced, never owned.
template <class TSubView>
class SubViewReference {
public:
    [[nodiscard]] TSubView* Get() const { return subView_.Get(); }
    void Set(TSubView* subView) { subView_ = subView; }

private:
    Platform::Handle<TSubView> subView_;
};

template <class TViewModel, class TSubView, class TRootView>
class MainView : public RootViewMemberOf<TViewModel, TRootView>, public virtual IMainView<TSubView> {
public:
    [[nodiscard]] TSubView* GetSubView() const final { return subView_.Get(); }
    /// Stores the sub view, then OnInitSubView.
    void InitSubView(TSubView* subView) final {
        subView_.Set(subView);
        OnInitSubView(subView);
    }

protected:
    explicit MainView(std::string visualAssetPath)
        : RootViewMemberOf<TViewModel, TRootView>(std::move(visualAssetPath)) {}

    /// Main views hand the sub view on to their lists here.
    virtual void OnInitSubView(TSubView* /*subView*/) {}

private:
    SubViewReference<TSubView> subView_;
};

} // namespace Vantorel::Common::UI
