#pragma once

#include "vantorel/platform/toolkit/ElementEvents.h"

#include <vector>

namespace Vantorel::Adapters::ImGui {

/// The toolkit keys that went down this frame, each once, in the order of Platform::Toolkit::Key.
/// Dear ImGui before 1.87 names no function keys: there `f2KeyIndex` is the host's index of F2 in
/// io.KeysDown (-1: F2 is not read).
void CollectPressedKeys(int f2KeyIndex, std::vector<Platform::Toolkit::Key>& keys);

/// Whether Return (or the keypad's Enter) went down this frame.
[[nodiscard]] bool IsReturnPressed();
/// Whether Escape went down this frame.
[[nodiscard]] bool IsEscapePressed();

} // namespace Vantorel::Adapters::ImGui
