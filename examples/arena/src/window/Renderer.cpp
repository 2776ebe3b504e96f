/*
 * Turns the scene's present state into ImGui draw commands. Draw first derives a scale and a
 * centre from the floor's size and the area given, then paints in layers from the ground up to the
 * labels, so that later layers cover earlier ones. Drawing and picking go through the same stored
 * scale and centre, which is what makes a click land on the agent seen there. The scene is only
 * read.
 */
#include "window/Renderer.h"

#include "game/GameScene.h"
#include "game/Roles.h"

#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/platform/scene/Animator.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/TextLabel.h"

#include <algorithm>
#include <cmath>

namespace Arena {

using namespace Vantorel;
using Platform::Vector3;

namespace {

constexpr ImU32 FloorColour = IM_COL32(46, 50, 56, 255);
constexpr ImU32 WallColour = IM_COL32(150, 156, 168, 255);
constexpr ImU32 RouteColour = IM_COL32(90, 140, 200, 90);
constexpr ImU32 GuardColour = IM_COL32(70, 150, 255, 255);
constexpr ImU32 ThiefColour = IM_COL32(240, 110, 60, 255);
constexpr ImU32 AgentColour = IM_COL32(90, 200, 170, 255); // an agent of a bare floor
constexpr ImU32 LootColour = IM_COL32(250, 205, 60, 255);
constexpr ImU32 HideoutColour = IM_COL32(110, 200, 110, 255);
constexpr ImU32 PropColour = IM_COL32(170, 170, 170, 255);
constexpr ImU32 StrikeColour = IM_COL32(255, 80, 80, 255);
constexpr ImU32 LabelColour = IM_COL32(235, 235, 235, 255);
constexpr ImU32 LabelBackColour = IM_COL32(0, 0, 0, 150);
constexpr ImU32 MarkColour = IM_COL32(255, 255, 255, 230);
constexpr float DiscRadius = 0.45f;    // units: an agent as drawn
constexpr float MinPickRadius = 10.0f; // pixels, so that a small view still takes a click

ImU32 ToColour(Platform::Color colour) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(colour.r, colour.g, colour.b, colour.a));
}

const RoleTag* RoleOf(const Platform::SceneObject& object) {
    return object.GetComponent<RoleTag>();
}

void DrawDiamond(ImDrawList& list, ImVec2 at, float radius, ImU32 colour) {
    list.AddQuadFilled({at.x, at.y - radius}, {at.x + radius, at.y}, {at.x, at.y + radius},
                       {at.x - radius, at.y}, colour);
}

} // namespace

ImVec2 Renderer::ToScreen(Vector3 point) const {
    // Screen y grows downwards, hence the minus before z; the point's height is ignored. With the
    // centre at (600, 400) and 30 pixels a unit, (2, 5, -3) lands at (660, 490).
    return {center_.x + point.x * scale_, center_.y - point.z * scale_};
}

void Renderer::Draw(ImDrawList& list, ImVec2 topLeft, ImVec2 size, bool showLabels) {
    const Layout& layout = game_.GetLayout();
    // The smaller ratio keeps the whole floor in view with one scale for both axes. For half sizes
    // of 20 and 10 in an area of 1200 by 800 pixels it is min(1200 / 40, 800 / 20) = 30, so the
    // floor takes 1200 by 600 and leaves 100 pixels free above and below.
    scale_ = std::min(size.x / (2.0f * layout.halfWidth), size.y / (2.0f * layout.halfDepth));
    center_ = {topLeft.x + size.x * 0.5f, topLeft.y + size.y * 0.5f};
    DrawGround(list);
    DrawRoutes(list);
    DrawEntities(list);
    DrawDebugLines(list);
    if (showLabels) {
        DrawLabels(list);
    }
}

void Renderer::DrawGround(ImDrawList& list) const {
    const Layout& layout = game_.GetLayout();
    // The upper left corner goes first: the smallest x with the largest z. The walls below follow
    // the same order.
    list.AddRectFilled(ToScreen({-layout.halfWidth, 0.0f, layout.halfDepth}),
                       ToScreen({layout.halfWidth, 0.0f, -layout.halfDepth}), FloorColour);
    for (const Rect& wall : layout.walls) {
        list.AddRectFilled(ToScreen({wall.minX, 0.0f, wall.maxZ}), ToScreen({wall.maxX, 0.0f, wall.minZ}),
                           WallColour);
    }
}

void Renderer::DrawRoutes(ImDrawList& list) const {
    for (const auto& route : game_.GetLayout().patrolRoutes) {
        for (std::size_t i = 0; i < route.size(); ++i) {
            list.AddLine(ToScreen(route[i]), ToScreen(route[(i + 1) % route.size()]), RouteColour, 1.0f);
            list.AddCircleFilled(ToScreen(route[i]), 3.0f, RouteColour);
        }
    }
}

void Renderer::DrawEntities(ImDrawList& list) const {
    for (const auto& handle : game_.GetEntities()) {
        const Platform::SceneObject* object = handle.Get();
        if (object == nullptr || !object->IsActiveInHierarchy()) {
            continue;
        }
        const ImVec2 at = ToScreen(object->GetTransform().GetPosition());
        const RoleTag* role = RoleOf(*object);
        // The controller is tested before the role, since guards and thieves carry a role too.
        // Whatever is neither agent, loot nor hideout, with or without a role, ends as a plain
        // square.
        if (object->GetComponent<Cognara::UtilityAgentController>() != nullptr) {
            DrawAgent(list, *object);
        } else if (role != nullptr && role->role == Role::Loot) {
            DrawDiamond(list, at, ToPixels(0.45f), LootColour);
        } else if (role != nullptr && role->role == Role::Hideout) {
            list.AddCircle(at, ToPixels(1.5f), HideoutColour, 32, 2.0f);
        } else {
            const float half = ToPixels(0.35f);
            list.AddRectFilled({at.x - half, at.y - half}, {at.x + half, at.y + half}, PropColour);
        }
    }
}

void Renderer::DrawAgent(ImDrawList& list, const Platform::SceneObject& agent) const {
    const Platform::Transform& transform = agent.GetTransform();
    const ImVec2 at = ToScreen(transform.GetPosition());
    const Vector3 forward = transform.Forward();
    // The flip of z that ToScreen makes, without scale or centre, because this is a direction.
    const ImVec2 facing{forward.x, -forward.z};
    const float radius = ToPixels(DiscRadius);
    const RoleTag* role = RoleOf(agent);
    // An agent with any role other than Guard gets the thief's colour.
    const ImU32 colour = role == nullptr             ? AgentColour
                         : role->role == Role::Guard ? GuardColour
                                                     : ThiefColour;

    // A guard's strike: an arc in front of it that sweeps through the Attack state.
    if (const auto* animator = agent.GetComponent<Platform::Animator>()) {
        const Platform::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        if (state.name == "Attack") {
            const float heading = std::atan2(facing.y, facing.x);
            // The cap stops the arc at its full 2.4 radians when normalizedTime passes 1. At 0.5
            // the arc runs from heading - 1.2 to the heading itself.
            const float sweep = std::min(state.normalizedTime, 1.0f);
            list.PathArcTo(at, radius * 2.2f, heading - 1.2f, heading - 1.2f + 2.4f * sweep, 16);
            list.PathStroke(StrikeColour, 0, 6.0f);
        }
    }
    list.AddCircleFilled(at, radius, colour, 20);
    if (&agent == marked_) {
        list.AddCircle(at, radius * 1.9f, MarkColour, 24, 2.0f);
    }
    list.AddLine(at, {at.x + facing.x * radius * 1.6f, at.y + facing.y * radius * 1.6f}, IM_COL32_WHITE,
                 2.0f);
    if (const Thief* thief = agent.GetComponent<Thief>(); thief != nullptr && thief->IsCarrying()) {
        DrawDiamond(list, {at.x + radius * 0.9f, at.y - radius * 0.9f}, radius * 0.6f, LootColour);
    }
}

Platform::SceneObject* Renderer::FindAgentAt(ImVec2 point) const {
    // At 30 pixels a unit the reach is 0.45 * 30 * 1.5 = 20.25 pixels; at 10 it would be 6.75, so
    // the minimum of 10 applies.
    const float reach = std::max(ToPixels(DiscRadius) * 1.5f, MinPickRadius);
    Platform::SceneObject* nearest = nullptr;
    // Distances are compared squared, which saves the root. Starting from the reach lets the one
    // test below both refuse agents too far off and find the nearest.
    float nearestDistance = reach * reach;
    for (const auto& agent : game_.GetAgents()) {
        const Cognara::UtilityAgentController* controller = agent.Get();
        Platform::SceneObject* object = controller != nullptr ? controller->GetSceneObject() : nullptr;
        if (object == nullptr || !object->IsActiveInHierarchy()) {
            continue;
        }
        const ImVec2 at = ToScreen(object->GetTransform().GetPosition());
        const float distance = (at.x - point.x) * (at.x - point.x) + (at.y - point.y) * (at.y - point.y);
        // A point exactly at the reach still counts, and of two agents equally near the later in
        // the list wins.
        if (distance <= nearestDistance) {
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void Renderer::DrawDebugLines(ImDrawList& list) const {
    for (const Platform::DebugLine& line : game_.GetScene().GetDebugLines().GetLines()) {
        list.AddLine(ToScreen(line.from), ToScreen(line.to), ToColour(line.color), 1.0f);
    }
}

namespace {

// A label whose agent is away (a caught thief sent home) is not drawn where the agent was.
bool IsFollowingSomethingShown(const Platform::SceneObject& label) {
    const auto* follower = label.GetComponent<Common::TargetFollower>();
    const Platform::Transform* followed = follower == nullptr ? nullptr : follower->target.Get();
    // A label without a follower, or whose target is gone, still counts as shown; only a target
    // that exists and is inactive hides it.
    return followed == nullptr || followed->GetSceneObject().IsActiveInHierarchy();
}

} // namespace

void Renderer::DrawLabels(ImDrawList& list) const {
    const Platform::SceneObject* canvas = game_.GetScene().Find("WorldCanvas");
    // Labels are the direct children of this object, so a scene without it has none to draw.
    if (canvas == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < canvas->GetChildCount(); ++i) {
        const Platform::SceneObject& label = canvas->GetChild(i);
        const auto* text = label.GetComponent<Platform::TextLabel>();
        if (!label.IsActiveInHierarchy() || text == nullptr || !IsFollowingSomethingShown(label)) {
            continue;
        }
        const ImVec2 at = ToScreen(label.GetTransform().GetPosition());
        const ImVec2 size = ImGui::CalcTextSize(text->GetText().c_str());
        // Centres the text over the point and lifts it by the disc's radius, its own height and a
        // gap of 6 pixels. At (600, 400), with 30 pixels a unit and a text of 80 by 16, the corner
        // is (560, 364.5).
        const ImVec2 corner{at.x - size.x * 0.5f, at.y - ToPixels(0.45f) - size.y - 6.0f};
        list.AddRectFilled({corner.x - 3.0f, corner.y - 1.0f},
                           {corner.x + size.x + 3.0f, corner.y + size.y + 1.0f}, LabelBackColour, 3.0f);
        list.AddText(corner, LabelColour, text->GetText().c_str());
    }
}

} // namespace Arena
