/*
 * Supplies the asset and root view model shared by view model tests, with changes recorded by
 * name.
 */
#pragma once

#include "common/RootModelFixture.h"

#include "vantorel/common/persistence/DataAsset.h"
#include "vantorel/ui/viewmodels/RootViewModel.h"

#include <functional>
#include <string>
#include <vector>

namespace Vantorel::Common::UI::Fixtures {

using Common::Fixtures::RootModelStub;

/// A data asset that remembers the name of every change recorded on it.
class RecordingAsset : public Common::Fixtures::StubAsset {
public:
    std::vector<std::string> records;

    // The name is stored before the action runs, so a change recorded inside another one appears
    // after the outer name.
    void Record(const std::string& name, const std::function<void()>& action, bool save) override {
        records.push_back(name);
        StubAsset::Record(name, action, save);
    }
};

class TestRootViewModel final : public RootViewModel<RootModelStub, RecordingAsset> {};

inline void RegisterViewModelFixtureTypes() {
    Common::Fixtures::RegisterRootModelStub();
}

} // namespace Vantorel::Common::UI::Fixtures
