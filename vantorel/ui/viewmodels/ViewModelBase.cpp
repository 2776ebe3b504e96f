/*
 * Gives view models their random id, a change counter with its event, and by-name property access
 * that finds nothing until a subclass overrides it.
 */
#include "vantorel/ui/viewmodels/ViewModelBase.h"

#include "vantorel/common/models/Model.h"

namespace Vantorel::Common::UI {

ViewModelBase::ViewModelBase()
    : id_(NewGuid()) {
}

ViewModelBase::~ViewModelBase() = default;

void ViewModelBase::UpdateViewHashCode() {
    // Counted before the event, so a handler of the first call reads 1, not 0.
    ++viewHashCode_;
    viewHashCodeChanged_.Raise();
}

Platform::Value ViewModelBase::GetProperty(std::string_view /*name*/) const {
    return {};
}

bool ViewModelBase::SetProperty(std::string_view /*name*/, const Platform::Value& /*value*/) {
    return false;
}

void ViewModelBase::Notify(std::string_view property) {
    if (propertyChanged_.HasSubscribers()) {
        propertyChanged_.Raise(*this,
                               Platform::Toolkit::BindablePropertyChangedEventArgs{std::string(property)});
    }
}

} // namespace Vantorel::Common::UI
