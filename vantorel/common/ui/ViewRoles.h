#pragma once

#include "vantorel/platform/core/Event.h"

namespace Vantorel::Common {

/// A view that is shown and hidden by its display style.
class IView {
public:
    virtual ~IView() = default;
    [[nodiscard]] virtual Platform::Event<>& Shown() = 0;
    [[nodiscard]] virtual Platform::Event<>& Hidden() = 0;
    /// Shows (true) or hides the view, raising Shown or Hidden every time.
    virtual void Show(bool show) = 0;
};

/// A view bound to a view model of type `TViewModel`.
template <class TViewModel>
class IViewOf : public virtual IView {
public:
    /// Null when unbound, also once the view model is gone.
    [[nodiscard]] virtual TViewModel* GetViewModel() const = 0;
    [[nodiscard]] virtual Platform::Event<TViewModel*>& ViewModelChanged() = 0;
    /// Binds the view to `viewModel` (null unbinds) and refreshes it.
    virtual void UpdateView(TViewModel* viewModel) = 0;
};

/// What every view of a tree knows of its root view.
class IRootViewComponent {
public:
    virtual ~IRootViewComponent() = default;
    /// The data shown is a running copy of an agent's intelligence.
    [[nodiscard]] virtual bool IsRuntime() const = 0;
    /// The tree is the in-game editor.
    [[nodiscard]] virtual bool IsRuntimeUI() const = 0;
};

class IRootView : public virtual IRootViewComponent {};

class IRootViewMember : public virtual IRootViewComponent {};

template <class TRootView>
class IRootViewMemberOf : public virtual IRootViewMember {
public:
    /// Null without a root view; also once it is gone.
    [[nodiscard]] virtual TRootView* GetRootView() const = 0;
    virtual void SetRootView(TRootView* rootView) = 0;
};

} // namespace Vantorel::Common
