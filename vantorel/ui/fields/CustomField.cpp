/*
 * Supplies the parts of a custom field that do not depend on its value type: the default input
 * area, the search for it by name, and the cloning of a template into it.
 */
#include "vantorel/ui/fields/CustomField.h"

#include "vantorel/platform/toolkit/Templates.h"
#include "vantorel/ui/views/BaseView.h"

namespace Vantorel::Common::UI {

using Platform::Toolkit::Element;
using Platform::Toolkit::FlexDirection;
using Platform::Toolkit::TemplateAsset;

CustomFieldInput::CustomFieldInput()
    : Element(std::string(VisualInputName)) {
    SetPickingIgnored(true);
    GetStyle().flexDirection = FlexDirection::Row;
}

Element* CustomFieldTemplate::FindVisualInput(Element& field) {
    return field.Query(CustomFieldInput::VisualInputName);
}

const TemplateAsset* CustomFieldTemplate::Load(Element* visualInput, std::string_view path) {
    if (path.empty() || visualInput == nullptr) {
        return nullptr;
    }
    EnsureViewResources();
    const TemplateAsset* visualAsset = Platform::Toolkit::Resources::LoadTemplate(path);
    if (visualAsset != nullptr) {
        visualAsset->CloneTree(*visualInput);
    }
    // A result other than null is what makes CustomField run OnVisualAssetLoaded, so it is given
    // only after the clone.
    return visualAsset;
}

} // namespace Vantorel::Common::UI
