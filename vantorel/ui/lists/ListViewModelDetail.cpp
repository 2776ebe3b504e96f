#include "vantorel/ui/lists/ListViewModelDetail.h"

#include "vantorel/platform/reflection/Type.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define VANTOREL_HAS_CXXABI 1
#endif

namespace Vantorel::Common::UI::Detail {

std::vector<std::int32_t> MatchItemsToModels(std::span<const ModelKey> items,
                                             std::span<const ModelKey> models) {
    std::vector<std::int32_t> modelOfItem(items.size(), -1);
    std::vector<bool> modelTaken(models.size(), false);

    // The same object first: it cannot be mistaken, whatever the identifiers say.
    std::unordered_map<const void*, std::size_t> modelIndexByObject;
    for (std::size_t j = models.size(); j-- > 0;) {
        modelIndexByObject[models[j].model] = j; // the first listing of an object wins
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto found =
            items[i].model != nullptr ? modelIndexByObject.find(items[i].model) : modelIndexByObject.end();
        if (found != modelIndexByObject.end() && !modelTaken[found->second]) {
            modelTaken[found->second] = true;
            modelOfItem[i] = static_cast<std::int32_t>(found->second);
        }
    }

    // Then by identifier, in order within each identifier.
    struct Queue {
        std::vector<std::size_t> items;
        std::size_t next = 0;
    };
    std::unordered_map<std::string_view, Queue> freeItemsById;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (modelOfItem[i] < 0 && items[i].model != nullptr) {
            freeItemsById[items[i].id].items.push_back(i);
        }
    }
    for (std::size_t j = 0; j < models.size(); ++j) {
        if (modelTaken[j]) {
            continue;
        }
        const auto found = freeItemsById.find(models[j].id);
        if (found == freeItemsById.end() || found->second.next == found->second.items.size()) {
            continue;
        }
        modelTaken[j] = true;
        modelOfItem[found->second.items[found->second.next++]] = static_cast<std::int32_t>(j);
    }
    return modelOfItem;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy on purpose, see the declaration.
bool RenameEntry(std::string oldName, const std::string& newName, const RenameSteps& steps) {
    steps.setName(newName);
    if (!steps.removeEntry(oldName)) {
        steps.setName(oldName);
        return false;
    }
    if (!steps.addEntry(newName)) {
        steps.setName(oldName);
        steps.addEntry(oldName);
        return false;
    }
    return true;
}

std::string ItemInfoText(const std::any& itemInfo) {
    if (const auto* text = std::any_cast<std::string>(&itemInfo)) {
        return *text;
    }
    if (const auto* view = std::any_cast<std::string_view>(&itemInfo)) {
        return std::string(*view);
    }
    if (const auto* chars = std::any_cast<const char*>(&itemInfo); chars != nullptr && *chars != nullptr) {
        return *chars;
    }
    return {};
}

namespace {

std::string CppClassName(const char* name) {
    std::string text = name;
#ifdef VANTOREL_HAS_CXXABI
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     std::free);
    if (status == 0 && demangled) {
        text = demangled.get();
    }
#endif
    for (std::string_view prefix : {"class ", "struct "}) {
        if (text.starts_with(prefix)) {
            text.erase(0, prefix.size());
        }
    }
    text = text.substr(0, text.find('<'));
    const auto scope = text.rfind("::");
    return scope == std::string::npos ? text : text.substr(scope + 2);
}

} // namespace

std::string ItemTypeName(const Platform::Type& type) {
    if (type.IsRegistered() && !type.GetName().empty()) {
        return std::string(type.GetName());
    }
    return CppClassName(type.GetCppType().name());
}

} // namespace Vantorel::Common::UI::Detail
