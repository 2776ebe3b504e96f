#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vantorel::Adapters::ImGui {

/// One entry of a choice menu: a choice, or a submenu of the choices filed under its text.
struct ChoiceNode {
    std::string text;
    /// The choice's index; -1 for a submenu.
    std::int32_t choice = -1;
    std::vector<ChoiceNode> children;
};

/// Files each choice under the submenus its text names: "Move/Wander" is the choice "Wander" in the
/// submenu "Move". Submenus and choices keep the order in which they first appear; empty parts are
/// skipped ("Move//Wander" reads as "Move/Wander"), and a text with no part left shows whole.
[[nodiscard]] std::vector<ChoiceNode> BuildChoiceTree(std::span<const std::string> texts);

} // namespace Vantorel::Adapters::ImGui
