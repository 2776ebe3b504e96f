/*
 * Keeps the runtime editor on a scene object of its own, made in the constructor and destroyed
 * with the host. Show gives the editor a view model for an asset, and Draw puts the panel in a
 * fixed ImGui window. The scene can hide the editor between these calls, so visibility is asked of
 * the editor each time and not stored here. The object is reached through a handle, which is
 * checked before the editor pointer is used.
 */
#include "window/EditorHost.h"

#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/toolkit/PanelComponent.h"

namespace Arena {

using namespace Vantorel;

EditorHost::EditorHost(Platform::Scene& scene)
    : scene_(scene) {
    Platform::SceneObject& object = scene.CreateObject("Editor");
    auto& panel = object.AddComponent<Platform::Toolkit::PanelComponent>();
    editor_ = &object.AddComponent<Cognara::UI::CognaraRuntimeEditor>();
    object_ = &object;
    drawer_ = std::make_unique<Adapters::ImGui::PanelDrawer>(panel.GetPanel());
}

EditorHost::~EditorHost() {
    if (Platform::SceneObject* object = object_.Get()) {
        // The editor closes its view while both its object and `viewModel_` still exist.
        Hide();
        scene_.DestroyImmediate(*object);
    }
}

void EditorHost::Show(Cognara::CognaraAsset& asset, const std::string& title) {
    // A hidden editor has no shown asset, so the asset last shown can be opened again.
    if (object_.Get() == nullptr || GetShownAsset() == &asset) {
        return;
    }
    // The view model shown goes only once the editor has closed it.
    std::unique_ptr<Cognara::UI::CognaraViewModel> shown = editor_->CreateViewModel(&asset);
    editor_->ShowView(shown.get());
    viewModel_ = std::move(shown);
    // The title names the agent; what follows ### keeps the window's place and size across agents.
    title_ = title + "###Editor";
}

void EditorHost::Hide() {
    if (object_.Get() == nullptr) {
        return;
    }
    editor_->HideView();
}

bool EditorHost::IsVisible() {
    return object_.Get() != nullptr && editor_->IsVisible();
}

Cognara::CognaraAsset* EditorHost::GetShownAsset() {
    return IsVisible() ? editor_->GetViewController().GetAsset() : nullptr;
}

void EditorHost::Draw(ImVec2 topLeft, ImVec2 size) {
    if (!IsVisible()) {
        return;
    }
    ImGui::SetNextWindowPos(topLeft);
    ImGui::SetNextWindowSize(size);
    drawer_->Draw(title_.c_str(), nullptr,
                  ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                      ImGuiWindowFlags_NoSavedSettings);
}

} // namespace Arena
