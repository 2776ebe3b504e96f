#pragma once

#include "vantorel/adapters/bullet/ScenePhysics.h"
#include "vantorel/platform/scene/Collision.h"
#include "vantorel/platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantorel::Adapters::Bullet::Testing {

using namespace Vantorel::Platform;

/// Writes "Self Callback Other" for each contact and trigger callback its object gets, keeps the last
/// contact record, and then runs `hook`, which is how a test acts from inside a callback.
class ContactLog final : public Component {
public:
    explicit ContactLog(std::vector<std::string>& entries)
        : entries_(&entries) {}

    std::function<void(std::string_view callback, SceneObject& other)> hook;

    struct Record {
        SceneObject* sceneObject = nullptr;
        Collider* collider = nullptr;
        Vector3 relativeVelocity;
        std::vector<ContactPoint> contacts;
    };
    Record last; // of the last contact callback

protected:
    void OnContactBegan(const Collision& collision) override { Contact("ContactBegan", collision); }
    void OnContactStayed(const Collision& collision) override { Contact("ContactStayed", collision); }
    void OnContactEnded(const Collision& collision) override { Contact("ContactEnded", collision); }
    void OnTriggerBegan(Collider& other) override { Write("TriggerBegan", other.GetSceneObject()); }
    void OnTriggerStayed(Collider& other) override { Write("TriggerStayed", other.GetSceneObject()); }
    void OnTriggerEnded(Collider& other) override { Write("TriggerEnded", other.GetSceneObject()); }

private:
    void Contact(std::string_view callback, const Collision& collision) {
        last = {collision.sceneObject, collision.collider, collision.relativeVelocity,
                std::vector<ContactPoint>(collision.contacts.begin(), collision.contacts.end())};
        Write(callback, *collision.sceneObject);
    }
    void Write(std::string_view callback, SceneObject& other) {
        entries_->push_back(GetSceneObject().GetName() + " " + std::string(callback) + " " + other.GetName());
        if (hook) {
            hook(callback, other);
        }
    }

    std::vector<std::string>* entries_;
};

using Lines = std::vector<std::string>;

/// A scene with its physics installed, and helpers to fill it.
class PhysicsTest : public ::testing::Test {
protected:
    Lines journal;
    Scene scene;
    ScenePhysics physics{scene};

    /// An object with a box collider of edges `size` at `position`, and a contact log.
    SceneObject& Box(std::string name, Vector3 position, Vector3 size = {1, 1, 1}) {
        SceneObject& object = Place(std::move(name), position);
        object.AddComponent<BoxCollider>().SetSize(size);
        return object;
    }
    SceneObject& Sphere(std::string name, Vector3 position, float radius = 0.5f) {
        SceneObject& object = Place(std::move(name), position);
        object.AddComponent<SphereCollider>().SetRadius(radius);
        return object;
    }
    SceneObject& Place(std::string name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(std::move(name), parent);
        object.GetTransform().SetPosition(position);
        object.AddComponent<ContactLog>(journal);
        return object;
    }

    static ContactLog& Log(SceneObject& object) { return *object.GetComponent<ContactLog>(); }
    static Collider& ColliderOf(SceneObject& object) { return *object.GetComponent<Collider>(); }

    /// Syncs and gives what the callbacks wrote.
    Lines Sync(float deltaTime = 0.0f) {
        physics.Sync(deltaTime);
        return std::exchange(journal, {});
    }
};

} // namespace Vantorel::Adapters::Bullet::Testing
