#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"

#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

const std::string& InputNormalizationItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void InputNormalizationItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "InputNormalizationItemViewModel Name Changed: " + name,
        [this, name] { GetModel()->SetName(name); }, "Name");
}

Platform::Value InputNormalizationItemViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(GetName());
    }
    return {};
}

bool InputNormalizationItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    return false;
}

} // namespace Vantorel::Cognara::UI
