/*
 * Builds a scene from a document's text and a world description, runs two decision-making passes
 * on its agent with one execution step between them, and copies the outcome into plain results
 * that can be compared. EngineScene owns the scene, the world and the intelligence, and gives each
 * entity the index it has in the description. TraceRecorder listens to the intelligence and
 * appends lines to whichever trace it was last pointed at, while ReadPass copies winners and
 * scores out of the context after a pass. The scene must be complete before the recorder
 * subscribes, and the recorder needs a trace before the first pass runs.
 */
#include "decision/differential/EngineRunner.h"

#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/world/Brinmoor.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Vantorel::Cognara::Testing::Differential {
namespace {

class EngineScene {
public:
    EngineScene(const std::string& text, const WorldDescription& world, bool throughAgentComponent) {
        RegisterDecisionTypes();
        // The designer's asset is read while the game does not play; the agent runs a copy of it.
        scene_.GetTime().SetPlaying(false);
        // Either way, a text that cannot be read returns early with no entities and a null
        // intelligence_, which RunEngine tests before it touches anything else.
        if (throughAgentComponent) {
            asset_->ImportModel(text);
            if (asset_->GetModel() == nullptr) {
                // The import itself hands back no reason, so the text is read a second time into a
                // throwaway model just to fill reason_.
                std::shared_ptr<CognaraModel> model;
                Common::DataSerializer::TryDeserialize(text, {}, model, &reason_);
                return;
            }
        } else if (!Common::DataSerializer::TryDeserialize(text, {}, model_, &reason_) || model_ == nullptr) {
            return;
        }
        // Play starts before any scene object is created, so the components below wake in a
        // playing scene.
        scene_.GetTime().SetPlaying(true);
        // One pointer is pushed per described entity, in order, so a position in entities_ equals
        // the index in world.entities. With agentIndex 1 and three entities, the agent sits at 1
        // between targets 0 and 2. An agentIndex outside the list makes only targets and leaves
        // intelligence_ null.
        for (int index = 0; index < static_cast<int>(world.entities.size()); ++index) {
            const auto& entity = world.entities[static_cast<std::size_t>(index)];
            if (index != world.agentIndex) {
                entities_.push_back(AddTarget(entity));
            } else if (throughAgentComponent) {
                entities_.push_back(AddAgentComponent(entity));
            } else {
                entities_.push_back(AddAgent(entity));
            }
        }
    }

    [[nodiscard]] Cognara* Intelligence() const { return intelligence_; }
    [[nodiscard]] const std::string& Reason() const { return reason_; }

    /// The entity's index in the world description, -1 for none.
    [[nodiscard]] int IndexOf(const UtilityEntity* entity) const {
        // A null entity also gives -1, because Registered refuses nulls and entities_ therefore
        // holds none.
        const auto found = std::find(entities_.begin(), entities_.end(), entity);
        return found == entities_.end() ? -1 : static_cast<int>(found - entities_.begin());
    }

    void Decide() {
        // The range is a local handed over by pointer, fetched anew for each pass.
        TargetRange targets = world_.GetEnabledEntities();
        intelligence_->MakeDecision(&targets);
    }

private:
    Platform::SceneObject& CreateObject(const WorldEntity& description) {
        // Callers add their components first and call SetActive(true) last, since waking is what
        // makes the entity.
        Platform::SceneObject& object = scene_.CreateObject(description.name, nullptr, false);
        object.GetTransform().SetPosition({description.x, description.y, description.z});
        return object;
    }

    UtilityEntity* Registered(UtilityEntity* entity) {
        if (entity == nullptr) {
            // The exception leaves the constructor and RunEngine too; it is not turned into a
            // reason as an unreadable document is.
            throw std::logic_error("an entity was not made");
        }
        RegisterWith(entity, &world_, true);
        return entity;
    }

    /// Another agent (its intelligence empty) or a plain entity. The entity is made when its scene
    /// object wakes.
    UtilityEntity* AddTarget(const WorldEntity& description) {
        Platform::SceneObject& object = CreateObject(description);
        if (description.isAgent) {
            auto& agent = object.AddComponent<UtilityAgentController>();
            object.AddComponent<UtilityAgentFacade>();
            object.SetActive(true);
            return Registered(agent.GetEntity());
        }
        auto& plain = object.AddComponent<UtilityEntityController>();
        object.AddComponent<UtilityEntityFacade>();
        object.SetActive(true);
        return Registered(plain.GetEntity());
    }

    /// The game's way: the agent component makes a running copy of the asset.
    UtilityEntity* AddAgentComponent(const WorldEntity& description) {
        Platform::SceneObject& object = CreateObject(description);
        auto& agent = object.AddComponent<UtilityAgentController>();
        // The asset has to be set before SetActive, because the intelligence is fetched from the
        // component right after the object wakes.
        agent.SetEditorAsset(asset_);
        object.AddComponent<UtilityAgentFacade>();
        object.SetActive(true);
        intelligence_ = agent.GetIntelligence();
        return Registered(agent.GetEntity());
    }

    /// The read model's own intelligence, made live and linked with its scene object as the agent
    /// component links it (without the component's running copy, which costs a write and a read).
    UtilityEntity* AddAgent(const WorldEntity& description) {
        model_->SetIsRuntime(true);
        // The pointer is borrowed from model_, which lives as long as this scene does.
        intelligence_ = model_->GetRuntime().get();
        agent_ = std::make_shared<UtilityAgent>(model_->GetRuntime());
        // No controller exists on this path, so the decisions' tasks are woken by hand here.
        for (const auto& maker : intelligence_->GetDecisionMakers().GetItems()) {
            for (const auto& entry : maker->GetDecisions()) {
                entry.member->GetTask().Wake();
            }
        }
        Platform::SceneObject& object = CreateObject(description);
        auto& facade = object.AddComponent<UtilityAgentFacade>();
        object.SetActive(true);
        agent_->SetName(description.name);
        // Facade and agent are linked in both directions, and the agent is activated only once its
        // name and facade are set.
        facade.SetEntity(agent_.get());
        agent_->SetEntityFacade(&facade);
        agent_->OnActivated();
        return Registered(agent_.get());
    }

    std::string reason_;
    std::shared_ptr<CognaraAsset> asset_ = std::make_shared<CognaraAsset>();
    std::shared_ptr<CognaraModel> model_;
    Platform::Scene scene_;
    Brinmoor world_;
    // Filled only by AddAgent, where it keeps alive the agent that entities_ and the facade point
    // to; with the agent component it stays empty.
    std::shared_ptr<UtilityAgent> agent_;
    std::vector<UtilityEntity*> entities_;
    // Points into model_ or at the agent component's running copy, depending on the path, and owns
    // nothing.
    Cognara* intelligence_ = nullptr;
};

/// Writes every sampled input value, normalized value and consideration score into a trace, as the
/// members announce them.
class TraceRecorder {
public:
    // The handlers capture this and raw member pointers, so the recorder must stay at its address
    // and the intelligence must outlive it. Lines land in the order the members announce their
    // changes, not in the order of these three loops.
    explicit TraceRecorder(Cognara& intelligence) {
        for (const auto& input : intelligence.GetInputs().GetItems()) {
            Input* raw = input.get();
            subscriptions_.push_back(
                raw->ValueChanged().Subscribe([this, raw] { trace_->push_back(Describe(*raw)); }));
        }
        for (const auto& normalization : intelligence.GetInputNormalizations().GetItems()) {
            InputNormalization* raw = normalization.get();
            subscriptions_.push_back(raw->NormalizedInputChanged().Subscribe([this, raw] {
                trace_->push_back(TraceFloat('N', raw->GetName(), raw->GetNormalizedInput()));
            }));
        }
        for (const auto& consideration : intelligence.GetConsiderations().GetItems()) {
            Consideration* raw = consideration.get();
            subscriptions_.push_back(raw->ScoreChanged().Subscribe(
                [this, raw] { trace_->push_back(TraceFloat('C', raw->GetName(), raw->GetScore())); }));
        }
    }

    /// Where the coming lines go.
    void RecordInto(std::vector<std::string>& trace) { trace_ = &trace; }

private:
    // The value type is found by casting to float, 32-bit integer and bool in turn. Any other
    // input still leaves a line with its name, so the announcement is not lost from the trace.
    static std::string Describe(Input& input) {
        if (const auto* typed = dynamic_cast<const InputOf<float>*>(&input)) {
            return TraceFloat('I', input.GetName(), typed->GetValue());
        }
        if (const auto* typed = dynamic_cast<const InputOf<std::int32_t>*>(&input)) {
            return TraceInt(input.GetName(), typed->GetValue());
        }
        if (const auto* typed = dynamic_cast<const InputOf<bool>*>(&input)) {
            return TraceBool(input.GetName(), typed->GetValue());
        }
        return "I " + input.GetName() + " of another type";
    }

    // Null until RecordInto is called; a handler that fired earlier would dereference it.
    std::vector<std::string>* trace_ = nullptr;
    std::vector<Platform::Subscription> subscriptions_;
};

void ReadPass(const EngineScene& scene, bool withRecords, PassResult& result) {
    const Cognara& intelligence = *scene.Intelligence();
    const CognaraContext& context = intelligence.GetContext();
    // Without a best maker the result keeps its default winner and score, and the same holds for
    // the decision and target below.
    if (const DecisionMaker* maker = context.bestDecisionMaker.Get()) {
        result.winnerMaker = maker->GetName();
        result.score = context.score;
    }
    if (const Decision* decision = context.bestDecision.Get()) {
        result.winnerDecision = decision->GetName();
        result.winnerTarget = scene.IndexOf(decision->GetNextContext().GetTarget());
    }
    if (!withRecords) {
        return;
    }
    for (const auto& maker : intelligence.GetDecisionMakers().GetItems()) {
        const DecisionMakerContext& record = maker->GetPassRecord();
        MakerScore score;
        score.maker = maker->GetName();
        if (const Decision* best = record.bestDecision.Get()) {
            score.bestDecision = best->GetName();
        }
        score.score = record.score;
        result.makers.push_back(score);
        // A decision shared by two makers yields two rows, one under each maker's name.
        for (const auto& entry : maker->GetDecisions()) {
            const DecisionPassRecord* kept = maker->FindDecisionRecord(*entry.member);
            // A decision the maker kept no record for gets the null context's target, scores and
            // discarded flag, so its row is present anyway.
            const DecisionContext decision = kept != nullptr ? kept->context : DecisionContext::Null();
            result.decisions.push_back(DecisionScore{maker->GetName(), entry.member->GetName(),
                                                     scene.IndexOf(decision.GetTarget()), decision.score,
                                                     decision.finalScore, decision.discarded});
        }
    }
}

} // namespace

EngineRun RunEngine(const std::string& text, const WorldDescription& world, const EngineOptions& options) {
    EngineRun run;
    EngineScene scene(text, world, options.throughAgentComponent);
    if (scene.Intelligence() == nullptr) {
        // The fixed text covers a null intelligence for which no read error was noted, such as an
        // agentIndex that matches no entity.
        run.reason = scene.Reason().empty() ? "the agent has no intelligence" : scene.Reason();
        return run;
    }
    run.loaded = true;
    Cognara& intelligence = *scene.Intelligence();
    // Has to come before the first pass, as the pass records ReadPass looks up are kept only while
    // an editor counts as open.
    if (options.withRecords) {
        intelligence.SetEditorOpeningCount(1);
    }
    TraceRecorder recorder(intelligence);
    recorder.RecordInto(run.first.trace);
    int passes = 0;
    // A pass is recognised by the context change it announces; a first pass that leaves the count
    // at 0 is marked skipped. The subscription is held in a variable so that it lasts through both
    // passes.
    auto counted = intelligence.ContextChanged.Subscribe([&](const CognaraContext&) { ++passes; });

    scene.Decide();
    run.first.skipped = passes == 0;
    ReadPass(scene, options.withRecords, run.first);
    intelligence.ExecuteDecision(0.1f);
    // The trace is switched only after the execution step, so whatever that step announces belongs
    // to the first trace and the second starts with the second pass.
    recorder.RecordInto(run.second.trace);
    scene.Decide();
    run.second.skipped = passes == 1;
    if (!run.second.skipped) {
        ReadPass(scene, options.withRecords, run.second);
    }
    return run;
}

} // namespace Vantorel::Cognara::Testing::Differential
