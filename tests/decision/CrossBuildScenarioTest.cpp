// One scenario that every build must live alike, bit for bit: agents moving over a field on a
// document whose six considerations use the six curve kinds. The hash of every frame's decisions,
// targets and final-score bits is written here; the Release, sanitizer, clang/libc++ and 64-bit Arm
// builds all run this test, so a build whose arithmetic drifts fails it.
#include "ModelFixture.h"

#include "vantorel/common/blackboard/Blackboard.h"
#include "vantorel/common/blackboard/Variables.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Cognara {
namespace {

constexpr int AgentCount = 8;
constexpr int PropCount = 4;
constexpr int FrameCount = 300;
// At this step the 300 frames cover 10 seconds of scene time.
constexpr float FrameSeconds = 1.0f / 30.0f;
constexpr float FieldSize = 50.0f;

/// 64-bit FNV-1a: the same on every platform.
class Hash {
public:
    // The closing zero byte marks where a text ends, so "ab" then "c" feeds other bytes to the
    // hash than "a" then "bc".
    void Add(std::string_view text) {
        for (const char c : text) {
            Add(static_cast<std::uint8_t>(c));
        }
        Add(std::uint8_t{0});
    }
    // Shifting takes the lowest byte first whatever the byte order of the host, so equal bits are
    // hashed as the same four bytes.
    void Add(std::uint32_t bits) {
        for (int shift = 0; shift < 32; shift += 8) {
            Add(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    [[nodiscard]] std::uint64_t Get() const { return value_; }

private:
    // The order matters: FNV-1a xors the byte in before it multiplies, and the unsigned product
    // wraps modulo 2 to the 64th.
    void Add(std::uint8_t byte) {
        value_ ^= byte;
        value_ *= 0x100000001b3ULL;
    }
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

/// Where object `index` stands in `frame`: straight runs that wrap round the field, in float
/// arithmetic that is exact on every platform (products of small numbers and fmod).
Platform::Vector3 PlaceOf(int index, int frame) {
    const auto i = static_cast<float>(index);
    const auto t = static_cast<float>(frame);
    // Along x an object moves 0.25, 0.375 or 0.5 per frame by index modulo 3, along z 0.5 down to
    // 0.3125 by index modulo 4. Object 1 in frame 200: x is 7 + 75 = 82, wrapped to 32, and z is
    // 13 + 87.5 = 100.5, wrapped to 0.5.
    const float x = std::fmod(i * 7.0f + t * (0.25f + 0.125f * static_cast<float>(index % 3)), FieldSize);
    const float z = std::fmod(i * 13.0f + t * (0.5f - 0.0625f * static_cast<float>(index % 4)), FieldSize);
    return {x, 0.0f, z};
}

class CrossBuildScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::RegisterModelFixtureTypes();
        // The import runs with playing off; it is on again before the first object is created.
        scene_.GetTime().SetPlaying(false);
        asset_->SetName("Curves");
        asset_->ImportModel(Testing::ReadTestData("curves.json"));
        scene_.GetTime().SetPlaying(true);
        ASSERT_FALSE(asset_->GetSerializedModel().empty());

        Platform::SceneObject& world = scene_.CreateObject("World");
        BrinmoorController& controller = world.AddComponent<BrinmoorController>();
        controller.decisionMakingInterval = 0.1f;
        // Indices 0 to 7 become agents and 8 to 11 props; the position in objects_ is the index
        // that PlaceOf expects.
        for (int i = 0; i < AgentCount + PropCount; ++i) {
            const bool isAgent = i < AgentCount;
            Platform::SceneObject& object =
                scene_.CreateObject((isAgent ? "Agent" : "Prop") + std::to_string(i), nullptr, false);
            object.GetTransform().SetPosition(PlaceOf(i, 0));
            objects_.push_back(&object);
            if (isAgent) {
                auto& agent = object.AddComponent<UtilityAgentController>();
                agent.SetEditorAsset(asset_);
                object.AddComponent<UtilityAgentFacade>();
                object.SetActive(true);
                agent.RegisterImmediate(&controller);
                agents_.push_back(&agent);
            } else {
                auto& prop = object.AddComponent<UtilityEntityController>();
                object.AddComponent<UtilityEntityFacade>();
                object.SetActive(true);
                prop.Register(&controller);
            }
        }
    }

    // Positions and health follow from the frame number alone, so no rounding error builds up from
    // one frame to the next. The ASSERT in here returns from Move, not from the test that called
    // it.
    void Move(int frame) {
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            objects_[i]->GetTransform().SetPosition(PlaceOf(static_cast<int>(i), frame));
        }
        for (std::size_t i = 0; i < agents_.size(); ++i) {
            auto* health =
                agents_[i]->GetIntelligence()->GetBlackboard()->GetVariable<Common::FloatVariable>("Health");
            ASSERT_NE(health, nullptr);
            // Health climbs 0.75 per frame and wraps at 60, with agents 11 apart: agent 2 in frame
            // 60 gets 22 + 45 = 67, which becomes 7.
            health->SetValue(
                std::fmod(static_cast<float>(i) * 11.0f + static_cast<float>(frame) * 0.75f, 60.0f));
        }
    }

    // An agent without a decision adds one "none"; otherwise it adds the decision's name, the
    // target's name or "none", and the score. Agents go in creation order, which the hash depends
    // on.
    void AddDecisions(Hash& hash, int& decided) const {
        for (const UtilityAgentController* agent : agents_) {
            const Decision* decision = agent->GetIntelligence()->GetCurrentDecision();
            if (decision == nullptr) {
                hash.Add("none");
                continue;
            }
            ++decided;
            const DecisionContext& context = decision->GetContext();
            const UtilityEntity* target = context.GetTarget();
            hash.Add(decision->GetName());
            hash.Add(target != nullptr ? target->GetName() : std::string("none"));
            // Hashing the bit pattern rather than a rounded value makes a difference in the last
            // bit count.
            hash.Add(std::bit_cast<std::uint32_t>(context.finalScore));
        }
    }

    std::shared_ptr<CognaraAsset> asset_ = std::make_shared<CognaraAsset>();
    Platform::Scene scene_;
    std::vector<Platform::SceneObject*> objects_;
    std::vector<UtilityAgentController*> agents_;
};

TEST_F(CrossBuildScenario, EveryBuildMakesTheSameDecisionsWithTheSameScoreBits) {
    Hash hash;
    // Counts agent-frames with a decision: at most 8 * 300 = 2400, of which more than 1200 are
    // required below.
    int decided = 0;
    std::vector<std::string> decisionsSeen;
    for (int frame = 1; frame <= FrameCount; ++frame) {
        // Positions and health must be in place before the step, and the decisions are read after
        // it.
        Move(frame);
        scene_.Step(FrameSeconds);
        AddDecisions(hash, decided);
        for (const UtilityAgentController* agent : agents_) {
            const Decision* decision = agent->GetIntelligence()->GetCurrentDecision();
            const std::string name = decision != nullptr ? decision->GetName() : "none";
            if (std::find(decisionsSeen.begin(), decisionsSeen.end(), name) == decisionsSeen.end()) {
                decisionsSeen.push_back(name);
            }
        }
    }
    // The scenario is worth its hash only if the agents keep changing their minds.
    EXPECT_GT(decided, AgentCount * FrameCount / 2);
    // The name "none" can be one of the four.
    EXPECT_GE(decisionsSeen.size(), 4u);
    // The value also depends on the movement, the curve document and the order of hashing, so a
    // deliberate change to one of these needs a new constant. On a mismatch the message prints the
    // hash that was found.
    EXPECT_EQ(hash.Get(), 0x2d3be26e9b12517fULL) << std::hex << "hash 0x" << hash.Get();
}

} // namespace
} // namespace Vantorel::Cognara
