// Hostile documents: whatever the bytes, reading one never crashes, hangs or leaks; a failed read
// leaves the asset's model as it was; a document that reads runs some frames of agents in a scene
// and writes back to a fixed point (what it writes reads again and writes the same text).
#include "DocumentMutator.h"

#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/components/BrinmoorController.h"
#include "vantorel/decision/components/UtilityAgentController.h"
#include "vantorel/decision/components/UtilityEntityComponents.h"
#include "vantorel/decision/models/CognaraAsset.h"
#include "vantorel/decision/models/CognaraModel.h"
#include "vantorel/platform/core/Log.h"
#include "vantorel/platform/scene/Scene.h"
#include "vantorel/platform/scene/SceneObject.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Vantorel::Fuzzing {
namespace {

using Cognara::CognaraAsset;
using Cognara::CognaraModel;

// A small document that always reads: the model a failed read must leave in place.
constexpr const char* KnownGoodDocument =
    R"({"$type":"Vantorel.Cognara.CognaraModel","DataVersion":2,"Blackboard":[],"DecisionMakers":[],)"
    R"("Decisions":[],"TargetFilters":[],"Considerations":[],"EnableCompensationFactor":true,)"
    R"("MomentumBonus":1.1,"Inputs":[],"InputNormalizations":[]})";

[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

std::string Write(const CognaraModel& model) {
    std::string text;
    if (!Common::DataSerializer::TrySerialize(&model, {}, text)) {
        Fail("a model that was read does not write", "");
    }
    return text;
}

void ExpectFailedReadKeepsTheModel(const std::string& text) {
    CognaraAsset asset;
    asset.DeserializeModel(KnownGoodDocument);
    const std::shared_ptr<CognaraModel> before = asset.GetModel();
    const std::string written = Write(*before);
    asset.DeserializeModel(text);
    if (asset.GetModel() != before || Write(*asset.GetModel()) != written) {
        Fail("a failed read changed the asset's model", text);
    }
}

void ExpectWritesToAFixedPoint(const CognaraModel& model, const std::string& text) {
    const std::string first = Write(model);
    std::shared_ptr<CognaraModel> again;
    std::string reason;
    if (!Common::DataSerializer::TryDeserialize(first, {}, again, &reason) || again == nullptr) {
        Fail("what was written does not read again", reason + "\n" + text + "\n" + first);
    }
    const std::string second = Write(*again);
    if (second != first) {
        Fail("what was written writes differently", text + "\n" + first + "\n" + second);
    }
}

/// Three agents on copies of the document and two plain entities decide and act for some frames.
void RunFrames(const std::string& text) {
    Platform::Scene scene;
    auto asset = std::make_shared<CognaraAsset>();
    scene.GetTime().SetPlaying(false);
    asset->SetName("Fuzzed");
    asset->ImportModel(text);
    scene.GetTime().SetPlaying(true);
    Platform::SceneObject& world = scene.CreateObject("World");
    auto& controller = world.AddComponent<Cognara::BrinmoorController>();
    controller.decisionMakingInterval = 0.05f;
    for (int i = 0; i < 5; ++i) {
        Platform::SceneObject& object = scene.CreateObject("Object" + std::to_string(i), nullptr, false);
        object.GetTransform().SetPosition({static_cast<float>(i) * 3.0f, 0.0f, static_cast<float>(i % 2)});
        if (i < 3) {
            auto& agent = object.AddComponent<Cognara::UtilityAgentController>();
            agent.SetEditorAsset(asset);
            object.AddComponent<Cognara::UtilityAgentFacade>();
            object.SetActive(true);
            agent.RegisterImmediate(&controller);
        } else {
            auto& entity = object.AddComponent<Cognara::UtilityEntityController>();
            object.AddComponent<Cognara::UtilityEntityFacade>();
            object.SetActive(true);
            entity.Register(&controller);
        }
    }
    for (int frame = 0; frame < 30; ++frame) {
        scene.Step(1.0f / 30.0f);
    }
}

void Setup() {
    static const bool done = [] {
        Cognara::RegisterDecisionTypes();
        // Refusals are logged by design; a fuzzing run would drown in them.
        Platform::Log::SetSink([](const Platform::LogEntry&) {});
        return true;
    }();
    (void)done;
}

} // namespace
} // namespace Vantorel::Fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Vantorel;
    Fuzzing::Setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<Cognara::CognaraModel> model;
    if (!Common::DataSerializer::TryDeserialize(text, {}, model) || model == nullptr) {
        Fuzzing::ExpectFailedReadKeepsTheModel(text);
        return 0;
    }
    Fuzzing::ExpectWritesToAFixedPoint(*model, text);
    Fuzzing::RunFrames(text);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::mt19937 random(seed);
    // One mutation in four works on the bytes, so that the reader's own refusals are reached too.
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0) {
        if (const std::size_t mutated = Vantorel::Fuzzing::MutateDocument(data, size, maxSize, random)) {
            return mutated;
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
