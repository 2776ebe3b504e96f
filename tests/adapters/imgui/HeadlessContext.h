#pragma once

#include <imgui.h>

#include <type_traits>

namespace Vantorel::Adapters::ImGui::Testing {

// Any texture id will do: nothing is rendered. Older versions take a pointer, newer ones a number.
template <class Id>
Id DummyTexture() {
    if constexpr (std::is_pointer_v<Id>) {
        static unsigned char texture;
        return &texture;
    } else {
        return Id{1};
    }
}

/// A current Dear ImGui context for drawing without a window or a renderer: no files, frames of
/// 1/60 s, a display of `display` and a built font atlas. The caller destroys it.
inline ImGuiContext* CreateHeadlessContext(ImVec2 display) {
    ImGuiContext* context = ::ImGui::CreateContext();
    ImGuiIO& io = ::ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = display;
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.Fonts->SetTexID(DummyTexture<ImTextureID>());
    return context;
}

} // namespace Vantorel::Adapters::ImGui::Testing
