#pragma once

#include "vantorel/platform/core/Vectors.h"

#include <imgui.h>

namespace Vantorel::Platform {
class SceneObject;
}

namespace Arena {

class GameScene;

/// Draws the game seen from above into an ImGui draw list, over the window's clear colour: x runs to
/// the right and z up the screen, in an orthographic view that fits the floor into the area given.
class Renderer {
public:
    explicit Renderer(GameScene& game)
        : game_(game) {}

    /// The whole picture, fitted into the rectangle from `topLeft` of `size` pixels.
    void Draw(ImDrawList& list, ImVec2 topLeft, ImVec2 size, bool showLabels);

    /// The agent drawn nearest to the screen point, within a little more than its disc; null for none.
    /// It reads the view of the last Draw.
    [[nodiscard]] Vantorel::Platform::SceneObject* FindAgentAt(ImVec2 point) const;
    /// The agent drawn with a ring round it (the one open in the editor); null for none.
    void SetMarked(const Vantorel::Platform::SceneObject* agent) { marked_ = agent; }

private:
    [[nodiscard]] ImVec2 ToScreen(Vantorel::Platform::Vector3 point) const;
    [[nodiscard]] float ToPixels(float units) const { return units * scale_; }

    void DrawGround(ImDrawList& list) const;
    void DrawRoutes(ImDrawList& list) const;
    void DrawEntities(ImDrawList& list) const;
    void DrawAgent(ImDrawList& list, const Vantorel::Platform::SceneObject& agent) const;
    void DrawDebugLines(ImDrawList& list) const;
    void DrawLabels(ImDrawList& list) const;

    GameScene& game_;
    const Vantorel::Platform::SceneObject* marked_ = nullptr;
    ImVec2 center_;      // the screen point of the world's origin
    float scale_ = 1.0f; // pixels per unit
};

} // namespace Arena
