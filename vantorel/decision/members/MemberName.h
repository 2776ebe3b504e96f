#pragma once

#include <string>

namespace Vantorel::Cognara {

/// The name of a member that a context names, or the empty text for none.
template <class TMember>
[[nodiscard]] const std::string& NameOf(const TMember* member) {
    static const std::string noName;
    return member == nullptr ? noName : member->GetName();
}

} // namespace Vantorel::Cognara
