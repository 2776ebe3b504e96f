#pragma once

#include "vantorel/adapters/imgui/ElementStates.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/toolkit/Style.h"

#include <imgui.h>

#include <utility>

namespace Vantorel::Adapters::ImGui {

inline ImVec4 ToImVec4(const Platform::Color& color) {
    return ImVec4(color.r, color.g, color.b, color.a);
}

/// The colour and the bold font of an element's text, for as long as it lives.
class ScopedTextStyle {
public:
    ScopedTextStyle(const Platform::Toolkit::Style& style, ImFont* boldFont) {
        if (style.color) {
            ::ImGui::PushStyleColor(ImGuiCol_Text, ToImVec4(*style.color));
            pushedColor_ = true;
        }
        if (style.fontStyle == Platform::Toolkit::FontStyle::Bold && boldFont != nullptr) {
            ::ImGui::PushFont(boldFont);
            pushedFont_ = true;
        }
    }
    ScopedTextStyle(const ScopedTextStyle&) = delete;
    ScopedTextStyle& operator=(const ScopedTextStyle&) = delete;
    ~ScopedTextStyle() {
        if (pushedFont_) {
            ::ImGui::PopFont();
        }
        if (pushedColor_) {
            ::ImGui::PopStyleColor();
        }
    }

private:
    bool pushedColor_ = false;
    bool pushedFont_ = false;
};

/// Keeps the current window's vertical scroll and the toolkit's offset `wanted` in step: an offset
/// that moved since it was last reported was moved by code, and the window scrolls there (at the next
/// frame, as Dear ImGui applies it); otherwise the window's own scroll is the offset to report.
inline float SyncScroll(ScrollState& scroll, float wanted) {
    if (wanted != scroll.reported) {
        ::ImGui::SetScrollY(wanted);
        scroll.reported = wanted;
        return wanted;
    }
    scroll.reported = ::ImGui::GetScrollY();
    return scroll.reported;
}

/// Runs a call into the toolkit or the views; what it throws is logged, so the frame and Dear ImGui's
/// stacks stay whole.
template <class F>
void Guarded(F&& action) {
    try {
        std::forward<F>(action)();
    } catch (...) {
        Platform::Log::CurrentException("ImGui panel drawer");
    }
}

} // namespace Vantorel::Adapters::ImGui
