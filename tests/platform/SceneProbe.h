#pragma once

#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Component.h"
#include "vantorel/platform/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Platform::Testing {

/// Records "Callback Tag" for every callback of every probe that shares it.
struct Journal {
    std::vector<std::string> entries;

    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

/// A component that writes its callbacks into a journal and then runs `hook` with the callback's name,
/// which is how a test acts from inside a callback.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string tag)
        : journal_(&journal)
        , tag_(std::move(tag)) {}

    Probe(const Probe&) = default;

    std::function<void(std::string_view callback)> hook;

    [[nodiscard]] const std::string& GetTag() const { return tag_; }
    [[nodiscard]] std::unique_ptr<Component> Clone() const override { return std::make_unique<Probe>(*this); }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnValidate() override { Record("OnValidate"); }

    void Record(std::string_view callback) {
        journal_->entries.push_back(std::string(callback) + " " + tag_);
        if (hook) {
            hook(callback);
        }
    }

private:
    Journal* journal_;
    std::string tag_;
};

/// Probes of classes that run early, as a world and its entities would.
class WorldProbe final : public Probe {
public:
    using Probe::Probe;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<WorldProbe>(*this);
    }
    [[nodiscard]] int GetExecutionOrder() const override { return -1001; }
};
class EntityProbe final : public Probe {
public:
    using Probe::Probe;
    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        return std::make_unique<EntityProbe>(*this);
    }
    [[nodiscard]] int GetExecutionOrder() const override { return -1000; }
};

/// Collects the engine's log as "level: message" while it lives.
class LogCapture {
public:
    LogCapture()
        : sink_([this](const LogEntry& entry) {
            static constexpr const char* levels[] = {"info", "warning", "error", "exception"};
            entries.push_back(std::string(levels[static_cast<int>(entry.level)]) + ": " +
                              std::string(entry.message));
        }) {}

    std::vector<std::string> entries;

private:
    ScopedLogSink sink_;
};

} // namespace Vantorel::Platform::Testing
