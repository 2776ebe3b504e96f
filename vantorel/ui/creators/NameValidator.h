#pragma once

#include "vantorel/platform/toolkit/Controls.h"
#include "vantorel/ui/lists/ListViewModelRoles.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Vantorel::Common::UI {

/// The names an item may have: 1 to 64 ASCII letters, digits and underscores.
class NameValidator {
public:
    static constexpr std::size_t MaxLength = 64;

    NameValidator() = delete;

    [[nodiscard]] static bool ValidateName(std::string_view name);
};

/// The name field of the name creators, checked as the user types.
class NameCreatorRules {
public:
    NameCreatorRules() = delete;

    /// A typed text that no item name may hold is taken back at once (without a change event);
    /// clearing the field is allowed. Gives the text the field holds afterwards.
    static const std::string& TakeBackInvalidName(Platform::Toolkit::TextField& field,
                                                  const Platform::Toolkit::ChangeEvent<std::string>& change);
    /// Whether a new item may be made under `name`: not in runtime mode, a name, a list bound and the
    /// name free in it.
    [[nodiscard]] static bool CanCreate(bool isRuntime, const std::string& name,
                                        const INameListViewModel* list);
};

} // namespace Vantorel::Common::UI
