#include "vantorel/editor/considerations/ConsiderationViewModels.h"

#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

const std::string& ConsiderationItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void ConsiderationItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "ConsiderationItemViewModel Name Changed: " + name,
        [this, name] { GetModel()->SetName(name); }, "Name");
}

Platform::Value ConsiderationItemViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(GetName());
    }
    return {};
}

bool ConsiderationItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    return false;
}

} // namespace Vantorel::Cognara::UI
