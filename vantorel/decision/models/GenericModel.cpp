#include "vantorel/decision/models/GenericModel.h"

#include "vantorel/common/blackboard/VariableReference.h"

namespace Vantorel::Cognara::Detail {

void RenameVariableReferences(Common::GenericModel& model, std::span<const Platform::Field* const> fields,
                              std::string_view oldVariableName, const std::string& newVariableName) {
    for (const Platform::Field* field : fields) {
        const Platform::Value stored = model.GetValue(field->GetName());
        Common::IVariableReference* reference = Common::AsVariableReference(stored);
        if (reference == nullptr || reference->GetName() != oldVariableName) {
            continue;
        }
        // The box is shared with the stored value, so this renames the stored reference itself.
        reference->SetName(newVariableName);
        model.SetValueRuntime(field->GetName(), stored);
    }
}

void BindVariableReferences(const Common::GenericModel& model, std::span<const Platform::Field* const> fields,
                            Common::Blackboard* blackboard) {
    for (const Platform::Field* field : fields) {
        if (Common::IVariableReference* reference =
                Common::AsVariableReference(model.GetValue(field->GetName()))) {
            reference->SetBlackboard(blackboard);
        }
    }
}

bool IsVariableReferenceField(const Platform::Field& field) {
    return Common::IsVariableReferenceType(field.GetFieldType());
}

const std::string& GetStoredText(const Common::GenericModel& model, std::string_view fieldName) {
    static const std::string none;
    for (const Common::GenericModel::StoredField& entry : model.GetFieldValues()) {
        if (entry.GetName() == fieldName) {
            const auto* text = entry.value.TryGet<std::string>();
            return text == nullptr ? none : *text;
        }
    }
    return none;
}

bool GetStoredBool(const Common::GenericModel& model, std::string_view fieldName) {
    const Platform::Value value = model.GetValue(fieldName);
    const bool* truth = value.TryGet<bool>();
    return truth != nullptr && *truth;
}

} // namespace Vantorel::Cognara::Detail
