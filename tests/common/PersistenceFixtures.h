/*
 * Supplies the types that the persistence tests write and read, and registers them under "Tests."
 * names. Mover and its subclasses play the runtime family, which MoverModel wraps as a generic
 * model; Troupe nests such models alone and in a list. Shelf is a container with its own
 * converter, held by Cupboard. RegisterFixtureTypes has to run before any of them is serialized,
 * since names, fields and converters come from the registry.
 */
#pragma once

#include "vantorel/common/Registration.h"
#include "vantorel/common/models/GenericModel.h"
#include "vantorel/common/persistence/GenericModelConverter.h"
#include "vantorel/common/persistence/ItemContainerConverter.h"
#include "vantorel/platform/core/LayerMask.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::Fixtures {

struct Gait {
    float stride = 0.5f;
    std::int32_t steps = 2;
    bool operator==(const Gait&) const = default;
};

/// A runtime class of an open family: public fields of several kinds and one private data member.
class Mover : public Platform::Object {
public:
    float speed = 1.5f;
    std::string label = "walker";
    Platform::LayerMask mask{3};
    Gait gait;

    [[nodiscard]] float GetCooldown() const { return cooldown_; }

    // This is a member function because it takes pointers to private members. The order of the
    // calls is also the order of the keys in the written text, and "Cooldown" is stored under that
    // name, not as cooldown_.
    static void Register() {
        Platform::TypeRegistry::Instance()
            .Class<Mover>("Tests.Mover")
            .Field("speed", &Mover::speed)
            .Field("label", &Mover::label)
            .Field("mask", &Mover::mask)
            .Field("gait", &Mover::gait)
            .DataMember("Cooldown", &Mover::cooldown_)
            .Setting("scratch", &Mover::scratch_);
    }

private:
    float cooldown_ = 0.25f;
    float scratch_ = 0.0f; // an engine setting: never part of a generic model
};

class FastMover : public Mover {
public:
    float speed = 9.0f; // same name as the base's field, which wins
    std::int32_t boost = 2;
};

// Belongs to the Mover family but cannot be constructed, so a document that names it must be
// refused.
class AbstractMover : public Mover {
public:
    virtual void Go() = 0;
};

// Registered, yet outside the Mover family: its name resolves, but a MoverModel must still refuse
// it.
class Rock : public Platform::Object {};

class MoverModel : public GenericModelOf<Mover> {
public:
    std::vector<std::string> added;
    int inits = 0;

protected:
    void OnInit() override { ++inits; }
    void OnFieldAdded(const Platform::Field& field) override { added.push_back(field.GetName()); }
};

/// A plain model that holds generic models, as decisions hold actions.
class Troupe : public Model {
public:
    std::shared_ptr<MoverModel> lead;
    std::vector<std::shared_ptr<MoverModel>> movers;
};

/// Declares two after-reading callbacks, which the rules refuse.
class TwiceModel : public GenericModelOf<Mover> {
public:
    void A(const Platform::SerializationContext&) {}
    void B(const Platform::SerializationContext&) {}
};

/// A named item and a container of them with the members the container converter uses.
class Named : public Model {
public:
    std::string name;
    std::int32_t rank = 0;
    [[nodiscard]] const std::string& GetName() const { return name; }
};

class Shelf : public Model {
public:
    [[nodiscard]] const std::vector<std::shared_ptr<Named>>& GetItems() const { return items_; }
    // Rejects an empty name or one already held, so the first item of a name wins. The check
    // compares the given name with the items' own GetName(), so callers must pass the item's own
    // name.
    bool TryAddItemWithoutRuntime(const std::string& name, std::shared_ptr<Named> item) {
        const bool taken = std::any_of(items_.begin(), items_.end(), [&](const std::shared_ptr<Named>& held) {
            return held->GetName() == name;
        });
        if (name.empty() || taken) {
            return false;
        }
        items_.push_back(std::move(item));
        return true;
    }

private:
    std::vector<std::shared_ptr<Named>> items_;
};

class Cupboard : public Model {
public:
    // Starts as an empty shelf rather than null, so items can be added at once.
    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
};

inline void RegisterFixtureTypes() {
    // The static local of an inline function is shared by the whole program, so registration
    // happens once even when several test files include this header.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterFoundationTypes();
    auto& types = Platform::TypeRegistry::Instance();
    types.Struct<Gait>("Tests.Gait").Field("stride", &Gait::stride).Field("steps", &Gait::steps);
    // Bases are registered ahead of the classes that name them as their parent, so Mover comes
    // before FastMover and AbstractMover.
    Mover::Register();
    types.Class<FastMover, Mover>("Tests.FastMover")
        .Field("speed", &FastMover::speed)
        .Field("boost", &FastMover::boost);
    types.Class<AbstractMover, Mover>("Tests.AbstractMover");
    types.Class<Rock>("Tests.Rock");
    types.Class<MoverModel, GenericModel>("Tests.MoverModel")
        .Converter(std::make_shared<GenericModelConverter<MoverModel>>());
    types.Class<Troupe, Model>("Tests.Troupe").Field("lead", &Troupe::lead).Field("movers", &Troupe::movers);
    types.Class<TwiceModel, GenericModel>("Tests.TwiceModel")
        .Converter(std::make_shared<GenericModelConverter<TwiceModel>>())
        .Callback(Platform::SerializationEvent::Deserialized, "A", &TwiceModel::A)
        .Callback(Platform::SerializationEvent::Deserialized, "B", &TwiceModel::B);
    types.Class<Named, Model>("Tests.Named").Field("name", &Named::name).Field("rank", &Named::rank);
    types.Class<Shelf, Model>("Tests.Shelf")
        .Converter(std::make_shared<ItemContainerConverter<Shelf, Named>>());
    types.Class<Cupboard, Model>("Tests.Cupboard").Field("shelf", &Cupboard::shelf);
}

/// Collects the errors logged while it lives.
class LoggedErrors {
public:
    // The callback captures this, so the object must stay where it was built. The sink is declared
    // after messages, so it is destroyed first and can no longer write to a vector that is gone.
    LoggedErrors()
        : sink_([this](const Platform::LogEntry& entry) {
            if (entry.level == Platform::LogLevel::Error) {
                messages.emplace_back(entry.message);
            }
        }) {}

    std::vector<std::string> messages;

private:
    Platform::ScopedLogSink sink_;
};

} // namespace Vantorel::Common::Fixtures
