/*
 * Provides a minimal root model, its runtime object and a data asset, so tests can use asset and
 * root plumbing without a real product model. The model stores the version and flags set on it and
 * hands them back, while the runtime object answers with fixed values. RegisterRootModelStub must
 * run before these types are looked up by name.
 */
#pragma once

#include "vantorel/common/Registration.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/persistence/DataAsset.h"
#include "vantorel/platform/core/Object.h"
#include "vantorel/platform/reflection/TypeRegistry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Vantorel::Common::Fixtures {

/// A runtime object of a root model that only answers the root's questions.
class RootObjectStub : public Platform::Object, public virtual IRootObject {
public:
    [[nodiscard]] bool IsEditorOpening() const override { return false; }
    [[nodiscard]] bool IsRuntime() const override { return false; }
    [[nodiscard]] bool IsRuntimeEditorOpening() const override { return false; }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override { return 0; }
};

/// The plumbing of a root model: its data version and the editor and runtime flags that a data
/// asset keeps on it. Tests derive their documents' root models from it.
class RootModelStub : public ModelOf<RootObjectStub>, public virtual IRootModelOf<RootObjectStub> {
public:
    std::int32_t dataVersion = 0;

    // Creates the runtime object on first use and returns the same one afterwards. The reference
    // is to a member, so it is valid only as long as the model lives.
    [[nodiscard]] const std::shared_ptr<RootObjectStub>& GetRuntime() override {
        if (!runtime_) {
            runtime_ = std::make_shared<RootObjectStub>();
        }
        return runtime_;
    }
    [[nodiscard]] std::int32_t GetDataVersion() const override { return dataVersion; }
    void SetDataVersion(std::int32_t version) override { dataVersion = version; }
    // Derived from the count, so there is no flag to keep in step: a count of 0 means closed, and
    // 1 or more means open.
    [[nodiscard]] bool IsEditorOpening() const override { return editorOpeningCount_ > 0; }
    [[nodiscard]] bool IsRuntime() const override { return isRuntime_; }
    void SetIsRuntime(bool isRuntime) override { isRuntime_ = isRuntime; }
    [[nodiscard]] bool IsRuntimeEditorOpening() const override { return isRuntimeEditorOpening_; }
    void SetIsRuntimeEditorOpening(bool opening) override { isRuntimeEditorOpening_ = opening; }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const override { return editorOpeningCount_; }
    void SetEditorOpeningCount(std::int32_t count) override { editorOpeningCount_ = count; }

private:
    std::shared_ptr<RootObjectStub> runtime_;
    bool isRuntime_ = false;
    bool isRuntimeEditorOpening_ = false;
    std::int32_t editorOpeningCount_ = 0;
};

/// A data asset of the plain root model.
class StubAsset : public DataAssetOf<RootModelStub, RootObjectStub> {
public:
    // A new RootModelStub has version 0, so it counts as older than this asset until its version
    // is set to 2.
    [[nodiscard]] std::int32_t GetCurrentDataVersion() const override { return 2; }
    [[nodiscard]] std::string GetFrameworkVersion() const override { return "1.0"; }
};

// The flag is shared by every source file that includes this header, so calling this from several
// fixtures registers the types once.
inline void RegisterRootModelStub() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterFoundationTypes();
        auto& types = Platform::TypeRegistry::Instance();
        // Only the version is registered as a field, under the key "DataVersion". The runtime and
        // editor flags are left out, as they describe the running session.
        types.Class<RootModelStub, Model>("Tests.RootModelStub")
            .Field("DataVersion", &RootModelStub::dataVersion);
        types.Class<StubAsset, DataAsset>("Tests.StubAsset");
    }
}

} // namespace Vantorel::Common::Fixtures
