#pragma once

#include "vantorel/common/world/Entity.h"
#include "vantorel/common/world/IEntityHandler.h"
#include "vantorel/common/world/World.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A tiny concrete world and entity, and a facade that records what it hears and answers the
// entity as the scene binding does: activating, deactivating or destroying the scene object
// reports straight back to the entity.

namespace Vantorel::Common::Testing {

/// What the world and the facades heard, in order: "world: enabled A", "A.OnEnabled".
using Trace = std::vector<std::string>;

class TestWorld;

class TestEntity final : public Entity<TestEntity, TestWorld> {
public:
    explicit TestEntity(std::string name) { SetName(std::move(name)); }
};

class TestWorld final : public World<TestWorld, TestEntity> {
public:
    explicit TestWorld(Trace& trace)
        : trace_(trace) {}

    using WorldBase::IdInBounds;

    // Run after the hook is traced; tests make nested requests from here.
    std::function<void(TestEntity&)> onRegistered;
    std::function<void(TestEntity&)> onUnregistered;
    std::function<void(TestEntity&)> onEnabled;
    std::function<void(TestEntity&)> onDisabled;
    std::function<void()> onUpdate;

    /// The names of the enabled entities, in the set's order.
    std::vector<std::string> EnabledNames() {
        std::vector<std::string> names;
        for (TestEntity& entity : GetEnabledEntities()) {
            names.push_back(entity.GetName());
        }
        return names;
    }

protected:
    void OnUpdate(float /*deltaTime*/) override {
        trace_.push_back("update");
        Run(onUpdate);
    }
    void OnLateUpdate(float /*deltaTime*/) override { trace_.push_back("late update"); }
    void OnStart() override { trace_.push_back("start"); }
    void OnStop() override { trace_.push_back("stop"); }
    void OnEntityRegistered(TestEntity& entity) override { Hook("registered", entity, onRegistered); }
    void OnEntityUnregistered(TestEntity& entity) override { Hook("unregistered", entity, onUnregistered); }
    void OnEntityEnabled(TestEntity& entity) override { Hook("enabled", entity, onEnabled); }
    void OnEntityDisabled(TestEntity& entity) override { Hook("disabled", entity, onDisabled); }

private:
    static void Run(const std::function<void()>& action) {
        if (action) {
            action();
        }
    }
    void Hook(const char* what, TestEntity& entity, const std::function<void(TestEntity&)>& action) {
        trace_.push_back(std::string("world: ") + what + " " + entity.GetName());
        if (action) {
            action(entity);
        }
    }

    Trace& trace_;
};

/// A world and entity pair of other classes, to show that the classes are checked.
class OtherWorld;
class OtherEntity final : public Entity<OtherEntity, OtherWorld> {};
class OtherWorld final : public World<OtherWorld, OtherEntity> {};

class FakeFacade final : public Platform::Object, public IEntityFacade {
public:
    FakeFacade(Trace& trace, IEntity& entity)
        : trace_(trace)
        , entity_(&entity) {
        entity.SetEntityFacade(this);
    }

    [[nodiscard]] IEntity* GetEntity() const override { return entity_.Get(); }
    [[nodiscard]] Float3 GetPosition() const override { return {}; }
    void SetEntity(IEntity* entity) override { entity_ = entity; }

    void OnRegistered() override { Write("OnRegistered"); }
    void OnUnregistered() override { Write("OnUnregistered"); }
    void OnActivated() override { Write("OnActivated"); }
    void OnDeactivated() override { Write("OnDeactivated"); }
    void OnEnabled() override { Write("OnEnabled"); }
    void OnDisabled() override { Write("OnDisabled"); }
    void OnDestroyed() override { Write("OnDestroyed"); }

    void ActivateInternal() override {
        Write("ActivateInternal");
        if (IEntity* entity = entity_.Get()) {
            entity->OnActivated();
        }
    }
    void DeactivateInternal() override {
        Write("DeactivateInternal");
        if (IEntity* entity = entity_.Get()) {
            entity->OnDeactivated();
        }
    }
    void DestroyInternal() override {
        Write("DestroyInternal");
        if (IEntity* entity = entity_.Get()) {
            entity->OnDestroyed();
        }
    }

    // The handler role; only the facade's own calls matter here.
    [[nodiscard]] std::int32_t GetId() const override { return entity_ ? entity_->GetId() : -1; }
    [[nodiscard]] std::string GetName() const override {
        return entity_ ? entity_->GetName() : std::string();
    }
    [[nodiscard]] bool IsRegistered() const override { return entity_ && entity_->IsRegistered(); }
    [[nodiscard]] bool IsActive() const override { return entity_ && entity_->IsActive(); }
    [[nodiscard]] bool IsEnabled() const override { return entity_ && entity_->IsEnabled(); }
    [[nodiscard]] bool IsDestroyed() const override { return entity_ && entity_->IsDestroyed(); }
    [[nodiscard]] Platform::SceneObject* GetSceneObject() const override { return nullptr; }
    void Register(IWorld* /*world*/) override {}
    void Register() override {}
    void RegisterImmediate(IWorld* /*world*/) override {}
    void RegisterImmediate() override {}
    void Unregister() override {}
    void UnregisterImmediate() override {}
    void SetActive(bool /*active*/) override {}
    void Activate() override {}
    void Deactivate() override {}
    void SetEnable(bool /*enable*/) override {}
    void Enable() override {}
    void Disable() override {}
    void SetEnableImmediate(bool /*enable*/) override {}
    void EnableImmediate() override {}
    void DisableImmediate() override {}
    void Destroy() override {}
    void DestroyAfter(float /*seconds*/) override {}

private:
    void Write(const char* what) {
        const IEntity* entity = entity_.Get();
        trace_.push_back((entity ? entity->GetName() : std::string("?")) + "." + what);
    }

    Trace& trace_;
    Platform::Handle<IEntity> entity_;
};

/// A world with a trace, and entities made the way the scene binding makes them.
class WorldTest : public ::testing::Test {
protected:
    /// A new entity linked with its own facade; `active` as if its scene object were enabled.
    std::shared_ptr<TestEntity> Make(const std::string& name, bool active = true) {
        auto entity = std::make_shared<TestEntity>(name);
        facades_.push_back(std::make_unique<FakeFacade>(trace, *entity));
        if (active) {
            entity->OnActivated();
        }
        return entity;
    }

    /// A new active entity, registered and enabled at once.
    std::shared_ptr<TestEntity> MakeRegistered(const std::string& name) {
        auto entity = Make(name);
        entity->RegisterImmediate(&world);
        return entity;
    }

    [[nodiscard]] long Count(const std::string& entry) const {
        return std::count(trace.begin(), trace.end(), entry);
    }

    Trace trace;
    TestWorld world{trace};

private:
    std::vector<std::unique_ptr<FakeFacade>> facades_;
};

} // namespace Vantorel::Common::Testing
