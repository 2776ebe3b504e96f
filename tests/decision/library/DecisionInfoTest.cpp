// The label over an agent that shows the decision it runs.
#include "vantorel/decision/library/DecisionInfo.h"
#include "vantorel/common/engine/TargetFollower.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/core/Quaternion.h"
#include "vantorel/platform/scene/Camera.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/scene/TextLabel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantorel::Cognara::Lib {
namespace {

using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;

// Tests build the template first, then the agent whose manager clones it. Decision changes are
// raised by hand, so no decision-making pass is needed.
class DecisionDisplay : public ::testing::Test {
protected:
    DecisionDisplay() {
        RegisterDecisionTypes();
        attack.SetName("Attack");
    }

    /// The label template, kept inactive: a clone of it shows only when the manager says so.
    DecisionInfo& MakeTemplate() {
        SceneObject& label = scene.CreateObject("DecisionLabel", nullptr, false);
        // The height of 2.5 is a recognizable value: a fresh clone must still have it, and
        // following the agent must later replace it.
        label.GetTransform().SetLocalPosition({0.0f, 2.5f, 0.0f});
        label.AddComponent<Common::TargetFollower>();
        auto& info = label.AddComponent<DecisionInfo>();
        // The text sits on a child object, so a clone has a text of its own. The pointer to the
        // template's text is kept to check that it stays untouched.
        templateText = &scene.CreateObject("Text", &label).AddComponent<Platform::TextLabel>();
        templateText->SetText("Thinking");
        info.decisionNameText = templateText;
        return info;
    }

    void MakeCanvasAndCamera() {
        // Moved away from the origin so that local and world positions under the canvas differ. A
        // label that mixes them up would be 100 units off.
        scene.CreateObject("WorldCanvas").GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
        SceneObject& camera = scene.CreateObject("Camera");
        // Turned about two axes, so the expected facing differs from the identity rotation an
        // unturned label would have.
        camera.GetTransform().SetRotation(Quaternion::Euler(30.0f, 45.0f, 0.0f));
        camera.AddComponent<Platform::Camera>().SetMain(true);
    }

    /// An agent at (1, 0, 2) whose label is made from `info`.
    DecisionInfoManager& MakeAgent(DecisionInfo* info) {
        // Stays inactive until the template is assigned, so the manager wakes with its setting
        // already in place.
        SceneObject& object = scene.CreateObject("Agent", nullptr, false);
        object.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
        agent = &object.AddComponent<UtilityAgentController>();
        object.AddComponent<UtilityAgentFacade>();
        auto& manager = object.AddComponent<DecisionInfoManager>();
        manager.decisionInfoTemplate = info;
        object.SetActive(true);
        return manager;
    }

    // Raises the event directly on the agent's intelligence; null stands for no decision. Needs
    // MakeAgent to have run, since that sets `agent`.
    void ChangeDecision(Decision* decision) { agent->GetIntelligence()->DecisionChanged.Raise(decision); }

    /// The label the manager made; the test fails (by an exception) when there is none.
    static DecisionInfo& LabelOf(const DecisionInfoManager& manager) {
        DecisionInfo* info = manager.GetDecisionInfo();
        if (info == nullptr) {
            // GoogleTest's fatal assertions work only in functions returning void, so a function
            // that returns a reference throws instead, and GoogleTest reports the exception as a
            // failure.
            throw std::logic_error("the manager made no label");
        }
        return *info;
    }

    static std::string TextOf(const DecisionInfo& info) {
        const Platform::TextLabel* label = info.decisionNameText.Get();
        // The placeholder equals none of the expected texts, so a lost text reference fails the
        // comparison instead of crashing.
        return label == nullptr ? "<no label>" : label->GetText();
    }

    Platform::Scene scene;
    // This pointer and `agent` do not own what they point to; the components belong to objects of
    // `scene`.
    Platform::TextLabel* templateText = nullptr;
    UtilityAgentController* agent = nullptr;
    Decision attack;
};

TEST_F(DecisionDisplay, ALabelUnderTheCanvasFollowsTheAgentFacesTheCameraAndNamesItsDecision) {
    MakeCanvasAndCamera();
    DecisionInfo& labelTemplate = MakeTemplate();
    DecisionInfoManager& manager = MakeAgent(&labelTemplate);
    scene.Step(0.1f); // the manager starts
    DecisionInfo& info = LabelOf(manager);
    // The manager must show a copy. Using the template itself would let one agent's label change
    // the source of the others.
    ASSERT_NE(&info, &labelTemplate);
    SceneObject& label = info.GetSceneObject();
    EXPECT_EQ(label.GetParent(), scene.Find("WorldCanvas"));
    EXPECT_EQ(label.GetTransform().GetLocalPosition(), (Vector3{0.0f, 2.5f, 0.0f})); // the template's
    EXPECT_TRUE(label.IsActiveSelf());
    EXPECT_EQ(TextOf(info), "Thinking"); // the template's text until the first change
    // The label takes the camera's viewing direction with world up, which does not depend on where
    // label or camera stand. The rotation can therefore be compared before the label has moved to
    // the agent.
    const Quaternion facing = Quaternion::LookRotation(scene.GetMainCamera()->GetForward(), Vector3::Up());
    EXPECT_EQ(label.GetTransform().GetRotation(), facing);

    ChangeDecision(&attack);
    EXPECT_EQ(TextOf(info), "Attack");
    EXPECT_EQ(templateText->GetText(), "Thinking"); // the clone writes its own label
    ChangeDecision(nullptr);
    // A change to no decision writes a text of its own; the previous name must not linger.
    EXPECT_EQ(TextOf(info), "Empty");

    // Gives the follower frames to run in; until now the label had kept the template's position.
    scene.Step(0.1f);
    scene.Step(0.1f);
    // The world position is exactly the agent's: the template's height of 2.5 is replaced, not
    // added.
    EXPECT_EQ(label.GetTransform().GetPosition(), (Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(label.GetTransform().GetRotation(), facing); // turned once only
}

TEST_F(DecisionDisplay, ADecisionChosenBeforeTheLabelExistsShowsOnceItIsMade) {
    MakeCanvasAndCamera();
    DecisionInfoManager& manager = MakeAgent(&MakeTemplate());
    // The event is raised once, when there is no label to write to, so the name can appear only if
    // the decision is remembered until the label is made.
    ChangeDecision(&attack); // before the first frame
    scene.Step(0.1f);
    EXPECT_EQ(TextOf(LabelOf(manager)), "Attack");
}

TEST_F(DecisionDisplay, WithoutAWorldCanvasItLogsOneErrorAndShowsNoLabel) {
    std::vector<std::string> errors;
    // Only errors are collected, so other log output cannot disturb the exact comparison below.
    // The sink is installed before the agent exists and so catches errors from its activation as
    // well.
    const Platform::ScopedLogSink sink([&](const Platform::LogEntry& entry) {
        if (entry.level == Platform::LogLevel::Error) {
            errors.emplace_back(entry.message);
        }
    });
    DecisionInfoManager& manager = MakeAgent(&MakeTemplate());
    // Three frames, each with a decision change, give the manager repeated chances to log again or
    // to touch a label it does not have.
    for (int frame = 0; frame < 3; ++frame) {
        scene.Step(0.1f);
        ChangeDecision(&attack);
    }
    EXPECT_EQ(manager.GetDecisionInfo(), nullptr);
    EXPECT_EQ(errors,
              std::vector<std::string>{"DecisionInfoManager: the scene has no object named \"WorldCanvas\""});
    // The template's text is a child object and does not count as a root, so a stray clone at the
    // top level would make this 3.
    EXPECT_EQ(scene.GetRootCount(), 2U); // the agent and the template: nothing was cloned
}

TEST_F(DecisionDisplay, TogglingTheSettingHidesAndShowsTheLabel) {
    MakeCanvasAndCamera();
    DecisionInfoManager& manager = MakeAgent(&MakeTemplate());
    scene.Step(0.1f);
    SceneObject& label = LabelOf(manager).GetSceneObject();
    manager.showDecisionInfo = false;
    // Called by hand after the field is written, to have the manager apply the new setting to the
    // existing label.
    manager.Validate();
    EXPECT_FALSE(label.IsActiveSelf());
    manager.showDecisionInfo = true;
    manager.Validate();
    EXPECT_TRUE(label.IsActiveSelf());
}

TEST_F(DecisionDisplay, DestroyingTheAgentDestroysItsLabel) {
    MakeCanvasAndCamera();
    DecisionInfoManager& manager = MakeAgent(&MakeTemplate());
    scene.Step(0.1f);
    // A handle reads as null once its object is destroyed, whereas a plain reference could not be
    // checked afterwards.
    const Platform::Handle<SceneObject> label = &LabelOf(manager).GetSceneObject();
    // The label is a child of the canvas, not of the agent, so it does not go away with the
    // agent's hierarchy; the manager has to remove it.
    scene.Destroy(*agent->GetSceneObject());
    // The step lets the destruction take effect before the handle and the canvas are examined.
    scene.Step(0.1f);
    EXPECT_EQ(label.Get(), nullptr);
    EXPECT_EQ(scene.Find("WorldCanvas")->GetChildCount(), 0U);
}

} // namespace
} // namespace Vantorel::Cognara::Lib
