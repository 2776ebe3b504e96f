#pragma once

#include "vantorel/platform/core/Object.h"

#include <imgui.h>

#include <memory>

namespace Vantorel::Platform::Toolkit {
class Panel;
}

namespace Vantorel::Adapters::ImGui {

/// How a drawer lays elements out and reads keys.
struct DrawerOptions {
    /// The font of elements styled bold; null draws them in the current font.
    ImFont* boldFont = nullptr;
    /// The width, in pixels, of the column that a labelled field's label takes before its input.
    float fieldLabelWidth = 120.0f;
    /// The label column never takes more than this share of the field's width.
    float maxLabelShare = 0.45f;
    /// How long, in seconds, the mouse rests on an element before its tooltip shows.
    float tooltipDelay = 0.5f;
    /// Dear ImGui before 1.87 names no function keys: there, the host's index of F2 in io.KeysDown,
    /// or -1 for none. Later versions read F2 by name and ignore this.
    int f2KeyIndex = -1;
};

/// Draws a toolkit panel with Dear ImGui and turns the user's input into the controls' own operations
/// (Press, EditText, Flip, Choose, Activate, DragDivider, ClickRow, DragRow, ...), once a frame, inside
/// the host's ImGui frame (between ImGui::NewFrame and ImGui::Render):
///
///     PanelDrawer drawer(panel);
///     ...
///     ImGui::NewFrame();
///     drawer.Draw("Intelligence");
///     ImGui::Render();
///
/// Each frame it runs the panel's update (bindings, then each element's OnUpdate), moves the panel's
/// scheduler on by io.DeltaTime, then walks the tree: elements with display none are left out, hidden
/// ones keep their room. It lays each element out from its resolved style and tells it its box
/// (Element::SetLayout, in panel pixels), and a list its viewport, so that the next update realises the
/// rows in view.
///
/// A mouse press is sent to the element that was drawn under it (Element::SendMouseDown, with the click
/// count), before the control under it acts, and its release goes back to that element; a right press
/// opens the context menu of the nearest element that has one. Keys go to the focused element while no
/// text is being typed. The operations that the controls' Dear ImGui widgets ask for run at the end of
/// the frame, in order, each on an element that is checked to be still alive: any of them may rebuild
/// or destroy the tree.
///
/// Main thread only. The drawer keeps a reference to the panel and watches its root: once the panel is
/// gone it draws nothing. A handler may destroy the panel, or the drawer, while it draws: the drawer
/// notices and stops. Paint
/// routines and choice formatters only draw and read, and what they throw is logged.
class PanelDrawer final : public Platform::Object {
public:
    explicit PanelDrawer(Platform::Toolkit::Panel& panel, DrawerOptions options = {});
    PanelDrawer(const PanelDrawer&) = delete;
    PanelDrawer& operator=(const PanelDrawer&) = delete;
    ~PanelDrawer() override;

    /// Draws the panel in a window of its own (ImGui::Begin with these arguments). A collapsed window
    /// still updates the panel.
    void Draw(const char* windowTitle, bool* open = nullptr, ImGuiWindowFlags flags = 0);
    /// Draws the panel in a child region of the current window, at the cursor; `size` as for
    /// ImGui::BeginChild (0: the rest of the region along that axis).
    void DrawChild(const char* id, const ImVec2& size = ImVec2(0.0f, 0.0f));

    [[nodiscard]] const DrawerOptions& GetOptions() const;
    void SetOptions(const DrawerOptions& options);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vantorel::Adapters::ImGui
