#pragma once

#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/decision/models/MemberModels.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/targetfilters/TargetFilterViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/toolkit/DataBinding.h"
#include "vantorel/ui/viewmodels/ViewModelRoles.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A decision refers to considerations and target filters by name; those items belong to their own
// tabs, and one may serve many decisions. The two reference lists are one list over the kind of item
// referred to: a DecisionReferences record says how a decision holds that kind and where its owning
// tab is.

namespace Vantorel::Cognara::UI {

class CognaraViewModel;
class InputItemViewModel;
class InputNormalizationItemViewModel;

/// How a decision refers to one kind of item: the root's list that owns the items, and the decision
/// model's operations on its references of that kind, which it resolves against the same container
/// the owning list edits.
template <class TItemModel, class TOwnerItem, class TOwnerList>
struct DecisionReferences {
    using ItemModel = TItemModel;
    using OwnerItem = TOwnerItem;
    using OwnerList = TOwnerList;
    using ModelPtr = std::shared_ptr<TItemModel>;

    OwnerList* (*ownerList)(const CognaraViewModel* root); // null without a root
    const std::vector<std::string>& (DecisionModel::*names)() const;
    const std::vector<ModelPtr>& (DecisionModel::*models)();
    bool (DecisionModel::*tryAdd)(std::int32_t index, const std::string& name, ModelPtr model);
    bool (DecisionModel::*tryRemove)(const std::string& name, const TItemModel* model);
    bool (DecisionModel::*contains)(std::string_view name);
    bool (DecisionModel::*tryChangeName)(std::string_view oldName, const std::string& newName);
    void (DecisionModel::*move)(std::int32_t sourceIndex, std::int32_t destIndex);
};

using ConsiderationReferences =
    DecisionReferences<ConsiderationModel, ConsiderationItemViewModel, ConsiderationListViewModel>;
using TargetFilterReferences =
    DecisionReferences<TargetFilterModel, TargetFilterItemViewModel, TargetFilterListViewModel>;

/// How a decision refers to considerations, and to target filters.
extern const ConsiderationReferences considerationReferences;
extern const TargetFilterReferences targetFilterReferences;

namespace Detail {
/// The name a reference item shows: its owning item's, else its model's, else "None".
[[nodiscard]] const std::string& ReferenceName(const Common::UI::INameViewModel* owner,
                                               const std::string* modelName);
/// Where a reference goes in a name list of `count` names: an index past them appends.
[[nodiscard]] std::int32_t ClampToNames(std::int32_t index, std::size_t count);
} // namespace Detail

/// One reference of a decision: it mirrors the owning tab's item of its model's name, found once at
/// initialisation, so that its name and details refresh with that item. Its model is the owning
/// item's very model. `References` is considerationReferences or targetFilterReferences.
template <const auto& References, class TListViewModel>
class DecisionReferenceItemViewModel
    : public BaseItemViewModel<typename std::remove_cvref_t<decltype(References)>::ItemModel, TListViewModel>,
      public virtual Common::UI::INameViewModel,
      public Platform::Toolkit::INotifyBindablePropertyChanged {
    using Kind = std::remove_cvref_t<decltype(References)>;
    using Base = BaseItemViewModel<typename Kind::ItemModel, TListViewModel>;

public:
    using OwnerItem = typename Kind::OwnerItem;
    using typename Base::ModelPtr;
    using typename Base::PropertyChangedEvent;

    /// The owning tab's item; null when none of the name was found, or once it is gone.
    [[nodiscard]] OwnerItem* GetOwnerItem() const { return owner_.Get(); }

    /// The owning item's name (also while it is being renamed, so it may already differ from the
    /// decision's name list for a moment).
    [[nodiscard]] const std::string& GetName() const override {
        const ModelPtr& model = this->GetModel();
        return Detail::ReferenceName(owner_.Get(), model ? &model->GetName() : nullptr);
    }
    /// Renames the owning item, with its own undo record.
    void SetName(const std::string& name) override {
        if (OwnerItem* owner = owner_.Get()) {
            owner->SetName(name);
        }
    }

    /// "Name", and every property of the owning item under its own name.
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override {
        if (name == "Name") {
            return Platform::Value::From(GetName());
        }
        const OwnerItem* owner = owner_.Get();
        return owner != nullptr ? owner->GetProperty(name) : Platform::Value();
    }
    bool SetProperty(std::string_view name, const Platform::Value& value) override {
        if (name == "Name" && value.template Is<std::string>()) {
            SetName(value.template Get<std::string>());
            return true;
        }
        return false;
    }
    [[nodiscard]] PropertyChangedEvent& PropertyChanged() override {
        return Common::UI::ViewModelBase::PropertyChanged();
    }

protected:
    void OnInit(const ModelPtr& model) override {
        Base::OnInit(model);
        typename Kind::OwnerList* owners = References.ownerList(this->GetRootViewModel());
        OwnerItem* owner = owners != nullptr ? owners->GetItemByName(model->GetName()) : nullptr;
        if (owner == nullptr) {
            return;
        }
        owner_ = owner;
        ownerPropertyChanged_ = owner->PropertyChanged().Subscribe(
            [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
                this->Notify(args.propertyName);
            });
        OnOwnerFound(*owner);
    }
    void OnDeinit() override {
        ownerPropertyChanged_.Reset();
        OnOwnerLost();
        owner_.Reset();
        Base::OnDeinit();
    }

    /// The kinds that follow more of the owning item subscribe here, and let go in OnOwnerLost.
    virtual void OnOwnerFound(OwnerItem& /*owner*/) {}
    virtual void OnOwnerLost() {}

private:
    Platform::Handle<OwnerItem> owner_;
    Platform::Subscription ownerPropertyChanged_;
};

/// A decision's references to one kind of item, kept in step with the owning tab: an item removed
/// there leaves the decision, one renamed there is referred to by its new name. `TItemViewModel` is
/// the reference item. The owning tab's changes are passed on (OwnerItemAdded and the like) to the
/// reference creator, which offers the owning tab's items.
template <const auto& References, class TItemViewModel>
class DecisionReferenceListViewModel
    : public NameListViewModel<DecisionModel, typename std::remove_cvref_t<decltype(References)>::ItemModel,
                               TItemViewModel> {
    using Kind = std::remove_cvref_t<decltype(References)>;
    using Base = NameListViewModel<DecisionModel, typename Kind::ItemModel, TItemViewModel>;

public:
    using ItemViewModel = TItemViewModel;
    using OwnerItem = typename Kind::OwnerItem;
    using OwnerList = typename Kind::OwnerList;
    using OwnerEvent = Platform::Event<OwnerItem*>;
    using OwnerNameEvent = Platform::Event<OwnerItem*, const std::string&, const std::string&>;
    using typename Base::ItemModelPtr;
    using typename Base::ModelPtr;

    /// The owning tab's list; null without a root.
    [[nodiscard]] OwnerList* GetOwnerListViewModel() const {
        return References.ownerList(this->GetRootViewModel());
    }

    /// The decision's references resolved to models; empty without a model.
    [[nodiscard]] const std::vector<ItemModelPtr>& GetItemModels() const override {
        static const std::vector<ItemModelPtr> none;
        const ModelPtr& decision = this->GetModel();
        return decision ? std::invoke(References.models, *decision) : none;
    }
    [[nodiscard]] bool Contains(const std::string& name) const override {
        const ModelPtr& decision = this->GetModel();
        return decision && std::invoke(References.contains, *decision, name);
    }

    /// Raised after an item joined the owning tab; the decision does not change.
    [[nodiscard]] OwnerEvent& OwnerItemAdded() { return ownerItemAdded_; }
    /// Raised after an item left the owning tab, once this decision's reference to it (if any) is gone.
    [[nodiscard]] OwnerEvent& OwnerItemRemoved() { return ownerItemRemoved_; }
    /// Raised after an item of the owning tab took a new name, once the decision refers to it by it.
    [[nodiscard]] OwnerNameEvent& OwnerItemNameChanged() { return ownerItemNameChanged_; }

protected:
    bool TryAddModelWithoutRecord(const ItemModelPtr& model, std::int32_t index) override {
        const ModelPtr& decision = this->GetModel();
        if (!decision || !model) {
            return false;
        }
        const std::size_t count = std::invoke(References.names, *decision).size();
        return std::invoke(References.tryAdd, *decision, Detail::ClampToNames(index, count), model->GetName(),
                           model);
    }
    bool TryRemoveModelWithoutRecord(const ItemModelPtr& model) override {
        return model && TryRemoveModelWithoutRecord(model->GetName(), model);
    }
    bool TryRemoveModelWithoutRecord(const std::string& name, const ItemModelPtr& model) override {
        const ModelPtr& decision = this->GetModel();
        return decision && std::invoke(References.tryRemove, *decision, name, model.get());
    }
    /// Recorded, so that the stored document keeps the new order.
    void OnItemIndexChanged(std::int32_t sourceIndex, std::int32_t destIndex) override {
        const ModelPtr decision = this->GetModel();
        if (!decision) {
            return;
        }
        RecordMove<typename Kind::ItemModel>(
            *this, [&] { std::invoke(References.move, *decision, sourceIndex, destIndex); });
    }

    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override {
        Base::OnRegisterRootViewModelEvents(root);
        OwnerList* owners = References.ownerList(root);
        if (owners == nullptr) {
            return;
        }
        ownerAdded_ = owners->ItemAdded().Subscribe([this](OwnerItem* item) { ownerItemAdded_.Raise(item); });
        ownerRemoved_ =
            owners->ItemRemoved().Subscribe([this](OwnerItem* item) { HandleOwnerRemoved(item); });
        ownerNameChanged_ = owners->ItemNameChanged().Subscribe(
            [this](OwnerItem* item, const std::string& oldName, const std::string& newName) {
                HandleOwnerRenamed(item, oldName, newName);
            });
    }
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override {
        ownerAdded_.Reset();
        ownerRemoved_.Reset();
        ownerNameChanged_.Reset();
        Base::OnUnregisterRootViewModelEvents(root);
    }

private:
    // The reference goes under its own undo record; the event follows whether or not there was one.
    void HandleOwnerRemoved(OwnerItem* item) {
        if (item == nullptr) {
            return;
        }
        Platform::Handle<DecisionReferenceListViewModel> self(this);
        const std::string name = item->GetName();
        Base::TryRemoveItem(this->GetItemByName(name));
        if (self) {
            ownerItemRemoved_.Raise(item);
        }
    }
    // The name list takes the new name under a record of its own, so the stored document follows.
    void HandleOwnerRenamed(OwnerItem* item, const std::string& oldName, const std::string& newName) {
        if (const ModelPtr decision = this->GetModel();
            decision && std::invoke(References.contains, *decision, oldName)) {
            this->Record("Rename Item: " +
                             Common::UI::Detail::ItemTypeName(Platform::TypeOf<typename Kind::ItemModel>()),
                         [&] { std::invoke(References.tryChangeName, *decision, oldName, newName); });
        }
        ownerItemNameChanged_.Raise(item, oldName, newName);
    }

    OwnerEvent ownerItemAdded_;
    OwnerEvent ownerItemRemoved_;
    OwnerNameEvent ownerItemNameChanged_;
    Platform::Subscription ownerAdded_;
    Platform::Subscription ownerRemoved_;
    Platform::Subscription ownerNameChanged_;
};

class ConsiderationListViewModelDecisionTab;
class TargetFilterListViewModelDecisionTab;

/// A decision's reference to a consideration of the Consideration tab.
class ConsiderationItemViewModelDecisionTab final
    : public DecisionReferenceItemViewModel<considerationReferences, ConsiderationListViewModelDecisionTab> {
public:
    /// The wrapped item of the Consideration tab, or null.
    [[nodiscard]] ConsiderationItemViewModel* GetConsiderationViewModel() const { return GetOwnerItem(); }
    /// The wrapped item's values; "None" without one.
    [[nodiscard]] std::string GetInputName() const;
    [[nodiscard]] std::string GetInputNormalizationName() const;
    /// The value type the linked normalization expects; null without a model or link.
    [[nodiscard]] const Platform::Type* GetInputValueType() const;
    /// The wrapped item's linked normalization, and that normalization's input; null when none.
    [[nodiscard]] InputNormalizationItemViewModel* GetInputNormalization() const;
    [[nodiscard]] InputItemViewModel* GetInput() const;

    /// The wrapped item's InputNormalizationChanged, passed on with the new normalization.
    [[nodiscard]] Platform::Event<InputNormalizationItemViewModel*>& InputNormalizationChanged() {
        return inputNormalizationChanged_;
    }

protected:
    void OnOwnerFound(ConsiderationItemViewModel& owner) override;
    void OnOwnerLost() override;

private:
    Platform::Event<InputNormalizationItemViewModel*> inputNormalizationChanged_;
    Platform::Subscription ownerNormalizationChanged_;
};

/// A decision's references to considerations, in scoring order.
class ConsiderationListViewModelDecisionTab final
    : public DecisionReferenceListViewModel<considerationReferences, ConsiderationItemViewModelDecisionTab> {
public:
    [[nodiscard]] ConsiderationListViewModel* GetConsiderationListViewModel() const {
        return GetOwnerListViewModel();
    }
    [[nodiscard]] OwnerEvent& ConsiderationAdded() { return OwnerItemAdded(); }
    [[nodiscard]] OwnerEvent& ConsiderationRemoved() { return OwnerItemRemoved(); }
    [[nodiscard]] OwnerNameEvent& ConsiderationNameChanged() { return OwnerItemNameChanged(); }
};

/// A decision's reference to a target filter of the Target Filter tab.
class TargetFilterItemViewModelDecisionTab final
    : public DecisionReferenceItemViewModel<targetFilterReferences, TargetFilterListViewModelDecisionTab> {
public:
    /// The wrapped item of the Target Filter tab, or null.
    [[nodiscard]] TargetFilterItemViewModel* GetTargetFilterViewModel() const { return GetOwnerItem(); }
};

/// A decision's references to target filters, in filtering order.
class TargetFilterListViewModelDecisionTab final
    : public DecisionReferenceListViewModel<targetFilterReferences, TargetFilterItemViewModelDecisionTab> {
public:
    [[nodiscard]] TargetFilterListViewModel* GetTargetFilterListViewModel() const {
        return GetOwnerListViewModel();
    }
    [[nodiscard]] OwnerEvent& TargetFilterAdded() { return OwnerItemAdded(); }
    [[nodiscard]] OwnerEvent& TargetFilterRemoved() { return OwnerItemRemoved(); }
    [[nodiscard]] OwnerNameEvent& TargetFilterNameChanged() { return OwnerItemNameChanged(); }
};

} // namespace Vantorel::Cognara::UI
