#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/reflection/Type.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/ui/fields/RootViewFields.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara::UI {

class CognaraView;

/// The editor's input control for a value type known only at run time: a variable reference gets a
/// VariableReferenceField (the constant or a blackboard variable), every other type the standard
/// control. Built in two phases, as every value field.
class GenericField : public Common::UI::RootViewValueField<CognaraView> {
public:
    GenericField(const Platform::Type* valueType, bool isDelayed, std::string label);
    ~GenericField() override;

protected:
    /// `isDelayed` is ignored for references: they commit when a choice or a constant is committed.
    std::unique_ptr<Platform::Toolkit::Element> CreateField(const Platform::Type* valueType, bool isDelayed,
                                                            const std::string& label) override;
    /// A control that belongs to the root view follows it.
    void OnRootViewChanged(CognaraView* rootView) override;

private:
    std::vector<Platform::Subscription> referenceChanged_; // the reference field's changes and commits
};

} // namespace Vantorel::Cognara::UI
