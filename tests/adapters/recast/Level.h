#pragma once

#include "vantorel/adapters/recast/CrowdAgent.h"
#include "vantorel/adapters/recast/CrowdNavMesh.h"
#include "vantorel/adapters/recast/NavMeshGeometry.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <array>
#include <cmath>
#include <string>

namespace Vantorel::Adapters::Recast::Testing {

using Platform::Vector3;

/// A 30 x 30 floor at height 0 with one wall across its middle: x from -10 to 10, z from -0.5 to 0.5.
/// From (0, 0, -5) to (0, 0, 5) the way leads round one end of the wall, about 24 units long.
inline NavMeshGeometry WallLevelGeometry() {
    const std::array<AxisBox, 1> walls{{{{0.0f, 1.0f, 0.0f}, {20.0f, 2.0f, 1.0f}}}};
    return MakeFloorGeometry({{0.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 30.0f}}, walls);
}

inline constexpr Vector3 kSouth{0.0f, 0.0f, -5.0f};
inline constexpr Vector3 kNorth{0.0f, 0.0f, 5.0f};
inline constexpr float kFrame = 1.0f / 60.0f;

inline float HorizontalDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// How the navigation actions read an agent: arrived once the remaining distance is within the
/// stopping distance.
inline bool HasArrived(const Platform::NavMeshAgent& agent) {
    return agent.GetRemainingDistance() <= agent.GetStoppingDistance();
}

/// The wall level's mesh installed in a scene. The mesh is declared first so that it outlives the scene.
class Level {
public:
    explicit Level(const NavMeshSettings& settings = {})
        : mesh(WallLevelGeometry(), settings) {
        scene.SetNavMesh(&mesh);
    }

    CrowdAgent& AddAgent(Vector3 position, const std::string& name = "Agent") {
        Platform::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<CrowdAgent>();
    }

    /// Steps until `done()` holds after a frame, at most `frames` frames; the frames it took, or -1.
    template <class Done>
    int StepUntil(int frames, Done done) {
        for (int frame = 1; frame <= frames; ++frame) {
            scene.Step(kFrame);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            scene.Step(kFrame);
        }
    }

    CrowdNavMesh mesh;
    Platform::Scene scene;
};

inline Vector3 PositionOf(const CrowdAgent& agent) {
    return agent.GetTransform().GetPosition();
}

} // namespace Vantorel::Adapters::Recast::Testing
