#pragma once

#include "vantorel/adapters/imgui/PanelDrawer.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/editor/root/CognaraRuntimeEditor.h"
#include "vantorel/platform/core/Handle.h"

#include <imgui.h>

#include <memory>
#include <string>

namespace Vantorel::Platform {
class Scene;
class SceneObject;
} // namespace Vantorel::Platform

namespace Arena {

/// The in-game editor as the arena hosts it: a scene object with a panel and the runtime editor, a
/// drawer that shows the panel in a window pinned to the place the caller gives, and the one view
/// model shown, which the host owns. Escape hides the editor through the scene's keyboard.
class EditorHost {
public:
    explicit EditorHost(Vantorel::Platform::Scene& scene);
    EditorHost(const EditorHost&) = delete;
    EditorHost& operator=(const EditorHost&) = delete;
    ~EditorHost();

    /// Opens the editor on `asset` under `title`, closing what it showed; nothing when it shows that
    /// asset already.
    void Show(Vantorel::Cognara::CognaraAsset& asset, const std::string& title);
    /// Closes the editor; an edit under way in a field reaches the model first.
    void Hide();
    [[nodiscard]] bool IsVisible();
    /// The asset shown; null while hidden.
    [[nodiscard]] Vantorel::Cognara::CognaraAsset* GetShownAsset();

    /// Draws the editor, while it is visible, in a window that fills the rectangle.
    void Draw(ImVec2 topLeft, ImVec2 size);

private:
    Vantorel::Platform::Scene& scene_;
    Vantorel::Platform::Handle<Vantorel::Platform::SceneObject> object_;
    Vantorel::Cognara::UI::CognaraRuntimeEditor* editor_ = nullptr;
    std::unique_ptr<Vantorel::Adapters::ImGui::PanelDrawer> drawer_;
    std::unique_ptr<Vantorel::Cognara::UI::CognaraViewModel> viewModel_;
    std::string title_;
};

} // namespace Arena
