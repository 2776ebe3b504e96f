/*
 * Ties an agent to the crowd mesh installed in its scene and hands the planning, stepping and
 * distance work to that mesh. SetDestination and LateUpdate first bring the agent in line with the
 * installed mesh, then call on it. Holding a slot is what counts as being on a mesh: without one,
 * GetMesh gives null and the queries fall back to their off-mesh answers.
 */
#include "vantorel/adapters/recast/CrowdAgent.h"

#include "vantorel/adapters/recast/CrowdNavMesh.h"
#include "vantorel/platform/scene/Scene.h"

#include <cmath>
#include <limits>

namespace Vantorel::Adapters::Recast {

// Copies the settings only; crowd state keeps its defaults, so a copy starts with slot -1, outside
// the crowd.
CrowdAgent::CrowdAgent(const CrowdAgent& other)
    : NavMeshAgent(other)
    , speed_(other.speed_)
    , stoppingDistance_(other.stoppingDistance_)
    , stopped_(other.stopped_)
    , updateRotation_(other.updateRotation_)
    , updateUpAxis_(other.updateUpAxis_) {
}

CrowdAgent::~CrowdAgent() {
    if (CrowdNavMesh* mesh = GetMesh()) {
        mesh->Leave(*this);
    }
}

std::unique_ptr<Platform::Component> CrowdAgent::Clone() const {
    return std::unique_ptr<Component>(new CrowdAgent(*this));
}

// A speed that is not finite would carry the crowd's positions off to infinity or NaN.
void CrowdAgent::SetSpeed(float unitsPerSecond) {
    speed_ = std::isfinite(unitsPerSecond) && unitsPerSecond > 0.0f ? unitsPerSecond : 0.0f;
}

void CrowdAgent::SetStoppingDistance(float distance) {
    stoppingDistance_ = distance;
}

bool CrowdAgent::SetDestination(Platform::Vector3 destination) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    // Set before following the mesh, because a changed mesh replaces the join argument with this
    // flag.
    inCrowd_ = true;
    FollowInstalledMesh(true);
    CrowdNavMesh* mesh = GetMesh();
    if (mesh == nullptr) {
        return false;
    }
    mesh->TakeTeleport(*this); // plans from where the object is now
    // The slot is checked again after the teleport, and planning goes ahead only if the agent
    // still holds it.
    return GetMesh() != nullptr && mesh->Plan(*this, destination);
}

bool CrowdAgent::IsPathPending() const {
    const CrowdNavMesh* mesh = GetMesh();
    return mesh != nullptr && mesh->IsPathPending(*this);
}

float CrowdAgent::GetRemainingDistance() const {
    const CrowdNavMesh* mesh = GetMesh();
    if (mesh == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    // Nothing in this class clears the flag, so a stored distance stands until the befriended mesh
    // resets it.
    if (!remainingKnown_) {
        remainingDistance_ = mesh->RemainingDistance(*this);
        remainingKnown_ = true;
    }
    return remainingDistance_;
}

void CrowdAgent::OnEnable() {
    FollowInstalledMesh(false);
}

void CrowdAgent::OnDisable() {
    inCrowd_ = false;
    if (CrowdNavMesh* mesh = GetMesh()) {
        mesh->Leave(*this);
    }
}

void CrowdAgent::LateUpdate() {
    FollowInstalledMesh(false);
    if (CrowdNavMesh* mesh = GetMesh()) {
        mesh->StepOnce(GetScene());
    }
}

// The scene's pointer is looked into only when it changes, so a mesh destroyed while still installed
// is never reached through it: the handle to it reads null.
void CrowdAgent::FollowInstalledMesh(bool join) {
    const Platform::NavMesh* installed = GetScene().GetNavMesh();
    if (installed != seenMesh_) {
        if (CrowdNavMesh* mesh = GetMesh()) {
            mesh->Leave(*this);
        }
        seenMesh_ = installed;
        mesh_ = dynamic_cast<CrowdNavMesh*>(GetScene().GetNavMesh());
        join = inCrowd_;
    }
    // Asks mesh_ directly, since GetMesh gives null until a slot is held.
    if (join && slot_ < 0) {
        if (CrowdNavMesh* mesh = mesh_.Get()) {
            mesh->Join(*this);
        }
    }
}

CrowdNavMesh* CrowdAgent::GetMesh() const {
    return slot_ >= 0 ? mesh_.Get() : nullptr;
}

} // namespace Vantorel::Adapters::Recast
