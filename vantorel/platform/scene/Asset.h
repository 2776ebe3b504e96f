#pragma once

#include "vantorel/platform/core/Object.h"

#include <memory>
#include <string>

namespace Vantorel::Platform {

/// An engine data asset: an object whose stored settings (reflected fields registered with
/// `Setting`) the engine keeps in its asset storage. The engine calls `OnBeforeStore` before it
/// stores them, `OnBeforeLoad` before it restores them, and `OnAfterLoad` after it restored them,
/// also in a clone (which gets no `OnBeforeLoad`).
class Asset : public Object {
public:
    [[nodiscard]] const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Called when the engine first brings the asset to life, and when it is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnBeforeStore() {}
    virtual void OnBeforeLoad() {}
    virtual void OnAfterLoad() {}

private:
    std::string name_;
};

/// The engine's storage of settings: what it writes for a component or an asset, reads back, and
/// copies into clones. Settings are the reflected fields registered with `Setting`; a value stored
/// under a `FormerNameAttribute` name is read into its field.
class StoredSettings {
public:
    /// The settings of an object as text. Calls the asset's `OnBeforeStore` first.
    static std::string Store(Object& object);
    /// Restores settings from `Store`'s text; keys that match no setting are ignored, a wrongly
    /// shaped value leaves its setting as it was. Calls the asset's `OnAfterLoad` last. False when the
    /// text is not a settings record.
    static bool Load(Object& object, const std::string& text);
    /// A new object of the same registered class with the same settings, loaded as the engine
    /// loads a stored one (an asset is named like the original before it loads); null for an
    /// unregistered or abstract class.
    static std::shared_ptr<Object> Clone(Object& object);
    /// Copies the settings of `from` into `to`, an object of the same class: values are copied,
    /// links to other objects shared.
    static void CopySettings(const Object& from, Object& to);

    /// The engine's clone of an asset, loaded (its `OnAfterLoad` has run) and awake.
    template <class T>
    static std::shared_ptr<T> CloneAsset(T& asset) {
        auto clone = std::dynamic_pointer_cast<T>(Clone(asset));
        if (clone) {
            clone->Awake();
            clone->OnEnable();
        }
        return clone;
    }
};

} // namespace Vantorel::Platform
