/*
 * Chooses the control for a value type: variable references get a VariableReferenceField, whose
 * changes and commits are passed on as this field's own, and other types, or a null type, go to
 * the base class.
 */
#include "vantorel/editor/objecteditor/GenericField.h"

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/editor/objecteditor/VariableReferenceField.h"
#include "vantorel/editor/root/CognaraView.h"

namespace Vantorel::Cognara::UI {

using Platform::Toolkit::Element;

GenericField::GenericField(const Platform::Type* valueType, bool isDelayed, std::string label)
    : RootViewValueField(valueType, isDelayed, std::move(label)) {
}

GenericField::~GenericField() = default;

std::unique_ptr<Element> GenericField::CreateField(const Platform::Type* valueType, bool isDelayed,
                                                   const std::string& label) {
    if (valueType == nullptr || !Common::IsVariableReferenceType(*valueType)) {
        return RootViewValueField::CreateField(valueType, isDelayed, label);
    }
    auto field = std::make_unique<VariableReferenceField>(label);
    // The control is made directly here, so its second building phase has to be run here too,
    // before the root view is set.
    field->Initialize();
    field->SetRootView(GetRootView());
    referenceChanged_.push_back(field->ReferenceChanged().Subscribe(
        [this](const Platform::Value& reference) { RaiseValueChanged(reference); }));
    referenceChanged_.push_back(field->InputApplied().Subscribe([this] { RaiseInputApplied(); }));
    return field;
}

// A control that is no member of the root view, or a missing control, makes the cast null and is
// skipped.
void GenericField::OnRootViewChanged(CognaraView* rootView) {
    if (auto* member = dynamic_cast<Common::IRootViewMemberOf<CognaraView>*>(GetValueFieldConcrete())) {
        member->SetRootView(rootView);
    }
}

} // namespace Vantorel::Cognara::UI
