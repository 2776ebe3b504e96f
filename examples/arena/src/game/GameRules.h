#pragma once

#include "game/Roles.h"

#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/Transform.h"

#include <vector>

namespace Arena {

/// The rules of the level, applied after the agents have acted each frame (LateUpdate):
/// - a thief that comes within `PickUpRadius` of a piece of loot lying at its place picks it up;
/// - a thief that brings loot within `HideoutRadius` of a hideout scores, and the loot lies at its
///   place again `LootReturnSeconds` later;
/// - a caught thief drops what it carries (back at its place at once) and leaves the level for
///   `CaughtSeconds`, then comes back at its home.
class GameRules final : public Vantorel::Platform::Component {
public:
    static constexpr float PickUpRadius = 0.9f;
    static constexpr float HideoutRadius = 1.5f;
    static constexpr double LootReturnSeconds = 5.0;
    static constexpr double CaughtSeconds = 8.0;

    void AddThief(Thief& thief) { thieves_.push_back({&thief, 0.0}); }
    void AddLoot(Loot& loot) { loot_.emplace_back(&loot); }
    void AddHideout(Vantorel::Platform::Transform& hideout) { hideouts_.emplace_back(&hideout); }

    /// Loot brought home, and thieves caught, since the start.
    [[nodiscard]] int GetStolenCount() const { return stolen_; }
    [[nodiscard]] int GetCaughtCount() const { return caught_; }

protected:
    void LateUpdate() override;

private:
    struct ThiefEntry {
        Vantorel::Platform::Handle<Thief> thief;
        double backAt; // game time at which a caught thief comes back
    };

    void PickUp(Thief& thief);
    void BringHome(Thief& thief, double now);
    void SendHome(Thief& thief, ThiefEntry& entry, double now);
    static void ComeBack(Thief& thief);
    void ReturnLoot(double now);

    std::vector<ThiefEntry> thieves_;
    std::vector<Vantorel::Platform::Handle<Loot>> loot_;
    std::vector<Vantorel::Platform::Handle<Vantorel::Platform::Transform>> hideouts_;
    int stolen_ = 0;
    int caught_ = 0;
};

} // namespace Arena
