#pragma once

#include "decision/ScoringFixture.h"

#include "vantorel/decision/Registration.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/scene/Animator.h"
#include "vantorel/platform/scene/Navigation.h"
#include "vantorel/platform/scene/Physics.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Small stand-ins for the host's navigation, animation and physics, and a scene with an agent and
// targets for the library's actions and inputs.

namespace Vantorel::Cognara::Testing {

using Platform::Vector3;

/// A navigation-mesh agent that moves only when told: tests set what it reports.
class FakeNavMeshAgent final : public Platform::NavMeshAgent {
public:
    float speed = 0.0f;
    float stoppingDistance = 0.5f;
    bool stopped = true;
    Vector3 destination;
    int destinationCount = 0; // destinations asked for
    bool pathPending = false;
    float remainingDistance = std::numeric_limits<float>::infinity();
    bool updateRotation = true;
    bool updateUpAxis = true;

    [[nodiscard]] float GetSpeed() const override { return speed; }
    void SetSpeed(float unitsPerSecond) override { speed = unitsPerSecond; }
    [[nodiscard]] float GetStoppingDistance() const override { return stoppingDistance; }
    void SetStoppingDistance(float distance) override { stoppingDistance = distance; }
    [[nodiscard]] bool IsStopped() const override { return stopped; }
    void SetIsStopped(bool isStopped) override { stopped = isStopped; }
    [[nodiscard]] Vector3 GetDestination() const override { return destination; }
    bool SetDestination(Vector3 to) override {
        destination = to;
        ++destinationCount;
        return true;
    }
    [[nodiscard]] bool IsPathPending() const override { return pathPending; }
    [[nodiscard]] float GetRemainingDistance() const override { return remainingDistance; }
    [[nodiscard]] bool GetUpdateRotation() const override { return updateRotation; }
    void SetUpdateRotation(bool update) override { updateRotation = update; }
    [[nodiscard]] bool GetUpdateUpAxis() const override { return updateUpAxis; }
    void SetUpdateUpAxis(bool update) override { updateUpAxis = update; }
};

/// An animation controller that keeps its parameters and reports the state tests give layer 0.
class FakeAnimator final : public Platform::Animator {
public:
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, std::int32_t, std::less<>> integers;
    std::vector<std::string> triggers;
    Platform::AnimatorStateInfo state; // of layer 0; other layers report nothing

    void SetBool(std::string_view name, bool value) override { bools[std::string(name)] = value; }
    [[nodiscard]] bool GetBool(std::string_view name) const override { return Find(bools, name); }
    void SetFloat(std::string_view name, float value) override { floats[std::string(name)] = value; }
    [[nodiscard]] float GetFloat(std::string_view name) const override { return Find(floats, name); }
    void SetInteger(std::string_view name, std::int32_t value) override {
        integers[std::string(name)] = value;
    }
    [[nodiscard]] std::int32_t GetInteger(std::string_view name) const override {
        return Find(integers, name);
    }
    void SetTrigger(std::string_view name) override { triggers.emplace_back(name); }
    void ResetTrigger(std::string_view /*name*/) override {}
    void Play(std::string_view stateName, std::int32_t /*layer*/) override { state.name = stateName; }
    [[nodiscard]] Platform::AnimatorStateInfo GetCurrentStateInfo(std::int32_t layer) const override {
        return layer == 0 ? state : Platform::AnimatorStateInfo{};
    }

private:
    template <class Map>
    static typename Map::mapped_type Find(const Map& map, std::string_view name) {
        const auto found = map.find(name);
        return found == map.end() ? typename Map::mapped_type{} : found->second;
    }
};

/// Physics with one scripted hit: a ray meets it when it reaches that far and selects the layer of
/// the collider's object. Every ray cast is recorded.
class FakePhysics final : public Platform::Physics {
public:
    struct Ray {
        Vector3 origin;
        Vector3 direction;
        float maxDistance = 0.0f;
        Platform::LayerMask layers;
    };

    std::optional<Platform::RaycastHit> hit;
    mutable std::vector<Ray> rays;

    [[nodiscard]] std::optional<Platform::RaycastHit>
    Raycast(Vector3 origin, Vector3 direction, float maxDistance, Platform::LayerMask layers) const override {
        rays.push_back({origin, direction, maxDistance, layers});
        if (!hit || hit->distance > maxDistance ||
            (layers.value & (1 << hit->collider->GetSceneObject().GetLayer())) == 0) {
            return std::nullopt;
        }
        return hit;
    }
};

/// A navigation mesh that holds the points `contains` accepts; every sample is recorded.
class FakeNavMesh final : public Platform::NavMesh {
public:
    std::function<bool(Vector3)> contains = [](Vector3) { return true; };
    mutable std::vector<Vector3> samples;

    [[nodiscard]] std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance) const override {
        samples.push_back(position);
        EXPECT_EQ(maxDistance, 1.0f);
        return contains(position) ? std::optional<Vector3>(position) : std::nullopt;
    }
};

/// A scene with one agent (its intelligence a test stand-in that runs live) and targets.
class LibraryScene : public ::testing::Test {
protected:
    LibraryScene() { RegisterDecisionTypes(); }

    /// The agent's scene object, built inactive so that the components added by `build` wake with it.
    template <class Build>
    Platform::SceneObject& MakeAgent(Vector3 position, Build&& build) {
        Platform::SceneObject& object = scene.CreateObject("Agent", nullptr, false);
        object.GetTransform().SetPosition(position);
        agentController = &object.AddComponent<UtilityAgentController>();
        object.AddComponent<UtilityAgentFacade>();
        build(object);
        object.SetActive(true);
        intelligence.agent = agentController->GetEntity();
        return object;
    }
    Platform::SceneObject& MakeAgent(Vector3 position = {}) {
        return MakeAgent(position, [](Platform::SceneObject&) {});
    }

    /// A plain entity that agents can target.
    UtilityEntity& MakeTarget(Vector3 position, const std::string& name = "Target") {
        Platform::SceneObject& object = scene.CreateObject(name, nullptr, false);
        object.GetTransform().SetPosition(position);
        auto& controller = object.AddComponent<UtilityEntityController>();
        object.AddComponent<UtilityEntityFacade>();
        object.SetActive(true);
        return *controller.GetEntity();
    }

    /// Binds `action` to the agent, wakes it and gives it `target` (none for null).
    template <class TAction>
    TAction& Prepare(TAction& action, UtilityEntity* target = nullptr) {
        action.SetRootObject(&intelligence);
        action.Wake();
        Aim(action, target);
        return action;
    }
    static void Aim(ActionTask& action, UtilityEntity* target) {
        action.SetContext(DecisionContext(nullptr, Platform::Handle<Common::EntityBase>(target), nullptr));
    }

    static Platform::Transform& TransformOf(UtilityEntity& entity) {
        return entity.GetEntityFacade()->GetSceneObject()->GetTransform();
    }

    /// One execution step: "Running", or how the action ended in it ("Success", "Failure", "Aborted").
    static std::string Step(ActionTask& action, float deltaTime = 0.1f) {
        if (action.Execute(deltaTime) == ExecuteStatus::Running) {
            return "Running";
        }
        switch (action.GetEndStatus()) {
        case EndStatus::Success:
            return "Success";
        case EndStatus::Failure:
            return "Failure";
        case EndStatus::Aborted:
            return "Aborted";
        case EndStatus::Start:
            break;
        }
        return "Start";
    }
    /// `steps` execution steps of `deltaTime`, each outcome as `Step` gives it.
    static std::vector<std::string> Run(ActionTask& action, int steps, float deltaTime = 0.1f) {
        std::vector<std::string> outcomes;
        for (int i = 0; i < steps; ++i) {
            outcomes.push_back(Step(action, deltaTime));
        }
        return outcomes;
    }
    using Outcomes = std::vector<std::string>;

    Platform::Scene scene;
    TestIntelligence intelligence;
    UtilityAgentController* agentController = nullptr;
};

} // namespace Vantorel::Cognara::Testing
