/*
 * Writes entity positions and changes of decision as text lines to one stream. WriteEntities walks
 * the identifiers once, while Watch leaves a handler on an agent's DecisionChanged event that
 * prints a line each time the event fires. The handlers share the trace's stream and its current
 * frame number, so SetFrame has to run before the step whose changes it is to label.
 */
#include "game/Trace.h"

#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/decisions/Decision.h"

#include <string>

namespace Arena {

using namespace Vantorel;

void Trace::WriteEntities(const Cognara::BrinmoorController& world, int count) const {
    for (int id = 0; id < count; ++id) {
        const Cognara::UtilityEntity* entity = world.GetEntity(id);
        const Common::IEntityFacade* facade = entity != nullptr ? entity->GetEntityFacade() : nullptr;
        // An identifier without an entity, or an entity without a facade, gives no line, so fewer
        // than `count` lines may come out.
        if (facade == nullptr) {
            continue;
        }
        const Common::Float3 position = facade->GetPosition();
        std::fprintf(out_, "entity %s %.9g %.9g %.9g\n", entity->GetName().c_str(),
                     static_cast<double>(position.x), static_cast<double>(position.y),
                     static_cast<double>(position.z));
    }
}

void Trace::Watch(Cognara::UtilityAgentController& agent) {
    Cognara::Cognara* intelligence = agent.GetIntelligence();
    if (intelligence == nullptr) {
        return;
    }
    // The name is copied when the agent is first watched, but `frame_` is read through `this` at
    // each change, so the trace must stay at one address while it is subscribed.
    subscriptions_.push_back(intelligence->DecisionChanged.Subscribe(
        [this, name = agent.GetEntity()->GetName()](Cognara::Decision* decision) {
            const char* decisionName = "-";
            const char* targetName = "-";
            float finalScore = 0.0f;
            if (decision != nullptr) {
                const Cognara::DecisionContext& context = decision->GetContext();
                decisionName = decision->GetName().c_str();
                if (const Cognara::UtilityEntity* target = context.GetTarget()) {
                    targetName = target->GetName().c_str();
                }
                finalScore = context.finalScore;
            }
            std::fprintf(out_, "%d %s %s %s %.9g\n", frame_, name.c_str(), decisionName, targetName,
                         static_cast<double>(finalScore));
        }));
}

} // namespace Arena
