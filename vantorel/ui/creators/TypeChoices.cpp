#include "vantorel/ui/creators/TypeChoices.h"

#include <algorithm>

namespace Vantorel::Common::UI {

using Platform::Type;

namespace {

bool IsConcrete(const Type& type) {
    return type.IsRegistered() && type.IsClass() && !type.IsAbstract() && !type.IsGeneric();
}

// The registry lists every descendant under each ancestor; walking the derived types of the derived
// types as well keeps the source whole should a type's list hold only its direct children.
void CollectDerived(const Type& type, TypeSet& seen, std::vector<const Type*>& candidates) {
    for (const Type* derived : type.GetDerivedTypes()) {
        if (derived == nullptr || !seen.insert(derived).second) {
            continue;
        }
        if (IsConcrete(*derived)) {
            candidates.push_back(derived);
        }
        CollectDerived(*derived, seen, candidates);
    }
}

} // namespace

std::vector<const Type*> TypeChoices::GetCandidateTypes(const Type& baseType) {
    std::vector<const Type*> candidates;
    TypeSet seen{&baseType};
    CollectDerived(baseType, seen, candidates);
    return candidates;
}

void TypeChoices::AppendCandidates(std::vector<const Type*>& choices, const Type& baseType,
                                   const TypeSet* excludedTypes) {
    for (const Type* candidate : GetCandidateTypes(baseType)) {
        const bool excluded = excludedTypes != nullptr && excludedTypes->contains(candidate);
        if (candidate->IsGeneric() || candidate->IsAbstract() || excluded) {
            continue;
        }
        if (std::find(choices.begin(), choices.end(), candidate) == choices.end()) {
            choices.push_back(candidate);
        }
    }
}

} // namespace Vantorel::Common::UI
