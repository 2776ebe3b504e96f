#pragma once

#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Vectors.h"
#include "vantorel/platform/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace Vantorel::Common {
class IEntity;
} // namespace Vantorel::Common

namespace Arena {

/// What a thing is in the level; the documents name these in their role filters.
enum class Role : std::uint8_t { Guard, Thief, Loot, Hideout };

/// "Guard", "Thief", "Loot" or "Hideout".
[[nodiscard]] std::string_view NameOf(Role role);

/// Marks a scene object with its role.
class RoleTag final : public Vantorel::Platform::Component {
public:
    explicit RoleTag(Role role_)
        : role(role_) {}

    Role role;
};

/// The scene object of an entity, through its facade; none without one.
[[nodiscard]] Vantorel::Platform::SceneObject* SceneObjectOf(const Vantorel::Common::IEntity* entity);

/// The horizontal distance between two points: heights do not count in a top-down level.
[[nodiscard]] float FlatDistance(Vantorel::Platform::Vector3 a, Vantorel::Platform::Vector3 b);

class Loot;

/// A thief: it may carry one piece of loot, and a guard's strike catches it. The game's rules act on
/// both (`GameRules`); this component only keeps the state.
class Thief final : public Vantorel::Platform::Component {
public:
    /// Where the thief starts and goes back to when caught.
    explicit Thief(Vantorel::Platform::Vector3 home)
        : home_(home) {}

    [[nodiscard]] Vantorel::Platform::Vector3 GetHome() const { return home_; }
    [[nodiscard]] Loot* GetLoot() const { return loot_.Get(); }
    [[nodiscard]] bool IsCarrying() const { return loot_.Get() != nullptr; }
    void Carry(Loot* loot) { loot_ = loot; }

    /// Struck by `guard`: raises `Caught` and marks the thief for the rules, which send it home at
    /// the end of the frame. A thief caught already is not caught again before it is back.
    void Catch(Vantorel::Platform::SceneObject& guard);
    [[nodiscard]] bool IsCaught() const { return caught_; }
    void Release() { caught_ = false; }

    /// The thief and the guard that struck it.
    Vantorel::Platform::Event<Thief&, Vantorel::Platform::SceneObject&> Caught;

private:
    Vantorel::Platform::Vector3 home_;
    Vantorel::Platform::Handle<Loot> loot_;
    bool caught_ = false;
};

/// A piece of loot that thieves carry off; it comes back to where it lies when it was taken home or
/// dropped.
class Loot final : public Vantorel::Platform::Component {
public:
    explicit Loot(Vantorel::Platform::Vector3 place)
        : place_(place) {}

    [[nodiscard]] Vantorel::Platform::Vector3 GetPlace() const { return place_; }
    /// Seconds of game time at which it lies again at its place; while carried, infinity.
    [[nodiscard]] double GetReturnTime() const { return returnTime_; }
    void SetReturnTime(double time) { returnTime_ = time; }

private:
    Vantorel::Platform::Vector3 place_;
    double returnTime_ = 0.0;
};

} // namespace Arena
