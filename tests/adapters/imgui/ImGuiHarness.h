#pragma once

#include "vantorel/adapters/imgui/PanelDrawer.h"
#include "vantorel/platform/toolkit/Element.h"
#include "vantorel/platform/toolkit/Panel.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string_view>

namespace Vantorel::Adapters::ImGui::Testing {

namespace Toolkit = Platform::Toolkit;
using Platform::Subscription;

/// Dear ImGui without a window or a renderer: a context with a built font atlas, frames of 1/60 s,
/// and mouse and key input fed in as a platform backend would, several frames per gesture. A panel is
/// drawn in a window that fills the display.
class ImGuiHarness : public testing::Test {
protected:
    explicit ImGuiHarness(ImVec2 display = ImVec2(800.0f, 600.0f));
    ~ImGuiHarness() override;

    /// One frame: the drawer draws the panel, then Dear ImGui renders. The panel has the window to
    /// itself, or with `inChildRegion` a child region under a line of the host's own.
    void Frame();
    void Frames(int count);

    void MoveMouse(ImVec2 position);
    void SetButton(int button, bool down);
    /// Moves there, presses and releases, a frame for each.
    void Click(ImVec2 position, int button = 0);
    /// From `from` to `to` in `steps` moves with the left button held.
    void Drag(ImVec2 from, ImVec2 to, int steps = 8);
    void Wheel(float lines);
    void Type(std::string_view text);
    /// Presses and releases a key (ImGuiKey_Enter, ...), a frame for each.
    void PressKey(ImGuiKey key);
    void PressF2();

    /// The screen point at `fraction` of the element's box (0.5, 0.5: its centre), from its last layout.
    [[nodiscard]] ImVec2 PointIn(const Toolkit::Element& element, ImVec2 fraction = ImVec2(0.5f, 0.5f)) const;
    /// The screen position of the panel's top left.
    [[nodiscard]] ImVec2 GetOrigin() const;
    [[nodiscard]] float GetWindowContentRight() const;

    template <class T>
    T& Add(std::unique_ptr<T> element) {
        return panel_.GetRoot().Add(std::move(element));
    }

    bool inChildRegion_ = false;
    Toolkit::Panel panel_;
    std::unique_ptr<PanelDrawer> drawer_ = std::make_unique<PanelDrawer>(panel_);

    /// Where F2 sits in io.KeysDown for Dear ImGui before 1.87, which has no name for it.
    static constexpr int kF2KeyIndex = 300;

private:
#if IMGUI_VERSION_NUM < 18700
    void PressKeyIndex(int index);
#endif

    ImGuiContext* context_ = nullptr;
    ImVec2 display_;
};

} // namespace Vantorel::Adapters::ImGui::Testing
