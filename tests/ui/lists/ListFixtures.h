#pragma once

#include "ui/viewmodels/ViewModelFixtures.h"

#include "vantorel/common/containers/ContainerItem.h"
#include "vantorel/common/containers/ItemContainerModel.h"
#include "vantorel/common/models/Model.h"
#include "vantorel/platform/reflection/TypeRegistry.h"
#include "vantorel/ui/lists/BaseItemViewModel.h"
#include "vantorel/ui/lists/ContainerViewModel.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Vantorel::Common::UI::Fixtures {

/// Everything the list fixtures do, in order, as "who.what".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class PartModels;

/// A named item model with an identifier.
class PartModel : public ContainerItemBase<PartModels, ModelWithId> {};
/// A model type derived from the item model type.
class BoltModel : public PartModel {};

/// A container model of parts. Names listed in `refusedNames` are refused on insert.
class PartModels : public ItemContainerModel<PartModel> {
public:
    std::vector<std::string> refusedNames;

    using ItemContainerModel<PartModel>::TryAddItem;
    bool TryAddItem(std::int32_t index, const std::string& name, ItemPtr item) override {
        if (std::find(refusedNames.begin(), refusedNames.end(), name) != refusedNames.end()) {
            return false;
        }
        return ItemContainerModel<PartModel>::TryAddItem(index, name, std::move(item));
    }
};

class PartListViewModel;

class PartItemViewModel final : public BaseItemViewModel<PartModel, PartListViewModel, TestRootViewModel>,
                                public virtual INameViewModel {
public:
    [[nodiscard]] const std::string& GetName() const override {
        static const std::string none;
        return GetModel() ? GetModel()->GetName() : none;
    }
    void SetName(const std::string& name) override {
        if (GetModel()) {
            GetModel()->SetName(name);
        }
    }

private:
    void Write(const std::string& what) {
        Journal().push_back((GetModel() ? GetName() : "new") + "." + what);
    }
    void OnItemAdded() override { Write("OnItemAdded"); }
    void OnItemRemoved() override { Write("OnItemRemoved"); }
    void OnDeinit() override { Write(GetRootViewModel() == nullptr ? "OnDeinit(no root)" : "OnDeinit"); }
    void OnRootViewModelChanged(TestRootViewModel* /*root*/) override { Write("OnRootViewModelChanged"); }
};

/// A container list of parts that writes its hooks into the journal and opens its protected steps to
/// tests.
class PartListViewModel
    : public ContainerViewModel<PartModels, PartModel, PartItemViewModel, TestRootViewModel> {
public:
    using ContainerViewModel::HandleItemIndexChanged;
    using ContainerViewModel::TryCreateItemWithoutModel;
    using ContainerViewModel::TryRemoveItemWithoutModel;

private:
    void OnItemAdded(PartItemViewModel* item) override {
        Journal().push_back("list.OnItemAdded " + item->GetName());
    }
    void OnItemRemoved(PartItemViewModel* item) override {
        Journal().push_back(item->IsInitialized() ? "list.OnItemRemoved"
                                                  : "list.OnItemRemoved(deinitialised)");
    }
    void OnRootViewModelChanged(TestRootViewModel* /*root*/) override {
        Journal().emplace_back("list.OnRootViewModelChanged");
    }
};

inline std::shared_ptr<PartModel> NewPart(const std::string& name, const std::string& id) {
    auto part = std::make_shared<PartModel>();
    part->SetName(name);
    part->SetId(id);
    return part;
}

/// A container holding one part per name, with the identifier given for it ("id" + name if none).
inline std::shared_ptr<PartModels> NewParts(const std::vector<std::string>& names,
                                            const std::vector<std::string>& ids = {}) {
    auto parts = std::make_shared<PartModels>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        parts->TryAddItem(names[i], NewPart(names[i], i < ids.size() ? ids[i] : "id" + names[i]));
    }
    return parts;
}

/// The names of the container's entries, or of the list's items, joined by blanks.
inline std::string NamesOf(const PartModels& parts) {
    std::string names;
    for (const auto& part : parts.GetItems()) {
        names += (names.empty() ? "" : " ") + part->GetName();
    }
    return names;
}
template <class TList>
std::string NamesOf(const TList& list) {
    std::string names;
    for (const auto& item : list.GetItems()) {
        names += (names.empty() ? "" : " ") + item->GetName();
    }
    return names;
}

inline void RegisterListFixtureTypes() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterViewModelFixtureTypes();
        auto& types = Platform::TypeRegistry::Instance();
        types.Class<PartModel, ModelWithId>("Tests.PartModel");
        types.Class<BoltModel, PartModel>("Tests.BoltModel");
    }
}

/// A root view model over a recording asset, and a part list with it as root over the parts A B C.
class ListViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterListFixtureTypes();
        root_.Init(&asset_);
        asset_.records.clear();
        list_.SetRootViewModel(&root_);
        list_.Init(parts_);
        Journal().clear();
    }

    [[nodiscard]] PartItemViewModel* Item(std::size_t index) const {
        return list_.GetItems().at(index).get();
    }

    RecordingAsset asset_;
    TestRootViewModel root_;
    std::shared_ptr<PartModels> parts_ = NewParts({"A", "B", "C"});
    PartListViewModel list_;
};

} // namespace Vantorel::Common::UI::Fixtures
