#include "vantorel/adapters/recast/CrowdNavMesh.h"

#include "vantorel/adapters/recast/CrowdAgent.h"
#include "vantorel/adapters/recast/detail/DetourMesh.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/core/Quaternion.h"
#include "vantorel/platform/scene/Scene.h"

#include <DetourCommon.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace Vantorel::Adapters::Recast {
namespace {

using Platform::Vector3;
using Point = std::array<float, 3>;

// The crowd's corridors hold 256 polygons; a plan is kept below that.
constexpr int kMaxPathPolygons = 255;
// A path through n polygons turns at n + 1 corners at most, its ends included.
constexpr std::size_t kMaxCorners = kMaxPathPolygons + 1;
constexpr int kMaxQueryNodes = 2048;
// A destination this close to the last one keeps the path as it is.
constexpr float kSameDestination = 1e-3f;
// A destination within this of where the last full plan led extends the path instead of planning
// anew; past it the path is planned again, so that it stays short.
constexpr float kExtendDistance = 1.0f;
// The crowd stops steering within a centimetre of the end of its path.
constexpr float kArrivalTolerance = 0.01f;
// How far the object may be from where the crowd left it before that counts as a teleport; the
// transform's own rounding stays well inside it.
constexpr float kMovedTolerance = 1e-3f;
// Slower than this (units per second), an agent keeps facing the way it faced.
constexpr float kTurnSpeed = 0.1f;
// How far a point may be from the mesh and still count as on it: a millimetre, well above the
// rounding of the mesh's heights.
constexpr float kSurfaceTolerance = 1e-3f;

Point ToPoint(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
float DistanceSquared(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return Platform::Detail::Dot(d, d);
}

bool IsPending(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

} // namespace

struct CrowdNavMesh::Detour {
    Detail::NavMeshPtr mesh;
    Detail::NavMeshQueryPtr query;
    Detail::CrowdPtr crowd;
    dtQueryFilter filter; // every flag and area
    Point searchExtents{};
    Vector3 boundsCenter;      // of the whole mesh
    float boundsRadius = 0.0f; // from the center to a corner of the bounds
    // Scratch for planning and measuring, sized once so that no frame allocates.
    std::array<dtPolyRef, kMaxPathPolygons> path{};
    std::array<float, 3 * kMaxCorners> corners{};
    std::array<unsigned char, kMaxCorners> cornerFlags{};
    std::array<dtPolyRef, kMaxCorners> cornerPolygons{};

    [[nodiscard]] const float* Corner(int index) const {
        return &corners[3 * static_cast<std::size_t>(index)];
    }

    /// The polygon nearest to `position` within the search extents, and the point on it; 0 for none.
    dtPolyRef FindNearest(Vector3 position, Point& nearest) const {
        const Point center = ToPoint(position);
        dtPolyRef polygon = 0;
        if (dtStatusFailed(query->findNearestPoly(center.data(), searchExtents.data(), &filter, &polygon,
                                                  nearest.data()))) {
            return 0;
        }
        return polygon;
    }
};

CrowdNavMesh::CrowdNavMesh(const NavMeshGeometry& geometry, const NavMeshSettings& settings)
    : settings_(settings)
    , detour_(std::make_unique<Detour>()) {
    detour_->mesh = Detail::BuildNavMesh(geometry, settings);
    detour_->query.reset(dtAllocNavMeshQuery());
    detour_->crowd.reset(dtAllocCrowd());
    if (!detour_->query || dtStatusFailed(detour_->query->init(detour_->mesh.get(), kMaxQueryNodes)) ||
        !detour_->crowd ||
        !detour_->crowd->init(settings.maxAgents, settings.agentRadius, detour_->mesh.get())) {
        throw std::runtime_error("NavMesh: out of memory for the queries or the crowd");
    }
    detour_->searchExtents = ToPoint(settings.searchExtents);
    const dtMeshHeader& header = *static_cast<const dtNavMesh&>(*detour_->mesh).getTile(0)->header;
    const Vector3 low = ToVector(header.bmin);
    const Vector3 high = ToVector(header.bmax);
    detour_->boundsCenter = (low + high) * 0.5f;
    detour_->boundsRadius = std::sqrt(DistanceSquared(high, low)) * 0.5f;

    // Middling avoidance: few velocity samples, one refinement, enough for a handful of neighbours.
    dtObstacleAvoidanceParams avoidance{};
    avoidance.velBias = 0.5f;
    avoidance.weightDesVel = 2.0f;
    avoidance.weightCurVel = 0.75f;
    avoidance.weightSide = 0.75f;
    avoidance.weightToi = 2.5f;
    avoidance.horizTime = 2.5f;
    avoidance.gridSize = 33;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    detour_->crowd->setObstacleAvoidanceParams(0, &avoidance);

    agents_.assign(static_cast<std::size_t>(settings.maxAgents), nullptr);
}

CrowdNavMesh::~CrowdNavMesh() {
    for (CrowdAgent* agent : agents_) {
        if (agent != nullptr) {
            agent->slot_ = -1;
            agent->hasDestination_ = false;
        }
    }
}

std::optional<Vector3> CrowdNavMesh::SamplePosition(Vector3 position, float maxDistance) const {
    if (!(maxDistance >= 0.0f) || !IsFinite(position)) {
        return std::nullopt;
    }
    // All of the mesh is within `whole`, so a longer distance (up to infinity) searches no further.
    const float whole = std::sqrt(DistanceSquared(position, detour_->boundsCenter)) + detour_->boundsRadius;
    const float reach = std::fmin(maxDistance, whole) + kSurfaceTolerance;
    const Point center = ToPoint(position);
    const Point extents{reach, reach, reach};
    dtPolyRef polygon = 0;
    Point nearest{};
    if (dtStatusFailed(detour_->query->findNearestPoly(center.data(), extents.data(), &detour_->filter,
                                                       &polygon, nearest.data())) ||
        polygon == 0) {
        return std::nullopt;
    }
    const Vector3 found = ToVector(nearest.data());
    if (DistanceSquared(found, position) > reach * reach) {
        return std::nullopt; // the box reaches further than the sphere in its corners
    }
    return found;
}

// ---- Agents joining and leaving

bool CrowdNavMesh::Join(CrowdAgent& agent) {
    const Vector3 position = agent.GetTransform().GetPosition();
    Point start = ToPoint(position);
    if (IsFinite(position)) {
        Point nearest{};
        if (detour_->FindNearest(position, nearest) != 0) {
            start = nearest; // placed on the mesh; the object follows at the next step
        }
    }
    dtCrowdAgentParams params{};
    params.radius = settings_.agentRadius;
    params.height = settings_.agentHeight;
    params.maxAcceleration = settings_.acceleration;
    params.maxSpeed = agent.speed_;
    params.collisionQueryRange = settings_.agentRadius * 12.0f;
    params.pathOptimizationRange = settings_.agentRadius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    const int slot = detour_->crowd->addAgent(start.data(), &params);
    if (slot < 0) {
        Platform::Log::Warning(agent.GetSceneObject().GetName() +
                               ": the navigation crowd is full; the agent stays off the mesh");
        return false;
    }
    agents_[static_cast<std::size_t>(slot)] = &agent;
    ++agentCount_;
    agent.slot_ = slot;
    agent.hasDestination_ = false;
    agent.remainingKnown_ = false;
    agent.placedPosition_ = position;
    agent.stepStamp_ = stepStamp_;
    return true;
}

void CrowdNavMesh::Leave(CrowdAgent& agent) {
    if (agent.slot_ >= 0) {
        detour_->crowd->removeAgent(agent.slot_);
        agents_[static_cast<std::size_t>(agent.slot_)] = nullptr;
        --agentCount_;
    }
    agent.slot_ = -1;
    agent.hasDestination_ = false;
    agent.remainingKnown_ = false;
}

// ---- Paths

// The crowd plans in steps spread over frames; here the plan is made at once and handed to the crowd
// as a finished path, so that the remaining distance is right as soon as this returns.
bool CrowdNavMesh::Plan(CrowdAgent& agent, Vector3 destination) {
    if (agent.slot_ < 0 || !IsFinite(destination)) {
        return false;
    }
    Detour& detour = *detour_;
    Point target{};
    const dtPolyRef targetPolygon = detour.FindNearest(destination, target);
    dtCrowdAgent& crowdAgent = *detour.crowd->getEditableAgent(agent.slot_);
    dtPathCorridor& corridor = crowdAgent.corridor;
    const dtPolyRef startPolygon = corridor.getFirstPoly();
    if (targetPolygon == 0 || crowdAgent.state != DT_CROWDAGENT_STATE_WALKING || startPolygon == 0) {
        return false;
    }
    const Vector3 onMesh = ToVector(target.data());
    agent.remainingKnown_ = false;
    const bool following = agent.hasDestination_ && crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                           corridor.getLastPoly() == crowdAgent.targetRef;
    if (following && DistanceSquared(onMesh, agent.destination_) <= kSameDestination * kSameDestination) {
        return true;
    }
    if (following &&
        DistanceSquared(onMesh, agent.plannedDestination_) <= kExtendDistance * kExtendDistance) {
        // Slide the end of the path over the surface; good when it arrives where asked.
        corridor.moveTargetPosition(target.data(), detour.query.get(), &detour.filter);
        if (corridor.getLastPoly() == targetPolygon &&
            dtVdist2DSqr(corridor.getTarget(), target.data()) <= kSameDestination * kSameDestination) {
            crowdAgent.targetRef = targetPolygon;
            dtVcopy(crowdAgent.targetPos, target.data());
            agent.destination_ = onMesh;
            return true;
        }
    }

    int count = 0;
    const dtStatus status =
        detour.query->findPath(startPolygon, targetPolygon, corridor.getPos(), target.data(), &detour.filter,
                               detour.path.data(), &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    // A path that stops short (no way through, or too long to keep) ends as near the target as it got.
    Point end = target;
    const dtPolyRef last = detour.path[static_cast<std::size_t>(count - 1)];
    if (last != targetPolygon &&
        dtStatusFailed(detour.query->closestPointOnPoly(last, target.data(), end.data(), nullptr))) {
        return false;
    }
    corridor.setCorridor(end.data(), detour.path.data(), count);
    crowdAgent.boundary.reset();
    crowdAgent.partial = last != targetPolygon;
    crowdAgent.targetRef = targetPolygon;
    dtVcopy(crowdAgent.targetPos, target.data());
    crowdAgent.targetPathqRef = DT_PATHQ_INVALID;
    crowdAgent.targetReplan = false;
    crowdAgent.targetReplanTime = 0.0f;
    crowdAgent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.hasDestination_ = true;
    agent.destination_ = onMesh;
    agent.plannedDestination_ = onMesh;
    return true;
}

float CrowdNavMesh::RemainingDistance(const CrowdAgent& agent) const {
    constexpr float unknown = std::numeric_limits<float>::infinity();
    if (!agent.hasDestination_) {
        return unknown;
    }
    Detour& detour = *detour_;
    const dtCrowdAgent& crowdAgent = *detour.crowd->getAgent(agent.slot_);
    if (crowdAgent.state != DT_CROWDAGENT_STATE_WALKING ||
        crowdAgent.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return unknown;
    }
    const dtPathCorridor& corridor = crowdAgent.corridor;
    int count = 0;
    const dtStatus status = detour.query->findStraightPath(
        corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
        detour.corners.data(), detour.cornerFlags.data(), detour.cornerPolygons.data(), &count,
        static_cast<int>(kMaxCorners));
    if (dtStatusFailed(status) || count == 0) {
        return unknown;
    }
    float distance = 0.0f;
    for (int i = 1; i < count; ++i) {
        distance += dtVdist(detour.Corner(i - 1), detour.Corner(i));
    }
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        distance += dtVdist(detour.Corner(count - 1), corridor.getTarget());
    }
    distance += dtVdist(corridor.getTarget(), crowdAgent.targetPos); // what a short path leaves
    return distance <= kArrivalTolerance ? 0.0f : distance;
}

bool CrowdNavMesh::IsPathPending(const CrowdAgent& agent) const {
    return agent.hasDestination_ && IsPending(*detour_->crowd->getAgent(agent.slot_));
}

// ---- Frames

void CrowdNavMesh::StepOnce(const Platform::Scene& scene) {
    const Platform::Time& time = scene.GetTime();
    if (&scene == lastScene_ && time.GetFrameCount() == lastFrame_) {
        return;
    }
    lastScene_ = &scene;
    lastFrame_ = time.GetFrameCount();
    Step(time.GetDeltaTime());
}

void CrowdNavMesh::Step(float deltaTime) {
    ++stepStamp_;
    // An agent put back on the crowd may take another slot; the stamp keeps it from a second turn.
    for (CrowdAgent* agent : agents_) {
        if (agent != nullptr && agent->stepStamp_ != stepStamp_) {
            agent->stepStamp_ = stepStamp_;
            PrepareAgent(*agent);
        }
    }
    if (deltaTime > 0.0f) {
        detour_->crowd->update(deltaTime, nullptr);
    }
    for (CrowdAgent* agent : agents_) {
        if (agent != nullptr) {
            PlaceAgent(*agent);
        }
    }
}

// A position written by someone else since the crowd last placed the object is a teleport: the agent
// goes back on the crowd there and plans again to its destination.
void CrowdNavMesh::TakeTeleport(CrowdAgent& agent) {
    const Vector3 position = agent.GetTransform().GetPosition();
    if (DistanceSquared(position, agent.placedPosition_) <= kMovedTolerance * kMovedTolerance) {
        return;
    }
    const bool hadDestination = agent.hasDestination_;
    const Vector3 destination = agent.destination_;
    Leave(agent);
    if (Join(agent) && hadDestination) {
        Plan(agent, destination);
    }
}

// Before the crowd moves: holds the agent still while it is stopped or within its stopping distance.
void CrowdNavMesh::PrepareAgent(CrowdAgent& agent) {
    TakeTeleport(agent);
    if (agent.slot_ < 0) {
        return;
    }
    dtCrowdAgent& crowdAgent = *detour_->crowd->getEditableAgent(agent.slot_);
    const bool hold =
        agent.stopped_ || (agent.hasDestination_ && agent.GetRemainingDistance() <= agent.stoppingDistance_);
    crowdAgent.params.maxSpeed = hold ? 0.0f : agent.speed_;
    if (hold) {
        dtVset(crowdAgent.vel, 0.0f, 0.0f, 0.0f);
    }
}

// After the crowd moved: the object goes where its agent is, facing the way it moves.
void CrowdNavMesh::PlaceAgent(CrowdAgent& agent) {
    const dtCrowdAgent& crowdAgent = *detour_->crowd->getAgent(agent.slot_);
    Platform::Transform& transform = agent.GetTransform();
    agent.remainingKnown_ = false;
    if (crowdAgent.state == DT_CROWDAGENT_STATE_WALKING) {
        transform.SetPosition(ToVector(crowdAgent.npos));
    }
    agent.placedPosition_ = transform.GetPosition();
    if (!agent.updateRotation_) {
        return;
    }
    const Vector3 velocity = ToVector(crowdAgent.vel);
    const Vector3 up = agent.updateUpAxis_ ? Vector3::Up() : transform.Up();
    const Vector3 facing = velocity - up * Platform::Detail::Dot(velocity, up);
    if (Platform::Detail::Dot(facing, facing) > kTurnSpeed * kTurnSpeed) {
        transform.SetRotation(Platform::Quaternion::LookRotation(facing, up));
    }
}

} // namespace Vantorel::Adapters::Recast
