/*
 * Resolves a type name by its exact registered name first, then by taking it apart as a closed
 * generic whose arguments are resolved recursively. Lookup and LookupGeneric call each other, with
 * the depth counting the nesting. Lookup stores what it finds in one cache keyed by name alone;
 * LookupGeneric reads it for arguments, and the one-argument GetType for whole names.
 */
#include "vantorel/common/reflection/TypeUtils.h"

#include "vantorel/platform/reflection/TypeRegistry.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Vantorel::Common {
namespace {

// The is_transparent member, together with std::equal_to<>, lets the cache be searched with a
// string_view without building a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using TypeCache = std::unordered_map<std::string, const Platform::Type*, NameHash, std::equal_to<>>;

TypeCache& Cache() {
    static TypeCache cache;
    return cache;
}

const Platform::Type* Lookup(const Platform::TypeRegistry& module, std::string_view typeName, int depth);

const Platform::Type* LookupGeneric(const Platform::TypeRegistry& module, std::string_view typeName,
                                    int depth) {
    if (depth >= TypeUtils::MaxGenericDepth) {
        return nullptr;
    }
    const auto backquote = typeName.find('`');
    // At least the arity digit, an opening and a closing bracket must follow the backquote.
    if (backquote == std::string_view::npos || typeName.size() < backquote + 4) {
        return nullptr;
    }
    // For "Ns.Box`1[System.Single]" the backquote is at index 6, so the definition is "Ns.Box`1"
    // and the arguments are the 13 characters from index 9, "System.Single".
    const std::string_view definition = typeName.substr(0, backquote + 2);
    std::string_view arguments = typeName.substr(backquote + 3, typeName.size() - backquote - 4);
    // Arguments may stand in a second pair of brackets: "[System.Single]" becomes "System.Single".
    // The size check keeps the subtraction from wrapping on a lone "[".
    if (arguments.starts_with('[')) {
        if (arguments.size() < 2) {
            return nullptr;
        }
        arguments = arguments.substr(1, arguments.size() - 2);
    }
    std::vector<const Platform::Type*> resolved;
    for (std::size_t start = 0;;) {
        const auto comma = arguments.find(',', start);
        // For the last piece comma is npos, and substr cuts the oversized length at the end of the
        // text.
        const std::string_view piece = arguments.substr(start, comma - start);
        const Platform::Type* argument = nullptr;
        if (auto hit = Cache().find(piece); hit != Cache().end()) {
            argument = hit->second;
        } else {
            argument = Lookup(module, piece, depth + 1);
        }
        if (argument == nullptr) {
            return nullptr;
        }
        resolved.push_back(argument);
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return module.FindGeneric(definition, resolved);
}

const Platform::Type* Lookup(const Platform::TypeRegistry& module, std::string_view typeName, int depth) {
    const Platform::Type* type = module.FindByName(typeName);
    if (type == nullptr) {
        type = LookupGeneric(module, typeName, depth);
    }
    if (type != nullptr) {
        // An entry already held for this name stays as it was, since emplace does not overwrite.
        Cache().emplace(std::string(typeName), type);
    }
    return type;
}

} // namespace

const Platform::Type* TypeUtils::GetType(std::string_view typeName) {
    if (auto hit = Cache().find(typeName); hit != Cache().end()) {
        return hit->second;
    }
    return GetType(Platform::TypeRegistry::Instance(), typeName);
}

const Platform::Type* TypeUtils::GetType(const Platform::TypeRegistry& module, std::string_view typeName) {
    return Lookup(module, typeName, 0);
}

// Skips the exact-name lookup. Arguments resolved through Lookup are cached, but the whole name is
// not.
const Platform::Type* TypeUtils::GetGenericType(const Platform::TypeRegistry& module,
                                                std::string_view typeName) {
    return LookupGeneric(module, typeName, 0);
}

bool TypeUtils::IsCached(std::string_view typeName) {
    return Cache().contains(typeName);
}

} // namespace Vantorel::Common
