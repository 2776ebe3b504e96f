#pragma once

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Navigation.h"

#include <cstdint>
#include <memory>

namespace Vantorel::Adapters::Recast {

class CrowdNavMesh;

/// Moves its scene object over the `CrowdNavMesh` installed in its scene, as one of the mesh's crowd.
///
/// It joins the crowd at its first SetDestination, so an agent that is never asked to move is never
/// moved, nor pushed by others; disabling, deactivating or destroying it takes it out, and with it
/// its path, until the next SetDestination. It follows the scene's installed mesh: when that changes
/// it leaves the old one and, once it has been asked to move, joins the new one at its next
/// LateUpdate or SetDestination. Off any mesh (none
/// installed, another kind installed, the mesh destroyed, the crowd full) it does nothing:
/// SetDestination gives false, the remaining distance is infinite and no path is pending.
///
/// The crowd owns the object's position: each frame it writes it, and with rotation updates on it
/// turns the object to face where it moves. A position that someone else wrote in between is taken as
/// a teleport: the agent is put there, on the mesh, and plans again to its destination.
class CrowdAgent final : public Platform::NavMeshAgent {
public:
    CrowdAgent() = default;
    ~CrowdAgent() override;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override;

    /// Units per second; 5 unless set. Negative and non-finite speeds count as 0.
    [[nodiscard]] float GetSpeed() const override { return speed_; }
    void SetSpeed(float unitsPerSecond) override;
    /// The agent holds still once its remaining distance is at most this; 0 unless set.
    [[nodiscard]] float GetStoppingDistance() const override { return stoppingDistance_; }
    void SetStoppingDistance(float distance) override;
    [[nodiscard]] bool IsStopped() const override { return stopped_; }
    void SetIsStopped(bool stopped) override { stopped_ = stopped; }

    /// The point on the mesh that the current path leads to (the destination asked for, moved onto
    /// the mesh).
    [[nodiscard]] Platform::Vector3 GetDestination() const override { return destination_; }
    /// Plans at once, so the remaining distance is known on return. A destination near the one before
    /// extends the current path instead of planning anew. False, keeping the current path, when the
    /// agent is off any mesh or there is no mesh within the mesh's search extents of `destination`.
    bool SetDestination(Platform::Vector3 destination) override;
    /// Only while the crowd plans again on its own (a path it found blocked or cut short).
    [[nodiscard]] bool IsPathPending() const override;
    /// Along the path, plus what separates its end from the destination when the path falls short;
    /// 0 within a centimetre of the end; infinite without a path or while one is pending.
    [[nodiscard]] float GetRemainingDistance() const override;

    /// Turning the object to face its velocity; on unless set.
    [[nodiscard]] bool GetUpdateRotation() const override { return updateRotation_; }
    void SetUpdateRotation(bool update) override { updateRotation_ = update; }
    /// With it on the object turns upright, about the world's up axis (the mesh's); off, it turns
    /// about its own up axis, whichever way that points. On unless set.
    [[nodiscard]] bool GetUpdateUpAxis() const override { return updateUpAxis_; }
    void SetUpdateUpAxis(bool update) override { updateUpAxis_ = update; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    friend class CrowdNavMesh;

    CrowdAgent(const CrowdAgent& other);

    /// Leaves the mesh it is on when the scene's installed mesh is another, and joins that one; with
    /// `join`, joins the installed mesh also when it is the same one.
    void FollowInstalledMesh(bool join);
    [[nodiscard]] CrowdNavMesh* GetMesh() const;

    // Settings
    float speed_ = 5.0f;
    float stoppingDistance_ = 0.0f;
    bool stopped_ = false;
    bool updateRotation_ = true;
    bool updateUpAxis_ = true;

    // Crowd state, kept by the mesh
    Platform::Handle<CrowdNavMesh> mesh_;         // the installed mesh, when it is a crowd's
    const Platform::NavMesh* seenMesh_ = nullptr; // the scene's installed mesh when last looked at
    int slot_ = -1;                               // index in the crowd of mesh_, or -1 off it
    bool hasDestination_ = false;
    bool inCrowd_ = false; // asked to move since it was last enabled
    Platform::Vector3 destination_;
    Platform::Vector3 plannedDestination_; // where the last full plan led
    Platform::Vector3 placedPosition_;     // the object's position as the crowd last left it
    std::uint32_t stepStamp_ = 0;
    mutable float remainingDistance_ = 0.0f;
    mutable bool remainingKnown_ = false;
};

} // namespace Vantorel::Adapters::Recast
