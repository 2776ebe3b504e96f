#pragma once

#include "vantorel/platform/reflection/Type.h"

#include <unordered_set>
#include <vector>

namespace Vantorel::Common::UI {

using TypeSet = std::unordered_set<const Platform::Type*>;

/// The types a type creator offers.
class TypeChoices {
public:
    TypeChoices() = delete;

    /// Every registered concrete type derived, directly or not, from `baseType` (a game's own
    /// included), each once, in registration order. Not `baseType` itself.
    [[nodiscard]] static std::vector<const Platform::Type*> GetCandidateTypes(const Platform::Type& baseType);
    /// Appends to `choices` each candidate of `baseType` that is not generic, not abstract, not in
    /// `excludedTypes` (when given) and not listed yet.
    static void AppendCandidates(std::vector<const Platform::Type*>& choices, const Platform::Type& baseType,
                                 const TypeSet* excludedTypes);
};

} // namespace Vantorel::Common::UI
