#pragma once

#include <string_view>

namespace Vantorel::Platform {
class Type;
class TypeRegistry;
} // namespace Vantorel::Platform

namespace Vantorel::Common {

/// Finds types by the full names that documents store. Hits are cached for the program's life; misses
/// are not, so a type registered later is still found. Main thread only.
class TypeUtils {
public:
    /// Closed generic names nest no deeper than this; deeper names resolve to none.
    static constexpr int MaxGenericDepth = 32;

    /// The type of that full name ("Ns.Name", or a closed generic "Ns.Box`1[System.Single]"), or null.
    static const Platform::Type* GetType(std::string_view typeName);
    /// The same lookup in one registry: the exact name, else the closed generic name parsed.
    static const Platform::Type* GetType(const Platform::TypeRegistry& module, std::string_view typeName);
    /// A closed generic name parsed as definition, one arity digit and bracketed arguments split at
    /// every comma, so an argument that itself has two arguments does not resolve.
    static const Platform::Type* GetGenericType(const Platform::TypeRegistry& module,
                                                std::string_view typeName);

    /// True when a lookup of exactly this name has found a type before.
    static bool IsCached(std::string_view typeName);
};

} // namespace Vantorel::Common
