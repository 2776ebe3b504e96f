// A seeded user who does thousands of random things over all seven tabs: on a document (whose stored
// text must read back and store again unchanged) and on a running agent while the world ticks and
// agents and entities die and are born, the edited one included. Nothing may throw, log an exception
// or trip the sanitizers. Set VANTOREL_MONKEY_TRACE to print every operation as it is done, and
// VANTOREL_MONKEY_SEED to try another seed.
#include "editor/EditorFixture.h"
#include "editor/integration/Monkey.h"
#include "editor/integration/SkirmishWorld.h"

#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/editor/prefs/FrameworkEditorPrefs.h"
#include "vantorel/editor/root/CognaraRuntimeEditor.h"
#include "vantorel/platform/core/KeyValueStore.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/SceneObject.h"
#include "vantorel/platform/toolkit/PanelComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace Vantorel::Cognara::UI {
namespace {

using Fixtures::Monkey;
using Fixtures::SkirmishWorld;

constexpr std::uint64_t DefaultSeed = 0x5eed2026;
constexpr int Operations = 3000;
constexpr float FrameSeconds = 0.05f;
constexpr std::size_t MaxAgents = 7;
constexpr std::size_t MaxProps = 5;

std::uint64_t MonkeySeed() {
    const char* seed = std::getenv("VANTOREL_MONKEY_SEED");
    return seed != nullptr && *seed != '\0' ? std::strtoull(seed, nullptr, 0) : DefaultSeed;
}

/// The operations done, the last ones kept for a failure's message; every one printed when traced.
class OperationLog {
public:
    void Add(int index, const std::string& operation) {
        std::string line = std::to_string(index) + ": " + operation;
        if (trace_) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        last_.push_back(std::move(line));
        if (last_.size() > 40) {
            last_.pop_front();
        }
    }
    [[nodiscard]] std::string Last() const {
        std::ostringstream text;
        for (const std::string& line : last_) {
            text << "  " << line << '\n';
        }
        return text.str();
    }

private:
    bool trace_ = std::getenv("VANTOREL_MONKEY_TRACE") != nullptr;
    std::deque<std::string> last_;
};

/// The editor's preferences in a store of their own, and the exceptions the engine logged.
class EditorMonkey : public Fixtures::EditorFixture {
protected:
    EditorMonkey() {
        Platform::KeyValueStore::SetDefault(&store_);
        Editor::FrameworkEditorPrefs::Unload();
    }
    ~EditorMonkey() override {
        Editor::FrameworkEditorPrefs::Unload();
        Platform::KeyValueStore::SetDefault(nullptr);
    }

    /// Runs `operation` `Operations` times; stops at the first throw or logged exception, with the seed
    /// and the last operations in the failure.
    void Repeat(const std::function<std::string(int)>& operation) {
        for (int index = 0; index < Operations; ++index) {
            std::string done;
            try {
                done = operation(index);
            } catch (const std::exception& error) {
                done = "threw: " + std::string(error.what());
                log_.Add(index, done);
                FAIL() << "seed " << seed_ << ", operation " << index << " threw " << error.what() << "\n"
                       << log_.Last();
            }
            log_.Add(index, done);
            if (!exceptions_.empty()) {
                FAIL() << "seed " << seed_ << ", operation " << index << " logged: " << exceptions_ << "\n"
                       << log_.Last();
            }
        }
    }

    /// A new model read from `stored` stores as the same text.
    void ExpectReadsBackAndStoresAgainUnchanged(const std::string& stored) {
        std::shared_ptr<CognaraModel> read;
        std::string reason;
        ASSERT_TRUE(Common::DataSerializer::TryDeserialize(stored, {}, read, &reason))
            << "seed " << seed_ << ": " << reason << "\n"
            << log_.Last();
        CognaraAsset fresh;
        fresh.ImportModel(stored);
        fresh.SerializeModel();
        EXPECT_EQ(fresh.GetSerializedModel(), stored) << "seed " << seed_ << "\n" << log_.Last();
        EXPECT_TRUE(exceptions_.empty()) << exceptions_;
    }

    const std::uint64_t seed_ = MonkeySeed();
    Monkey monkey_{seed_};
    OperationLog log_;
    std::string exceptions_;
    Platform::ScopedLogSink sink_{[this](const Platform::LogEntry& entry) {
        if (entry.level == Platform::LogLevel::Exception) {
            exceptions_ += std::string(entry.message) + "; ";
        }
    }};
    Platform::MemoryKeyValueStore store_;
};

TEST_F(EditorMonkey, EditsADocumentAndStoresOneThatReadsBack) {
    OpenSkirmish();
    Repeat([this](int /*index*/) -> std::string {
        const std::size_t roll = monkey_.Draw(100);
        if (roll < 25) {
            panel_.Update();
            return "frame";
        }
        if (roll < 27) {
            controller_.CloseEditor();
            ShowEditor();
            return "close and reopen";
        }
        return monkey_.Act(View());
    });
    if (HasFailure()) {
        return;
    }
    controller_.CloseEditor();
    ExpectReadsBackAndStoresAgainUnchanged(StoredText());
}

TEST_F(EditorMonkey, EditsARunningAgentWhileAgentsAndEntitiesComeAndGo) {
    SkirmishWorld world(static_cast<std::uint32_t>(seed_), 4, 3);
    Platform::SceneObject& host = world.GetScene().CreateObject("Editor");
    auto& panel = host.AddComponent<Platform::Toolkit::PanelComponent>().GetPanel();
    auto& editor = host.AddComponent<CognaraRuntimeEditor>();
    std::unique_ptr<CognaraViewModel> shown;
    Platform::Handle<UtilityAgentController> edited;

    const auto show = [&](UtilityAgentController& agent) {
        auto next = editor.CreateViewModel(agent.GetAsset().get());
        editor.ShowView(next.get());
        shown = std::move(next); // the one shown before goes once the editor has closed it
        edited = &agent;
        panel.Update();
        return "show " + agent.GetSceneObject()->GetName();
    };
    const auto pick = [&](const auto& living) { return living[monkey_.Draw(living.size())]; };
    show(*world.GetAgents().front());

    Repeat([&](int /*index*/) -> std::string {
        const std::size_t roll = monkey_.Draw(1000);
        const std::vector<UtilityAgentController*> agents = world.GetAgents();
        const std::vector<UtilityEntityController*> props = world.GetProps();
        if (roll < 150) {
            world.Step(FrameSeconds);
            panel.Update();
            return "frame";
        }
        if (roll < 170 && !agents.empty()) {
            // Half the time the one being edited, at once or at the end of the frame.
            UtilityAgentController* agent = edited && monkey_.Chance(0.5) ? edited.Get() : pick(agents);
            const std::string name = agent->GetSceneObject()->GetName();
            if (monkey_.Chance(0.3)) {
                world.GetScene().DestroyImmediate(*agent->GetSceneObject());
                return "destroy now " + name;
            }
            world.GetScene().Destroy(*agent->GetSceneObject());
            return "destroy " + name;
        }
        if (roll < 180 && !props.empty()) {
            UtilityEntityController* prop = pick(props);
            const std::string name = prop->GetSceneObject()->GetName();
            world.GetScene().Destroy(*prop->GetSceneObject());
            return "destroy " + name;
        }
        if (roll < 200 && agents.size() < MaxAgents) {
            return "spawn " + world.SpawnAgent().GetSceneObject()->GetName();
        }
        if (roll < 205 && props.size() < MaxProps) {
            return "spawn " + world.SpawnProp().GetSceneObject()->GetName();
        }
        if (roll < 225 && !agents.empty()) {
            return show(*pick(agents));
        }
        if (roll < 232) {
            editor.HideView();
            return "hide";
        }
        if (!editor.IsVisible()) {
            return agents.empty() ? std::string("nothing to show") : show(*pick(agents));
        }
        return monkey_.Act(*editor.GetViewController().GetView());
    });
    if (HasFailure()) {
        return;
    }
    editor.HideView();

    // Every running copy still stores a document that reads back.
    for (UtilityAgentController* agent : world.GetAgents()) {
        CognaraAsset& runningCopy = *agent->GetAsset();
        runningCopy.SerializeModel();
        ExpectReadsBackAndStoresAgainUnchanged(runningCopy.GetSerializedModel());
    }
}

} // namespace
} // namespace Vantorel::Cognara::UI
