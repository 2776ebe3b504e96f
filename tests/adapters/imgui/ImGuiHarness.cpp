/*
 * Runs Dear ImGui frames by hand for the tests, with made-up mouse and key input. Input setters
 * only store state in ImGuiIO or queue events there; Frame() is what makes Dear ImGui and the
 * drawer react, so the gestures are built as a change followed by a frame. PointIn() and
 * GetOrigin() turn element layouts into the screen points the gestures aim at, and they have to
 * agree with the window that Frame() sets up. A layout exists only after drawing, so tests run a
 * few frames before they aim.
 */
#include "ImGuiHarness.h"

#include "HeadlessContext.h"

namespace Vantorel::Adapters::ImGui::Testing {

namespace {

// Without a title bar the content starts right at the window padding, which GetOrigin() counts on.
constexpr ImGuiWindowFlags kWindowFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoCollapse;

#if IMGUI_VERSION_NUM < 18700
// Before 1.87 keys are the backend's own indices, which io.KeyMap names; these are the test's.
int KeyIndex(ImGuiKey key) {
    // Shifted by one: key 0 gets index 1, and no two keys share an index.
    return static_cast<int>(key) + 1;
}
#endif

} // namespace

ImGuiHarness::ImGuiHarness(ImVec2 display)
    : display_(display) {
    DrawerOptions options;
    options.f2KeyIndex = kF2KeyIndex;
    drawer_->SetOptions(options);
    // The context has to exist before the key map and the mouse position below, as both go through
    // GetIO().
    context_ = CreateHeadlessContext(display_);
#if IMGUI_VERSION_NUM < 18700
    ImGuiIO& io = ::ImGui::GetIO();
    for (int key = 0; key < ImGuiKey_COUNT; ++key) {
        io.KeyMap[key] = KeyIndex(static_cast<ImGuiKey>(key));
    }
#endif
    // Outside the display, so nothing is hovered until a test moves the mouse.
    MoveMouse(ImVec2(-100.0f, -100.0f));
}

ImGuiHarness::~ImGuiHarness() {
    // The drawer goes first, while the context is still alive.
    drawer_.reset();
    ::ImGui::DestroyContext(context_);
}

void ImGuiHarness::Frame() {
    ::ImGui::NewFrame();
    ::ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ::ImGui::SetNextWindowSize(display_);
    // A test may reset the drawer; the frame then runs without any window of the harness's own.
    if (drawer_ && inChildRegion_) {
        ::ImGui::Begin("Host", nullptr, kWindowFlags);
        ::ImGui::TextUnformatted("The host's own line");
        drawer_->DrawChild("Panel");
        ::ImGui::End();
    } else if (drawer_) {
        drawer_->Draw("Panel", nullptr, kWindowFlags);
    }
    ::ImGui::Render();
}

void ImGuiHarness::Frames(int count) {
    for (int index = 0; index < count; ++index) {
        Frame();
    }
}

void ImGuiHarness::MoveMouse(ImVec2 position) {
#if IMGUI_VERSION_NUM >= 18700
    ::ImGui::GetIO().AddMousePosEvent(position.x, position.y);
#else
    ::ImGui::GetIO().MousePos = position;
#endif
}

void ImGuiHarness::SetButton(int button, bool down) {
#if IMGUI_VERSION_NUM >= 18700
    ::ImGui::GetIO().AddMouseButtonEvent(button, down);
#else
    ::ImGui::GetIO().MouseDown[button] = down;
#endif
}

void ImGuiHarness::Click(ImVec2 position, int button) {
    MoveMouse(position);
    // The hover settles at the new place before the button goes down.
    Frame();
    SetButton(button, true);
    Frame();
    SetButton(button, false);
    Frame();
}

void ImGuiHarness::Drag(ImVec2 from, ImVec2 to, int steps) {
    MoveMouse(from);
    Frame();
    SetButton(0, true);
    Frame();
    for (int step = 1; step <= steps; ++step) {
        // With 8 steps, step 2 is a quarter of the way: from x 0 to 80 that is 20. The last share
        // is exactly 1, so the release happens at `to`.
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        MoveMouse(ImVec2(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share));
        Frame();
    }
    SetButton(0, false);
    Frame();
}

void ImGuiHarness::Wheel(float lines) {
#if IMGUI_VERSION_NUM >= 18700
    ::ImGui::GetIO().AddMouseWheelEvent(0.0f, lines);
#else
    ::ImGui::GetIO().MouseWheel = lines;
#endif
    Frame();
#if IMGUI_VERSION_NUM < 18700
    ::ImGui::GetIO().MouseWheel = 0.0f;
#endif
}

void ImGuiHarness::Type(std::string_view text) {
    // Each byte goes in as a character of its own, so only ASCII text arrives as written.
    for (const char character : text) {
        ::ImGui::GetIO().AddInputCharacter(static_cast<unsigned char>(character));
        Frame();
    }
}

void ImGuiHarness::PressKey(ImGuiKey key) {
#if IMGUI_VERSION_NUM >= 18700
    ::ImGui::GetIO().AddKeyEvent(key, true);
    Frame();
    ::ImGui::GetIO().AddKeyEvent(key, false);
    Frame();
#else
    PressKeyIndex(KeyIndex(key));
#endif
}

void ImGuiHarness::PressF2() {
#if IMGUI_VERSION_NUM >= 18700
    PressKey(ImGuiKey_F2);
#else
    PressKeyIndex(kF2KeyIndex);
#endif
}

#if IMGUI_VERSION_NUM < 18700
void ImGuiHarness::PressKeyIndex(int index) {
    ::ImGui::GetIO().KeysDown[index] = true;
    Frame();
    ::ImGui::GetIO().KeysDown[index] = false;
    Frame();
}
#endif

ImVec2 ImGuiHarness::GetOrigin() const {
    const ImVec2 padding = ::ImGui::GetStyle().WindowPadding;
    // In a child region the host's text line and its spacing come first. The line height is known
    // only once a frame has begun.
    return ImVec2(padding.x, padding.y + (inChildRegion_ ? ::ImGui::GetTextLineHeightWithSpacing() : 0.0f));
}

float ImGuiHarness::GetWindowContentRight() const {
    return display_.x - ::ImGui::GetStyle().WindowPadding.x;
}

// Layouts count from the panel's top left: with an origin of 8, an element at x 10 and 200 wide
// has its centre at 8 + 10 + 100 = 118.
ImVec2 ImGuiHarness::PointIn(const Toolkit::Element& element, ImVec2 fraction) const {
    const Toolkit::Rect& layout = element.GetLayout();
    const ImVec2 origin = GetOrigin();
    return ImVec2(origin.x + layout.x + layout.width * fraction.x,
                  origin.y + layout.y + layout.height * fraction.y);
}

} // namespace Vantorel::Adapters::ImGui::Testing
