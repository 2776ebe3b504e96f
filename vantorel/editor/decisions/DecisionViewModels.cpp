#include "vantorel/editor/decisions/DecisionViewModels.h"

#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

const std::string& DecisionItemViewModel::GetName() const {
    static const std::string none = "None";
    return GetModel() ? NameOrNone(GetModel()->GetName()) : none;
}

void DecisionItemViewModel::SetName(const std::string& name) {
    RecordChange(
        !GetModel() || name == GetModel()->GetName(), "DecisionItemViewModel Name Changed: " + name,
        [this, name] { GetModel()->SetName(name); }, "Name");
}

Platform::Value DecisionItemViewModel::GetProperty(std::string_view name) const {
    if (name == "Name") {
        return Platform::Value::From(GetName());
    }
    return {};
}

bool DecisionItemViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    if (name == "Name" && value.Is<std::string>()) {
        SetName(value.Get<std::string>());
        return true;
    }
    return false;
}

} // namespace Vantorel::Cognara::UI
