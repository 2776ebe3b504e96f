/*
 * Reads key presses from Dear ImGui and translates them into toolkit keys, on both sides of the
 * 1.87 change in key handling. Each branch supplies its own IsPressed and kKeys, which the
 * functions after them share.
 */
#include "vantorel/adapters/imgui/KeyInput.h"

#include <imgui.h>

#include <utility>

namespace Vantorel::Adapters::ImGui {

namespace {

using Platform::Toolkit::Key;

#if IMGUI_VERSION_NUM >= 18700
bool IsPressed(ImGuiKey key) {
    // Passing false turns key repeat off, so a held key counts only in the frame it went down.
    return ::ImGui::IsKeyPressed(key, false);
}
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Enter, Key::Return},  {ImGuiKey_KeypadEnter, Key::Return},
    {ImGuiKey_Escape, Key::Escape}, {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_F2, Key::F2},
};
#else
// Before 1.87 the keys are the host's own indices, which io.KeyMap names for the keys Dear ImGui uses.
bool IsPressedIndex(int index) {
    constexpr int kKeyCount = IM_ARRAYSIZE(ImGuiIO::KeysDown);
    // The range is tested before the call, so an unmapped key (-1) reads as not pressed.
    return index >= 0 && index < kKeyCount && ::ImGui::IsKeyPressed(index, false);
}
bool IsPressed(ImGuiKey key) {
    return IsPressedIndex(::ImGui::GetKeyIndex(key));
}
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_KeyPadEnter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_Tab, Key::Tab},
};
#endif

// Enter and the keypad's Enter both map to Return; pressed in the same frame, they yield one
// entry.
void AddOnce(std::vector<Key>& keys, Key key) {
    for (Key seen : keys) {
        if (seen == key) {
            return;
        }
    }
    keys.push_back(key);
}

} // namespace

void CollectPressedKeys([[maybe_unused]] int f2KeyIndex, std::vector<Key>& keys) {
    keys.clear();
    for (const auto& [imguiKey, key] : kKeys) {
        if (IsPressed(imguiKey)) {
            AddOnce(keys, key);
        }
    }
#if IMGUI_VERSION_NUM < 18700
    // F2 is missing from this branch's table because its index comes from the caller.
    if (IsPressedIndex(f2KeyIndex)) {
        AddOnce(keys, Key::F2);
    }
#endif
}

bool IsReturnPressed() {
#if IMGUI_VERSION_NUM >= 18700
    return IsPressed(ImGuiKey_Enter) || IsPressed(ImGuiKey_KeypadEnter);
#else
    return IsPressed(ImGuiKey_Enter) || IsPressed(ImGuiKey_KeyPadEnter);
#endif
}

bool IsEscapePressed() {
    return IsPressed(ImGuiKey_Escape);
}

} // namespace Vantorel::Adapters::ImGui
