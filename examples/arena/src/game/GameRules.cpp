/*
 * Runs the thieves and the loot as small state machines whose state lies in whether their scene
 * objects are active, in the loot a thief carries and in two times, `backAt` and the loot's return
 * time. Each frame every living thief takes at most one step, then loot that is due goes back to
 * its place. The loot pass comes last, so loot dropped by a caught thief is back in the same
 * frame.
 */
#include "game/GameRules.h"

#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <limits>

namespace Arena {

using namespace Vantorel;

namespace {

// No game time reaches infinity, so loot in a thief's hands is inactive without ever falling due.
constexpr double Never = std::numeric_limits<double>::infinity();

/// Loot lies at its place while its object is active; carried or away, it is inactive.
bool LiesAtItsPlace(const Loot& loot) {
    return loot.GetSceneObject().IsActiveSelf();
}

void PutBack(Loot& loot) {
    loot.GetTransform().SetPosition(loot.GetPlace());
    loot.GetSceneObject().SetActive(true);
}

} // namespace

void GameRules::LateUpdate() {
    const double now = GetScene().GetTime().GetTimeAsDouble();
    for (ThiefEntry& entry : thieves_) {
        Thief* thief = entry.thief.Get();
        if (thief == nullptr) {
            continue;
        }
        // The order of the cases matters: a thief caught while standing in a hideout with loot is
        // sent home and does not score.
        if (!thief->GetSceneObject().IsActiveSelf()) {
            if (now >= entry.backAt) {
                ComeBack(*thief);
            }
        } else if (thief->IsCaught()) {
            SendHome(*thief, entry, now);
        } else if (thief->IsCarrying()) {
            BringHome(*thief, now);
        } else {
            PickUp(*thief);
        }
    }
    ReturnLoot(now);
}

void GameRules::PickUp(Thief& thief) {
    const Platform::Vector3 at = thief.GetTransform().GetPosition();
    for (const auto& handle : loot_) {
        Loot* loot = handle.Get();
        if (loot != nullptr && LiesAtItsPlace(*loot) && FlatDistance(at, loot->GetPlace()) <= PickUpRadius) {
            thief.Carry(loot);
            loot->SetReturnTime(Never);
            loot->GetSceneObject().SetActive(false);
            // One piece a thief: the first in list order within reach wins, not the nearest.
            return;
        }
    }
}

void GameRules::BringHome(Thief& thief, double now) {
    Loot* loot = thief.GetLoot();
    if (loot == nullptr) {
        return;
    }
    const Platform::Vector3 at = thief.GetTransform().GetPosition();
    for (const auto& handle : hideouts_) {
        const Platform::Transform* hideout = handle.Get();
        if (hideout != nullptr && FlatDistance(at, hideout->GetPosition()) <= HideoutRadius) {
            // The loot is inactive since it was picked up and stays so until this time: brought
            // home at 20 s, it lies at its place again at 25 s.
            loot->SetReturnTime(now + LootReturnSeconds);
            thief.Carry(nullptr);
            ++stolen_;
            return;
        }
    }
}

void GameRules::SendHome(Thief& thief, ThiefEntry& entry, double now) {
    if (Loot* loot = thief.GetLoot()) {
        loot->SetReturnTime(now);
        thief.Carry(nullptr);
    }
    ++caught_;
    entry.backAt = now + CaughtSeconds;
    thief.GetSceneObject().SetActive(false);
}

void GameRules::ComeBack(Thief& thief) {
    thief.Release();
    thief.GetTransform().SetPosition(thief.GetHome());
    thief.GetSceneObject().SetActive(true);
}

void GameRules::ReturnLoot(double now) {
    for (const auto& handle : loot_) {
        Loot* loot = handle.Get();
        if (loot != nullptr && !LiesAtItsPlace(*loot) && now >= loot->GetReturnTime()) {
            PutBack(*loot);
        }
    }
}

} // namespace Arena
