#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/platform/core/LayerMask.h"
#include "vantorel/platform/core/Vectors.h"

namespace Vantorel::Cognara::Lib {

// Vector values for game code and the editor's display; no normalization reads them.
class BasicInputVector2 final : public BasicInput<Platform::Vector2> {};
class BasicInputVector2Int final : public BasicInput<Platform::Vector2Int> {};
class BasicInputVector3 final : public BasicInput<Platform::Vector3> {};
class BasicInputVector3Int final : public BasicInput<Platform::Vector3Int> {};

/// The distance between the agent and its target in the horizontal plane; heights do not count.
/// 0 without a target (or without an agent). Not final: a test input may count its samples.
class DistanceToTargetInput : public InputOf<float> {
protected:
    float OnGetRawInput(const InputContext& context) override;
};

/// Whether the target is the first thing that a ray from the agent meets: the ray starts above the
/// agent at the height `startY` and heads for the point above the target at the height `targetY`
/// (both absolute heights in world space), up to `maxDistance`, against the colliders of the layers
/// in `layerMask`. False without a target, an agent or the scene's physics.
class RaycastToTargetInput final : public InputOf<bool> {
public:
    Platform::LayerMask layerMask;
    float startY = 0.0f;
    float targetY = 0.0f;
    /// Units.
    Common::VariableReference<float> maxDistance = 0.0f;
    /// Draws the ray, in red for a second, up to what it met.
    bool debugRaycast = false;

protected:
    bool OnGetRawInput(const InputContext& context) override;
};

} // namespace Vantorel::Cognara::Lib
