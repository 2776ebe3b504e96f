#include "vantorel/ui/creators/NameValidator.h"

#include <algorithm>

namespace Vantorel::Common::UI {

namespace {

bool IsNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
}

} // namespace

// A valid name is ASCII, so its bytes count as its characters; any other text fails the character
// test whatever its length.
bool NameValidator::ValidateName(std::string_view name) {
    return !name.empty() && name.size() <= MaxLength &&
           std::all_of(name.begin(), name.end(), IsNameCharacter);
}

const std::string&
NameCreatorRules::TakeBackInvalidName(Platform::Toolkit::TextField& field,
                                      const Platform::Toolkit::ChangeEvent<std::string>& change) {
    if (!change.newValue.empty() && !NameValidator::ValidateName(change.newValue)) {
        field.SetValueWithoutNotify(change.previousValue);
    }
    return field.GetValue();
}

bool NameCreatorRules::CanCreate(bool isRuntime, const std::string& name, const INameListViewModel* list) {
    return !isRuntime && !name.empty() && list != nullptr && !list->Contains(name);
}

} // namespace Vantorel::Common::UI
