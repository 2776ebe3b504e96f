/*
 * Edits and checks plain vectors of names by linear search, comparing whole names and acting on
 * the first match.
 */
#include "vantorel/decision/models/ModelReferences.h"

namespace Vantorel::Cognara::Detail {

void InsertName(std::vector<std::string>& names, std::int32_t index, const std::string& name) {
    // Checked before the iterator is formed, as `begin() + index` is undefined outside the vector;
    // an index equal to the size appends.
    Common::Detail::CheckInsertIndex(index, names.size());
    names.insert(names.begin() + index, name);
}

bool RemoveName(std::vector<std::string>& names, std::string_view name) {
    auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return false;
    }
    names.erase(found);
    return true;
}

std::string* FindName(std::vector<std::string>& names, std::string_view oldName) {
    auto found = std::find(names.begin(), names.end(), oldName);
    // Points into the vector, so a later insert or removal can invalidate it.
    return found == names.end() ? nullptr : &*found;
}

bool CanRename(const std::vector<std::string>& names, std::string_view oldName, std::string_view newName) {
    // Renaming a name to itself gives false, because the new name is then already listed.
    return !newName.empty() && std::find(names.begin(), names.end(), oldName) != names.end() &&
           std::find(names.begin(), names.end(), newName) == names.end();
}

bool IsMoveInside(std::int32_t sourceIndex, std::int32_t destIndex, std::size_t count) {
    const auto inside = [count](std::int32_t index) {
        // The sign is tested before the cast, which would turn -1 into a huge size. With a count
        // of 3, indices 0 to 2 are inside.
        return index >= 0 && static_cast<std::size_t>(index) < count;
    };
    return inside(sourceIndex) && inside(destIndex);
}

} // namespace Vantorel::Cognara::Detail
