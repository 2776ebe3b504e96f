/*
 * Makes a floating label for an agent and keeps its text in step with the decision that the agent
 * runs. The manager finds the canvas and the controller on waking, listens for decision changes
 * while enabled, and clones the template under the canvas at start. Changes can arrive before the
 * clone exists, so the latest one is stored and replayed once the label is made. A clone must find
 * its own text label, not the template's, which it does through a path of child indices recorded
 * while cloning and resolved on first use.
 */
#include "vantorel/decision/library/DecisionInfo.h"

#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/core/Quaternion.h"
#include "vantorel/platform/scene/Camera.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::SceneObject;

/// The child indices from `root` down to `object`; none when `object` is not in `root`'s hierarchy.
std::optional<std::vector<std::uint32_t>> PathWithin(const SceneObject& root, const SceneObject& object) {
    std::vector<std::uint32_t> path;
    // Climbs from the object to the root, so the indices are gathered deepest first. Equal objects
    // give an empty path, which is a valid result and differs from none.
    for (const SceneObject* at = &object; at != &root; at = at->GetParent()) {
        const SceneObject* parent = at->GetParent();
        if (parent == nullptr) {
            return std::nullopt;
        }
        std::uint32_t index = 0;
        // Needs no bound, because `at` is a child of `parent` and so is met before the children
        // run out.
        while (&parent->GetChild(index) != at) {
            ++index;
        }
        path.push_back(index);
    }
    // Turns climbing order into descending order: an object that is child 2 of the root's child 0
    // is gathered as {2, 0} and returned as {0, 2}.
    std::reverse(path.begin(), path.end());
    return path;
}

/// The object at `path` below `root`, or null when the hierarchy does not have it.
SceneObject* Follow(SceneObject& root, const std::vector<std::uint32_t>& path) {
    SceneObject* at = &root;
    for (const std::uint32_t index : path) {
        if (index >= at->GetChildCount()) {
            return nullptr;
        }
        at = &at->GetChild(index);
    }
    return at;
}

} // namespace

// ---- DecisionInfo

std::unique_ptr<Platform::Component> DecisionInfo::Clone() const {
    std::unique_ptr<Component> copy = Component::Clone();
    // The copied setting still names the template's label; the clone finds its own when it binds.
    if (const Platform::TextLabel* label = decisionNameText.Get()) {
        // A label outside the template's hierarchy gives no path, so the clone keeps the handle it
        // copied and shares that label.
        static_cast<DecisionInfo&>(*copy).labelPath_ = PathWithin(GetSceneObject(), label->GetSceneObject());
    }
    return copy;
}

void DecisionInfo::Bind() {
    // Looked up only while the handle is empty, so repeated calls to this method cost little.
    if (targetFollower_.Get() == nullptr) {
        targetFollower_ = GetComponent<Common::TargetFollower>();
    }
    if (labelPath_) {
        SceneObject* labelObject = Follow(GetSceneObject(), *labelPath_);
        decisionNameText =
            labelObject == nullptr ? nullptr : labelObject->GetComponent<Platform::TextLabel>();
        // Dropping the path makes the lookup happen once; a later call leaves `decisionNameText`
        // as it is, even if it was changed in the meantime.
        labelPath_.reset();
    }
}

void DecisionInfo::Init(Platform::Transform* target) {
    Bind(); // a clone of an inactive template has not woken yet
    if (Common::TargetFollower* follower = targetFollower_.Get()) {
        follower->FollowTarget(target);
    }
    // The rotation is set once and only if there is a main camera; otherwise the label keeps the
    // one it was cloned with.
    if (const Platform::Camera* camera = GetScene().GetMainCamera()) {
        GetTransform().SetRotation(
            Platform::Quaternion::LookRotation(camera->GetForward(), Platform::Vector3::Up()));
    }
}

void DecisionInfo::UpdateDecision(const Decision* decision) {
    // Binding comes first, or the text could go to the template's label, which the copied handle
    // still names.
    Bind();
    if (Platform::TextLabel* label = decisionNameText.Get()) {
        label->SetText(decision == nullptr ? "Empty" : decision->GetName());
    }
}

void DecisionInfo::Show(bool show) {
    GetSceneObject().SetActive(show);
}

// ---- DecisionInfoManager

void DecisionInfoManager::Awake() {
    if (SceneObject* canvas = GetScene().Find("WorldCanvas")) {
        worldCanvas_ = &canvas->GetTransform();
    }
    agentController_ = GetComponentInParent<UtilityAgentController>();
}

void DecisionInfoManager::OnEnable() {
    const UtilityAgentController* controller = agentController_.Get();
    // Without a controller or an intelligence at this moment nothing is subscribed, and the next
    // try comes when the component is enabled again.
    Cognara* intelligence = controller == nullptr ? nullptr : controller->GetIntelligence();
    if (intelligence != nullptr) {
        decisionChanged_ = intelligence->DecisionChanged.Subscribe(
            [this](Decision* decision) { OnDecisionChanged(decision); });
    }
}

void DecisionInfoManager::Start() {
    const DecisionInfo* label = decisionInfoTemplate.Get();
    Platform::Transform* canvas = worldCanvas_.Get();
    if (label == nullptr || canvas == nullptr) {
        Platform::Log::Error(label == nullptr
                                 ? "DecisionInfoManager: no decision info template is set"
                                 : "DecisionInfoManager: the scene has no object named \"WorldCanvas\"");
        // Without a label the manager goes on recording changes but shows nothing.
        return;
    }
    // Instantiate keeps the template's local placement under the canvas.
    SceneObject& clone = GetScene().Instantiate(label->GetSceneObject(), &canvas->GetSceneObject());
    DecisionInfo* info = clone.GetComponent<DecisionInfo>();
    decisionInfo_ = info;
    if (info == nullptr) {
        return;
    }
    info->Init(&GetTransform());
    info->Show(showDecisionInfo);
    // The flag tells "no change yet", which keeps the template's text, from a change to no
    // decision, which shows "Empty"; a null handle alone could not.
    if (decisionHasChanged_) {
        info->UpdateDecision(latestDecision_.Get());
    }
}

void DecisionInfoManager::OnValidate() {
    if (DecisionInfo* info = decisionInfo_.Get()) {
        info->Show(showDecisionInfo);
    }
}

void DecisionInfoManager::OnDestroy() {
    if (DecisionInfo* info = decisionInfo_.Get()) {
        // The clone sits under the canvas and not under the agent, so it has to be destroyed
        // explicitly here.
        GetScene().Destroy(info->GetSceneObject());
    }
}

void DecisionInfoManager::OnDecisionChanged(Decision* decision) {
    // Stored even when a label exists, and before it is updated, so that `Start` can catch up on a
    // change that came first.
    latestDecision_ = decision;
    decisionHasChanged_ = true;
    if (DecisionInfo* info = decisionInfo_.Get()) {
        info->UpdateDecision(decision);
    }
}

} // namespace Vantorel::Cognara::Lib
