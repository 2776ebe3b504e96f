#pragma once

#include "vantorel/common/blackboard/VariableReference.h"
#include "vantorel/common/persistence/DataSerializer.h"
#include "vantorel/common/reflection/TypeUtils.h"
#include "vantorel/decision/Registration.h"
#include "vantorel/decision/actions/ActionTask.h"
#include "vantorel/decision/models/CognaraModel.h"
#include "vantorel/decision/scoring/Input.h"
#include "vantorel/decision/world/UtilityEntity.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Loading intelligence documents in tests: the registration and the project's skirmish document,
// which names the library's wait action and distance input.

namespace Vantorel::Cognara::Testing {

inline void RegisterModelFixtureTypes() {
    RegisterDecisionTypes();
}

inline std::string ReadTestData(const std::string& fileName) {
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / fileName;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A model read from `text`; fails the test with the reader's reason when it cannot be read.
inline std::shared_ptr<CognaraModel> ReadModel(const std::string& text) {
    std::shared_ptr<CognaraModel> model;
    std::string reason;
    EXPECT_TRUE(Common::DataSerializer::TryDeserialize(text, {}, model, &reason)) << reason;
    return model;
}

/// The names of a runtime member list's entries, in order.
template <class TEntries>
std::vector<std::string> NamesOf(const TEntries& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const auto& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

inline std::string WriteModel(const CognaraModel& model) {
    std::string text;
    EXPECT_TRUE(Common::DataSerializer::TrySerialize(&model, {}, text));
    return text;
}

} // namespace Vantorel::Cognara::Testing
