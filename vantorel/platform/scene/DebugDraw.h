#pragma once

#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Time.h"

#include <span>
#include <vector>

namespace Vantorel::Platform {

/// Where debug lines go. The host may install its own (`Scene::SetDebugDrawer`) to draw them at once.
class IDebugDrawer {
public:
    virtual ~IDebugDrawer() = default;
    /// A line kept for `duration` seconds of real time (one frame for 0), hidden behind geometry when
    /// `depthTest` is set.
    virtual void DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) = 0;
};

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
    float expiresAt = 0.0f; // unscaled scene time after which the line is gone
    bool depthTest = true;
};

/// The scene's own drawer: it keeps the lines for the host to read after each step, and the scene
/// drops expired ones at the start of every step.
class DebugLineList final : public IDebugDrawer {
public:
    /// Lines expire by `clock`'s unscaled time.
    explicit DebugLineList(const Time& clock)
        : clock_(&clock) {}

    void DrawLine(Vector3 from, Vector3 to, Color color, float duration, bool depthTest) override;

    [[nodiscard]] std::span<const DebugLine> GetLines() const { return lines_; }
    /// Drops the lines whose time is over at `now`.
    void Prune(float now);
    void Clear() { lines_.clear(); }

private:
    const Time* clock_;
    std::vector<DebugLine> lines_;
};

/// Debug lines for the current scene; dropped while there is none.
class DebugDraw {
public:
    static void DrawLine(Vector3 from, Vector3 to, Color color = Color::White(), float duration = 0.0f,
                         bool depthTest = true);
};

} // namespace Vantorel::Platform
