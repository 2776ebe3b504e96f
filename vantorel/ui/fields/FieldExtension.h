#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/platform/toolkit/VectorFields.h"

#include <functional>
#include <vector>

namespace Vantorel::Common::UI {

/// The commit signal of the toolkit's fields: the moment an edit is over, as opposed to each change
/// of the value while it goes on. A text or number field commits when its text input loses the focus
/// or the mouse is released on its label (which ends a drag that changed the number); a composite
/// field when one of its inner inputs or inner labels does; any other labelled field when its input
/// area loses the focus.
///
/// The elements are searched once, at the time of the call, in the field and its descendants. The
/// callback runs while the returned registration lives; keep it beside the field.
class FieldExtension {
public:
    FieldExtension() = delete;

    using Callback = std::function<void()>;
    /// Ends the callback's subscriptions when destroyed.
    using Registration = std::vector<Platform::Subscription>;

    template <class T>
    [[nodiscard]] static Registration
    RegisterInputAppliedCallback(Platform::Toolkit::TextValueField<T>& field, Callback callback) {
        return RegisterTextInputs(field, std::move(callback));
    }
    template <class TVector>
    [[nodiscard]] static Registration
    RegisterInputAppliedCallback(Platform::Toolkit::VectorField<TVector>& field, Callback callback) {
        return RegisterTextInputs(field, std::move(callback));
    }
    [[nodiscard]] static Registration RegisterInputAppliedCallback(Platform::Toolkit::FieldBase& field,
                                                                   Callback callback);

private:
    // Focus lost on the text inputs, mouse released on the labels: the text and composite forms.
    static Registration RegisterTextInputs(Platform::Toolkit::Element& field, Callback callback);
};

} // namespace Vantorel::Common::UI
