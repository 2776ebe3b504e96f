#pragma once

#include "vantorel/common/models/ModelRoles.h"
#include "vantorel/common/persistence/IDataAsset.h"
#include "vantorel/common/ui/ViewModelRoles.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/ui/viewmodels/ViewModel.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

namespace Vantorel::Common::UI {

/// The view model at the root of a tree: it wraps the root model of a data asset and is the tree's
/// one way to the asset's undo record and flags. The asset is not owned; one that is gone reads as
/// none, and it must be an Object (every DataAsset is) to be kept at all.
template <class TModel, class TAsset>
class RootViewModel : public ViewModel<TModel>, public virtual IRootViewModelOf<TAsset> {
public:
    using ViewModel<TModel>::Init;

    /// Once per root view model: keeps the asset, then initialises with its model (which the asset
    /// makes empty when it holds none). Nothing for null.
    void Init(TAsset* asset) final {
        static_assert(std::derived_from<TModel, IRootModel>, "a root view model wraps a root model");
        if (asset == nullptr) {
            return;
        }
        asset_ = asset;
        Init(asset->GetModel());
    }

    /// The asset, or null before Init and once it is gone.
    [[nodiscard]] TAsset* GetAsset() const { return asset_.Get(); }

    [[nodiscard]] bool IsRuntimeEditorOpening() const final {
        const TAsset* asset = asset_.Get();
        return asset != nullptr && asset->IsRuntimeEditorOpening();
    }
    [[nodiscard]] std::int32_t GetEditorOpeningCount() const final {
        const TAsset* asset = asset_.Get();
        return asset != nullptr ? asset->GetEditorOpeningCount() : 0;
    }
    /// The root model's version; 0 without a model.
    [[nodiscard]] std::int32_t GetDataVersion() const final {
        const auto& model = this->GetModel();
        return model ? model->GetDataVersion() : 0;
    }
    [[nodiscard]] bool IsEditorOpening() const final {
        const TAsset* asset = asset_.Get();
        return asset != nullptr && asset->IsEditorOpening();
    }
    /// The asset is a running copy made for an agent.
    [[nodiscard]] bool IsRuntime() const final {
        const TAsset* asset = asset_.Get();
        return asset != nullptr && asset->IsRuntime();
    }
    /// The asset's Record: `action` runs once before this returns. Without an asset it does not run.
    void Record(const std::string& name, const std::function<void()>& action, bool save = false) final {
        if (TAsset* asset = asset_.Get()) {
            asset->Record(name, action, save);
        }
    }

protected:
    RootViewModel() = default;

private:
    Platform::Handle<TAsset> asset_;
};

} // namespace Vantorel::Common::UI
