#pragma once

#include "vantorel/adapters/recast/NavMeshGeometry.h"
#include "vantorel/adapters/recast/NavMeshSettings.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/scene/Navigation.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vantorel::Platform {
class Scene;
}

namespace Vantorel::Adapters::Recast {

class CrowdAgent;

/// A navigation mesh built from triangles, with the crowd that moves the `CrowdAgent`s on it.
///
/// The host builds it, installs it in one scene with `Scene::SetNavMesh` (the scene does not own it)
/// and keeps it alive while it is installed; uninstall it before destroying it. Agents join the crowd while
/// they are active and enabled on a scene whose installed mesh is this one. The crowd moves once a frame, in
/// the LateUpdate of the first agent that runs in it: every agent's scene object is placed then. Main thread
/// only.
class CrowdNavMesh final : public Platform::NavMesh, public Platform::Object {
public:
    /// Builds the mesh and its crowd. Throws std::invalid_argument for geometry or settings that
    /// make no mesh (bad indices, non-finite values, nothing walkable), std::runtime_error when the
    /// build runs out of memory.
    explicit CrowdNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings = {});
    ~CrowdNavMesh() override;

    [[nodiscard]] const NavMeshSettings& GetSettings() const { return settings_; }

    /// The nearest point on the mesh within `maxDistance` (straight-line) of `position`; none for a
    /// negative or NaN distance or a non-finite position.
    [[nodiscard]] std::optional<Platform::Vector3> SamplePosition(Platform::Vector3 position,
                                                                  float maxDistance) const override;

    /// Agents in the crowd now.
    [[nodiscard]] int GetAgentCount() const { return agentCount_; }

private:
    friend class CrowdAgent;
    struct Detour;

    // Called by the agents. A slot is the agent's index in the crowd.
    bool Join(CrowdAgent& agent);
    void Leave(CrowdAgent& agent);
    bool Plan(CrowdAgent& agent, Platform::Vector3 destination);
    [[nodiscard]] float RemainingDistance(const CrowdAgent& agent) const;
    [[nodiscard]] bool IsPathPending(const CrowdAgent& agent) const;
    /// Moves the crowd unless it moved in this frame of `scene` already.
    void StepOnce(const Platform::Scene& scene);

    void Step(float deltaTime);
    void TakeTeleport(CrowdAgent& agent);
    void PrepareAgent(CrowdAgent& agent);
    void PlaceAgent(CrowdAgent& agent);

    NavMeshSettings settings_;
    std::unique_ptr<Detour> detour_;
    std::vector<CrowdAgent*> agents_; // by slot; null where free
    int agentCount_ = 0;
    const Platform::Scene* lastScene_ = nullptr;
    std::int32_t lastFrame_ = -1;
    std::uint32_t stepStamp_ = 0; // marks the agents already prepared in the step under way
};

} // namespace Vantorel::Adapters::Recast
