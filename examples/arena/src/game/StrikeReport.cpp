/*
 * Follows each guard's decisions through events and keeps one pursuit record per guard, with a
 * count of frames in which a wall stood between guard and thief. Decision changes start and end
 * pursuits, AfterFrame adds to their counts, and a Caught event looks up the matching record and
 * prints it.
 */
#include "game/StrikeReport.h"

#include "game/GameScene.h"
#include "game/Roles.h"

#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/platform/scene/SceneObject.h"

namespace Arena {

using namespace Vantorel;

StrikeReport::StrikeReport(GameScene& game, std::FILE* out)
    : game_(game)
    , out_(out) {
    pursuits_.reserve(game.GetGuards().size());
    for (Platform::SceneObject* guard : game.GetGuards()) {
        pursuits_.push_back({guard, nullptr, 0});
        // Each guard needs its controller, with the intelligence already created, when the report
        // is constructed.
        Cognara::Cognara* intelligence =
            guard->GetComponent<Cognara::UtilityAgentController>()->GetIntelligence();
        subscriptions_.push_back(intelligence->DecisionChanged.Subscribe(
            [this, index = pursuits_.size() - 1](Cognara::Decision* decision) {
                Pursuit& pursuit = pursuits_[index];
                const Platform::SceneObject* target =
                    decision != nullptr ? SceneObjectOf(decision->GetContext().GetTarget()) : nullptr;
                const bool isThief = target != nullptr && target->GetComponent<Thief>() != nullptr;
                if (!isThief) {
                    // Ends the pursuit; choosing the same thief later counts again from 0, whereas
                    // a new decision on an unchanged thief keeps the count.
                    pursuit.thief = nullptr;
                } else if (target != pursuit.thief) {
                    pursuit.thief = target;
                    pursuit.blockedFrames = 0;
                }
            }));
    }
    for (Platform::SceneObject* thief : game.GetThieves()) {
        subscriptions_.push_back(thief->GetComponent<Thief>()->Caught.Subscribe(
            [this](Thief& caught, Platform::SceneObject& guard) { OnCaught(caught, guard); }));
    }
}

void StrikeReport::AfterFrame() {
    for (Pursuit& pursuit : pursuits_) {
        if (pursuit.thief != nullptr && pursuit.thief->IsActiveInHierarchy() &&
            game_.GetLayout().IsLineBlocked(pursuit.guard->GetTransform().GetPosition(),
                                            pursuit.thief->GetTransform().GetPosition())) {
            ++pursuit.blockedFrames;
        }
    }
}

void StrikeReport::OnCaught(Thief& thief, Platform::SceneObject& guard) {
    // Stays 0 if the guard's current pursuit is of another thief, or of none.
    int blockedFrames = 0;
    for (Pursuit& pursuit : pursuits_) {
        if (pursuit.guard == &guard && pursuit.thief == &thief.GetSceneObject()) {
            blockedFrames = pursuit.blockedFrames;
        }
    }
    const float distance =
        FlatDistance(guard.GetTransform().GetPosition(), thief.GetTransform().GetPosition());
    // Nine significant digits are enough to recover the float exactly.
    std::fprintf(out_, "strike %d %s %s %.9g %d\n", frame_, guard.GetName().c_str(),
                 thief.GetSceneObject().GetName().c_str(), static_cast<double>(distance), blockedFrames);
}

} // namespace Arena
