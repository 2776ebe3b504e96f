/*
 * Finds a field's inner elements by their style class and subscribes one callback to the events
 * that end an edit. The subscriptions are collected in a registration that the caller keeps. Text
 * and composite fields listen for lost focus and for mouse releases on labels, other fields for
 * lost focus alone.
 */
#include "vantorel/ui/fields/FieldExtension.h"

#include <memory>
#include <string_view>

namespace Vantorel::Common::UI {

using Platform::Toolkit::Element;
using Platform::Toolkit::FieldBase;
using Platform::Toolkit::MouseEvent;
using Platform::Toolkit::TextInput;

namespace {

// One callback object for every element matched by one call.
using SharedCallback = std::shared_ptr<const FieldExtension::Callback>;

// Adds one subscription per matching element, each holding a share of the callback, which lives
// until the last of them is gone. Without a match nothing is added and the callback never runs.
void OnFocusLost(Element& field, std::string_view className, const SharedCallback& callback,
                 FieldExtension::Registration& registration) {
    for (Element* element : field.QueryAll({}, className)) {
        registration.push_back(element->FocusOut().Subscribe([callback] { (*callback)(); }));
    }
}

void OnMouseReleased(Element& field, std::string_view className, const SharedCallback& callback,
                     FieldExtension::Registration& registration) {
    for (Element* element : field.QueryAll({}, className)) {
        registration.push_back(element->MouseUp().Subscribe([callback](MouseEvent&) { (*callback)(); }));
    }
}

} // namespace

FieldExtension::Registration FieldExtension::RegisterInputAppliedCallback(FieldBase& field,
                                                                          Callback callback) {
    const auto shared = std::make_shared<const Callback>(std::move(callback));
    Registration registration;
    OnFocusLost(field, FieldBase::InputClass, shared, registration);
    return registration;
}

// In a vector field, moving the focus from one inner input to the next already runs the callback
// once, for the input that was left.
FieldExtension::Registration FieldExtension::RegisterTextInputs(Element& field, Callback callback) {
    const auto shared = std::make_shared<const Callback>(std::move(callback));
    Registration registration;
    OnFocusLost(field, TextInput::InputClass, shared, registration);
    OnMouseReleased(field, FieldBase::LabelClass, shared, registration);
    return registration;
}

} // namespace Vantorel::Common::UI
