#pragma once

#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/TextLabel.h"
#include "vantorel/platform/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vantorel::Cognara {
class Decision;
class UtilityAgentController;
} // namespace Vantorel::Cognara

namespace Vantorel::Cognara::Lib {

/// A world-space label that shows a decision's name; the component of the label template that
/// `DecisionInfoManager` clones. Its scene object carries a `TargetFollower`, which moves the label.
class DecisionInfo final : public Platform::Component {
public:
    /// Stored setting: the label that shows the name. A label inside the template's own hierarchy
    /// becomes the matching label of each clone.
    Platform::Handle<Platform::TextLabel> decisionNameText;

    /// Follows `target` from now on, and turns once to look along the main camera's view, world up
    /// as up; it keeps that orientation afterwards.
    void Init(Platform::Transform* target);
    /// Shows the decision's name, or "Empty" for none.
    void UpdateDecision(const Decision* decision);
    /// Activates or deactivates the label's scene object.
    void Show(bool show);

    [[nodiscard]] std::unique_ptr<Component> Clone() const override;

protected:
    void Awake() override { Bind(); }

private:
    /// Finds the follower on its own object and, in a clone, its own label; once.
    void Bind();

    Platform::Handle<Common::TargetFollower> targetFollower_;
    /// In a clone until bound: the child indices from the clone's object down to the object of the
    /// label that the template's label stands for.
    std::optional<std::vector<std::uint32_t>> labelPath_;
};

/// Shows the name of the decision that the agent runs in a label over the agent. Place it on the
/// agent's scene object or below it; the scene needs an object named "WorldCanvas", under which the
/// label is made when the scene starts. Until the first change of decision the label shows the
/// template's own text.
class DecisionInfoManager final : public Platform::Component {
public:
    /// Stored setting: whether the label is shown.
    bool showDecisionInfo = true;
    /// Stored setting: the label template to clone.
    Platform::Handle<DecisionInfo> decisionInfoTemplate;

    /// The label made at start, or null before then or without one.
    [[nodiscard]] DecisionInfo* GetDecisionInfo() const { return decisionInfo_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { decisionChanged_.Reset(); }
    void Start() override;
    void OnValidate() override;
    void OnDestroy() override;

private:
    void OnDecisionChanged(Decision* decision);

    Platform::Handle<DecisionInfo> decisionInfo_; // the clone, destroyed with this component
    Platform::Handle<Platform::Transform> worldCanvas_;
    Platform::Handle<UtilityAgentController> agentController_;
    Platform::Subscription decisionChanged_;
    /// The latest decision change, for a label made after it.
    Platform::Handle<Decision> latestDecision_;
    bool decisionHasChanged_ = false;
};

} // namespace Vantorel::Cognara::Lib
