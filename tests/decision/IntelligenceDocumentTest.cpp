// The intelligence document: the project's skirmish document loads into an asset, writes back to the
// same text, and builds a running intelligence whose members are linked by name.
#include "ModelFixture.h"

#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/scoring/BasicInputs.h"
#include "vantorel/decision/scoring/Normalizations.h"
#include "vantorel/decision/tasks/Composite.h"
#include "vantorel/decision/world/Brinmoor.h"
#include "vantorel/decision/world/UtilityAgent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

using Testing::ReadModel;
using Testing::WriteModel;

using Testing::NamesOf;

class IntelligenceDocument : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModelFixtureTypes();
        skirmish_ = Testing::ReadTestData("skirmish.json");
        // ReadTestData gives an empty string when the file cannot be opened. Failing here keeps
        // the test body from running on it, where the text searches would find nothing. Each test
        // has its own fixture object and edits a copy of this text.
        ASSERT_FALSE(skirmish_.empty());
    }

    std::string skirmish_;
};

TEST_F(IntelligenceDocument, SkirmishLoadsIntoAnAssetAndWritesBackToAFixedPoint) {
    CognaraAsset asset;
    asset.ImportModel(skirmish_);
    const std::shared_ptr<CognaraModel>& model = asset.GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetAsset(), &asset);
    EXPECT_EQ(model->GetDecisions().GetCount(), 5);

    const std::string written = WriteModel(*model);
    // The first written text is compared with the second, not with the project's document, whose
    // spacing differs: it has a space after the colon in "Input": "MyHealth", the written text has
    // none. A setting lost in the first read would be absent from both texts and go unnoticed
    // here, which is why the searches below look for known content.
    const std::shared_ptr<CognaraModel> reread = ReadModel(written);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(WriteModel(*reread), written);
    // Every name, list and setting survived, in order.
    EXPECT_NE(written.find(R"("Considerations":["IsNear","IsHealthy"])"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("Decisions":["Flee","Hide","Rest"])"), std::string::npos);
    EXPECT_NE(written.find(R"("Input":"MyHealth")"), std::string::npos);
}

TEST_F(IntelligenceDocument, TheRuntimeIntelligenceHasItsNamedMembersLinked) {
    CognaraAsset asset;
    asset.ImportModel(skirmish_);
    const std::shared_ptr<Cognara>& brain = asset.GetRuntime();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->GetEnableCompensationFactor());
    EXPECT_FLOAT_EQ(brain->GetMomentumBonus(), 1.1f);

    Decision* chase = brain->GetDecisions().GetItem("Chase");
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(NamesOf(chase->GetConsiderations()), (std::vector<std::string>{"IsNear", "IsHealthy"}));
    EXPECT_EQ(NamesOf(chase->GetTargetFilters()), (std::vector<std::string>{"Agents", "Others"}));
    // Comparing addresses, not names, shows that the decision's list refers to the very object in
    // the intelligence's container and not to a copy of it.
    EXPECT_EQ(chase->GetConsiderations()[0].member.get(), brain->GetConsiderations().GetItem("IsNear"));
    EXPECT_EQ(chase->GetTargetFilters()[1].member.get(), brain->GetTargetFilters().GetItem("Others"));
    EXPECT_EQ(chase->GetTask().GetMaxRepeatCount(), 0);
    // The task hands out its child as a base pointer. The cast gives null for any other kind of
    // task, so the assertion checks the type as well as the presence of a child.
    const auto* actions = dynamic_cast<const Composite*>(chase->GetTask().GetChild());
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->GetChildCount(), 3u);

    DecisionMaker* survive = brain->GetDecisionMakers().GetItem("Survive");
    ASSERT_NE(survive, nullptr);
    EXPECT_EQ(NamesOf(survive->GetDecisions()), (std::vector<std::string>{"Flee", "Hide", "Rest"}));
    EXPECT_EQ(survive->GetDecision("Rest"), brain->GetDecisions().GetItem("Rest"));

    // Consideration -> normalization -> input, and the input's reference reads the runtime blackboard.
    InputNormalization* healthOverFull = brain->GetInputNormalizations().GetItem("HealthOverFull");
    EXPECT_EQ(brain->GetConsiderations().GetItem("IsHealthy")->GetInputNormalization(), healthOverFull);
    auto* myHealth = dynamic_cast<BasicInputFloat*>(brain->GetInputs().GetItem("MyHealth"));
    ASSERT_NE(myHealth, nullptr);
    EXPECT_EQ(healthOverFull->GetInput(), myHealth);
    // The reference must point at the blackboard of this intelligence. Bound to another one, it
    // could still read 30 here and then miss later changes to the running variable.
    EXPECT_EQ(myHealth->inputValue.GetBlackboard(), brain->GetBlackboard());
    EXPECT_FLOAT_EQ(myHealth->inputValue.GetValue(), 30.0f);
    auto* overSight = dynamic_cast<DivideByMaxValueNormalizationFloat*>(
        brain->GetInputNormalizations().GetItem("DistanceOverSight"));
    ASSERT_NE(overSight, nullptr);
    EXPECT_FLOAT_EQ(overSight->maxValue.GetValue(), 40.0f);
}

TEST_F(IntelligenceDocument, TheLoadedIntelligenceDecidesOverAWorld) {
    CognaraAsset asset;
    // The flag is set on the asset before the import, and the check below expects the intelligence
    // built from the document to carry it.
    asset.SetIsRuntime(true);
    asset.ImportModel(skirmish_);
    std::shared_ptr<Cognara> brain = asset.GetRuntime();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->IsRuntime());

    Brinmoor world;
    auto agent = std::make_shared<UtilityAgent>(brain);
    // Built without an intelligence, so it makes no decision here and serves as a target for the
    // other agent.
    auto rival = std::make_shared<UtilityAgent>();
    // The first pair spells out its type and the second, a bare braced list, is converted to it.
    // This also turns both agent pointers into entity pointers, so one loop can set up both.
    for (const auto& [entity, name] :
         {std::pair<UtilityEntity*, const char*>{agent.get(), "Agent"}, {rival.get(), "Rival"}}) {
        entity->SetName(name);
        entity->OnActivated();
        entity->RegisterImmediate(&world);
    }
    world.Start();
    // Taken after both entities are registered and the world has started, so that the rival is
    // among the targets MakeDecision is given.
    TargetRange targets = world.GetEnabledEntities();
    brain->MakeDecision(&targets);

    // The rival passes both filters of the fighting decisions. At distance 0 and half health,
    // attacking (weight 2, considerations 1 and 0.5) beats the rest, which weigh 1.5 or less.
    const CognaraContext& context = brain->GetContext();
    const Decision* best = context.bestDecision.Get();
    const DecisionMaker* maker = context.bestDecisionMaker.Get();
    ASSERT_NE(best, nullptr);
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(best->GetName(), "Attack");
    EXPECT_EQ(maker->GetName(), "Fight");
    // The winning decision does not by itself say whom to attack. The chosen target is read from
    // the context stored with that decision.
    EXPECT_EQ(best->GetNextContext().GetTarget(), rival.get());
}

TEST_F(IntelligenceDocument, ADecisionNamedByTwoMakersIsOneRuntimeDecision) {
    std::string text = skirmish_;
    const std::string survive = R"("Flee",)";
    // Puts "Chase" behind "Flee" in the list of "Survive", while "Fight" already names it. The
    // three lookups below must then end at one address. A separate copy for each maker would fail
    // the comparison.
    text.replace(text.find(survive), survive.size(), R"("Flee", "Chase",)");
    const std::shared_ptr<CognaraModel> model = ReadModel(text);
    ASSERT_NE(model, nullptr);
    Cognara& brain = *model->GetRuntime();
    Decision* chase = brain.GetDecisions().GetItem("Chase");
    EXPECT_EQ(brain.GetDecisionMakers().GetItem("Fight")->GetDecision("Chase"), chase);
    EXPECT_EQ(brain.GetDecisionMakers().GetItem("Survive")->GetDecision("Chase"), chase);
}

TEST_F(IntelligenceDocument, AnOlderDocumentLoadsAtTheCurrentVersion) {
    std::string text = skirmish_;
    // 16 is the length of the replaced text: 13 characters for the quoted name, then the colon,
    // the space and the digit. If the document's version or spacing changes, find returns npos and
    // replace throws std::out_of_range, so this line has to change with it.
    text.replace(text.find(R"("DataVersion": 2)"), 16, R"("DataVersion": 1)");
    CognaraAsset asset;
    asset.ImportModel(text);
    ASSERT_NE(asset.GetModel(), nullptr);
    EXPECT_EQ(asset.GetModel()->GetDataVersion(), 2);
}

TEST_F(IntelligenceDocument, AnUnknownActionExecutionModeFailsTheReadWithAReason) {
    // 2^32 + 1 and -2^32 would wrap to 1 and 0 in a 32-bit mode.
    for (const char* stored : {"7", "4294967297", "-4294967296"}) {
        std::string text = skirmish_;
        const std::string mode = R"("ActionExecutionMode": 0)";
        text.replace(text.find(mode), mode.size(), std::string(R"("ActionExecutionMode": )") + stored);
        std::shared_ptr<CognaraModel> model;
        std::string reason;
        // The two large numbers get refused only if the range is checked on the full value, before
        // it is narrowed to 32 bits. The model must stay null, and the reason must name the
        // setting at fault.
        EXPECT_FALSE(Common::DataSerializer::TryDeserialize(text, {}, model, &reason)) << stored;
        EXPECT_EQ(model, nullptr);
        EXPECT_NE(reason.find("ActionExecutionMode"), std::string::npos) << reason;
    }
}

TEST_F(IntelligenceDocument, TextThatIsNoObjectIsNoDocument) {
    // An array, a string, a number and a boolean are all well-formed JSON, so the refusal has to
    // come from the kind of the top-level value and not from a syntax error.
    for (const char* text : {"[1, 2]", R"("text")", "3", "true"}) {
        std::shared_ptr<CognaraModel> model;
        std::string reason;
        EXPECT_FALSE(Common::DataSerializer::TryDeserialize(text, {}, model, &reason)) << text;
        EXPECT_NE(reason.find("expected an object"), std::string::npos) << reason;
    }
}

TEST_F(IntelligenceDocument, EditsBeforeOrAfterTheRuntimeIsBuiltReachIt) {
    // A move on a model whose runtime is not built yet is made once.
    const std::shared_ptr<CognaraModel> model = ReadModel(skirmish_);
    ASSERT_NE(model, nullptr);
    DecisionModel& chase = *model->GetDecisions().GetItemByName("Chase");
    // The runtime is first requested on the next line and is built from the order already changed.
    // If the move were applied to it once more, the two entries would swap back to "IsNear",
    // "IsHealthy".
    chase.MoveConsideration(0, 1);
    EXPECT_EQ(NamesOf(chase.GetRuntime()->GetConsiderations()),
              (std::vector<std::string>{"IsHealthy", "IsNear"}));

    // An input that a normalization names, added after the normalization was built and looked up
    // by the editor, is the one the running normalization reads.
    std::string text = skirmish_;
    const std::string link = R"("Input": "MyHealth")";
    text.replace(text.find(link), link.size(), R"("Input": "Ghost")");
    const std::shared_ptr<CognaraModel> unlinked = ReadModel(text);
    ASSERT_NE(unlinked, nullptr);
    (void)unlinked->GetRuntime();
    InputNormalizationModel& normalization =
        *unlinked->GetInputNormalizations().GetItemByName("HealthOverFull");
    auto ghost = std::make_shared<InputModel>();
    ghost->Init(Common::TypeUtils::GetType("Vantorel.Cognara.BasicInputFloat"));
    ASSERT_TRUE(unlinked->GetInputs().TryAddItem("Ghost", ghost));
    // This is also the editor's lookup: the model finds the new input by name before SetInputName
    // is called.
    ASSERT_EQ(normalization.GetInput(), ghost.get());
    // The normalization already has this name from the edited text. A setter that returned early
    // on an equal name would leave the running normalization without its input, so setting the
    // same name again must still link it.
    normalization.SetInputName("Ghost");
    EXPECT_EQ(normalization.GetRuntime()->GetInput(), ghost->GetRuntime().get());
}

TEST_F(IntelligenceDocument, AConsiderationTakenOutOfItsContainerAnswersAfresh) {
    const std::shared_ptr<CognaraModel> model = ReadModel(skirmish_);
    ASSERT_NE(model, nullptr);
    const std::shared_ptr<Cognara>& brain = model->GetRuntime();
    brain->SetIsRuntime(true);
    // An owning copy of the pointer, because the consideration is used after its model has been
    // removed from the container below.
    const std::shared_ptr<Consideration> healthy =
        model->GetConsiderations().GetItemByName("IsHealthy")->GetRuntime();
    auto* health = brain->GetBlackboard()->GetVariable<Common::VariableOf<float>>("Health");
    ASSERT_NE(health, nullptr);
    const auto score = [&](float value) {
        health->SetValue(value);
        ConsiderationContext context(healthy.get(), nullptr, nullptr, nullptr);
        const float result = healthy->CalculateScore(context);
        // Ends the pass after each score, so that the next call has to read the health again
        // instead of repeating a result cached in this one.
        brain->OnAfterMakeDecision();
        return result;
    };
    const float low = score(30.0f);
    const float high = score(60.0f);
    // If 30 and 60 gave the same score, the checks below could not tell a fresh answer from a
    // stale one.
    ASSERT_NE(low, high);
    ASSERT_TRUE(model->GetConsiderations().TryRemoveItem("IsHealthy")); // "Chase" still lists it
    // The last score before the removal was the one for 60, so getting `low` now shows that no old
    // result is left. Going on to `high` shows that the removed consideration does not hold on to
    // its new result either.
    EXPECT_EQ(score(30.0f), low);
    EXPECT_EQ(score(60.0f), high);
}

TEST_F(IntelligenceDocument, AConsiderationWhoseNormalizationIsMissingScoresItsCurveAtZero) {
    // "IsHurt", the second consideration over "HealthOverFull", names a normalization that is not there.
    std::string text = skirmish_;
    const std::string link = R"("InputNormalization": "HealthOverFull")";
    // The search starts just past the end of the first match and so finds the second one. The
    // first belongs to "IsHealthy" and has to stay as it is.
    const std::size_t second = text.find(link, text.find(link) + link.size());
    ASSERT_NE(second, std::string::npos);
    text.replace(second, link.size(), R"("InputNormalization": "Ghost")");
    const std::shared_ptr<CognaraModel> model = ReadModel(text);
    ASSERT_NE(model, nullptr);
    const std::shared_ptr<Cognara>& brain = model->GetRuntime();

    Consideration* hurt = brain->GetConsiderations().GetItem("IsHurt");
    ASSERT_NE(hurt, nullptr);
    EXPECT_EQ(hurt->GetInputNormalization(), nullptr);
    // One name that leads nowhere must not disturb the others: the consideration with the intact
    // name still has its normalization.
    EXPECT_EQ(brain->GetConsiderations().GetItem("IsHealthy")->GetInputNormalization(),
              brain->GetInputNormalizations().GetItem("HealthOverFull"));
    ConsiderationContext context(hurt, nullptr, nullptr, nullptr);
    EXPECT_EQ(hurt->CalculateScore(context), 1.0f); // 1 - x at 0
}

TEST_F(IntelligenceDocument, ANewModelIsEmptyWithTheDefaultSettings) {
    CognaraModel model;
    EXPECT_TRUE(model.GetEnableCompensationFactor());
    EXPECT_FLOAT_EQ(model.GetMomentumBonus(), 1.1f);
    EXPECT_EQ(model.GetDecisions().GetCount(), 0);
    Cognara& brain = *model.GetRuntime();
    EXPECT_EQ(brain.GetDecisionMakers().GetCount(), 0);
    // With no decision makers and a null target list there is nothing to choose from. The call
    // must still return, leaving no best maker in the context.
    brain.MakeDecision(nullptr);
    EXPECT_EQ(brain.GetContext().bestDecisionMaker, nullptr);

    // The runtime exists by now, so the setter has to pass the new bonus on to it and not just
    // store it in the model for a later build.
    model.SetMomentumBonus(1.5f);
    EXPECT_FLOAT_EQ(brain.GetMomentumBonus(), 1.5f);
}

} // namespace
} // namespace Vantorel::Cognara
