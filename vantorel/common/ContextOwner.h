#pragma once

#include "vantorel/platform/core/Event.h"

namespace Vantorel::Common {

/// Holds a context value and tells when it is set.
template <class TContext>
class ContextOwner {
public:
    ContextOwner() = default;
    ContextOwner(const ContextOwner&) = delete;
    ContextOwner& operator=(const ContextOwner&) = delete;
    virtual ~ContextOwner() = default;

    [[nodiscard]] const TContext& GetContext() const { return context_; }

    /// Framework-level. Stores the value, then calls `OnContextChanged`, then raises
    /// `ContextChanged`, also when the value is the one already held.
    void SetContext(TContext context) {
        context_ = context;
        // The hook and the handlers get the parameter, not the field: a handler may set the context
        // again or destroy this owner, and the handlers after it still read the value of this set.
        OnContextChanged(context);
        contextChanged_.Raise(context);
    }

    /// Called on every set, before the event.
    virtual void OnContextChanged(const TContext& /*context*/) {}

    /// Raised on every set with the new value.
    [[nodiscard]] Platform::Event<const TContext&>& ContextChanged() { return contextChanged_; }

private:
    TContext context_{};
    Platform::Event<const TContext&> contextChanged_;
};

} // namespace Vantorel::Common
