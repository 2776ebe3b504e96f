#pragma once

#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/EditorResourcePaths.h"
#include "vantorel/editor/common/ItemChoiceField.h"
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"

#include <memory>
#include <string>

namespace Vantorel::Cognara::UI {

/// What the consideration reference creator adds to the common one.
struct ConsiderationReferenceChoices {
    /// A consideration with a category sorts and shows by it; one without, by the name of the input
    /// behind its normalization.
    [[nodiscard]] static ItemChoiceKeys<ConsiderationItemViewModel> Keys();
    /// The one "CREATE NEW" entry of every consideration creator; never in a list.
    [[nodiscard]] static ConsiderationItemViewModel* Sentinel();
    static void SelectOwnerTab(CognaraView* root);
    /// Adding or removing a consideration changes the decision's scores: the intelligence decides.
    static void OnReferencesChanged(CognaraViewModel* root);
};

/// What the target-filter reference creator adds to the common one.
struct TargetFilterReferenceChoices {
    /// By category only.
    [[nodiscard]] static ItemChoiceKeys<TargetFilterItemViewModel> Keys();
    [[nodiscard]] static TargetFilterItemViewModel* Sentinel();
    static void SelectOwnerTab(CognaraView* root);
    static void OnReferencesChanged(CognaraViewModel* /*root*/) {}
};

/// The bar below a decision's reference list: a popup of every item of the owning tab, "Add", which
/// adds a reference to the chosen item, and "CREATE NEW", which opens the owning tab. The popup is
/// filled from the owning tab at every binding and follows that tab's additions, removals and renames
/// in between: an item removed there leaves the popup at once.
template <class TListViewModel, class TChoices>
class DecisionReferenceCreatorView
    : public ItemCreatorView<TListViewModel, typename TListViewModel::ItemViewModel> {
    using Base = ItemCreatorView<TListViewModel, typename TListViewModel::ItemViewModel>;

public:
    using OwnerItem = typename TListViewModel::OwnerItem;
    using ChoiceField = ItemChoiceField<OwnerItem>;

    DecisionReferenceCreatorView()
        : Base(std::string(LoomworkResourcePaths::ItemReferenceCreatorView)) {
        this->createButtonText_ = "Add";
    }

    /// Null before the template loaded.
    [[nodiscard]] ChoiceField* GetChoiceField() const { return field_.Get(); }

    /// False on a live agent, for no name, without a list, and for a name the decision refers to.
    [[nodiscard]] bool ValidateName(const std::string& name) const {
        const TListViewModel* list = this->GetViewModel();
        return !this->IsRuntime() && !name.empty() && list != nullptr && !list->Contains(name);
    }

protected:
    void OnLoadVisualAssetSuccess() override {
        Base::OnLoadVisualAssetSuccess();
        auto field = std::make_unique<ChoiceField>("Name", TChoices::Keys(), TChoices::Sentinel());
        createNewChosen_ = field->CreateNewChosen().Subscribe([this] {
            TChoices::SelectOwnerTab(this->GetRootView());
            ValidateCreateButtonByName();
        });
        choiceChanged_ = field->ChoiceChanged().Subscribe(
            [this](OwnerItem* /*previous*/, OwnerItem* /*chosen*/) { ValidateCreateButtonByName(); });
        Platform::Toolkit::Element* container = this->Query("ItemPopupFieldContainer");
        field_ = container != nullptr ? &container->Add(std::move(field)) : &this->Add(std::move(field));
    }

    /// The choices come afresh from the owning tab, with nothing chosen.
    void OnRefreshView(TListViewModel* list) override {
        Base::OnRefreshView(list);
        ChoiceField* field = field_.Get();
        const auto* owners = list->GetOwnerListViewModel();
        if (field == nullptr || owners == nullptr) {
            return;
        }
        field->SetChosenWithoutNotify(nullptr);
        field->Refill(owners->GetItems(), false);
    }

    void OnRegisterViewModelEvents(TListViewModel* list) override {
        Base::OnRegisterViewModelEvents(list);
        referenceAdded_ = list->ItemAdded().Subscribe([this](auto*) { OnReferencesChanged(); });
        referenceRemoved_ = list->ItemRemoved().Subscribe([this](auto*) { OnReferencesChanged(); });
        ownerAdded_ = list->OwnerItemAdded().Subscribe([this](OwnerItem* item) {
            if (ChoiceField* field = field_.Get()) {
                field->InsertBeforeSentinel(item);
            }
        });
        ownerRemoved_ = list->OwnerItemRemoved().Subscribe([this](OwnerItem* item) { OnOwnerRemoved(item); });
        ownerNameChanged_ = list->OwnerItemNameChanged().Subscribe(
            [this](OwnerItem* item, const std::string& /*oldName*/, const std::string& /*newName*/) {
                ChoiceField* field = field_.Get();
                if (field != nullptr && field->GetChosen() == item) {
                    field->ShowAgain();
                }
            });
    }
    void OnUnregisterViewModelEvents(TListViewModel* list) override {
        referenceAdded_.Reset();
        referenceRemoved_.Reset();
        ownerAdded_.Reset();
        ownerRemoved_.Reset();
        ownerNameChanged_.Reset();
        Base::OnUnregisterViewModelEvents(list);
    }

    /// "Add": a reference to the chosen item; nothing without a choice.
    void CreateNewItem() override {
        const ChoiceField* field = field_.Get();
        OwnerItem* chosen = field != nullptr ? field->GetChosen() : nullptr;
        TListViewModel* list = this->GetViewModel();
        if (chosen != nullptr && list != nullptr) {
            typename TListViewModel::ItemViewModel* added = nullptr;
            list->TryCreateItem(chosen->GetModel(), added);
        }
    }

    void ValidateCreateButtonByName() {
        const ChoiceField* field = field_.Get();
        const OwnerItem* chosen = field != nullptr ? field->GetChosen() : nullptr;
        this->SetCreateButtonEnabled(chosen != nullptr && ValidateName(chosen->GetName()));
    }

private:
    void OnReferencesChanged() {
        ValidateCreateButtonByName();
        TChoices::OnReferencesChanged(
            this->GetViewModel() != nullptr ? this->GetViewModel()->GetRootViewModel() : nullptr);
    }
    // The item is on its way out of its list: it leaves the popup now, and the choice when it was it.
    void OnOwnerRemoved(OwnerItem* item) {
        ChoiceField* field = field_.Get();
        if (field == nullptr) {
            return;
        }
        const bool chosen = field->GetChosen() == item;
        field->RemoveChoice(item);
        if (chosen) {
            field->SetChosen(nullptr);
        }
        ValidateCreateButtonByName();
    }

    Platform::Handle<ChoiceField> field_;
    Platform::Subscription createNewChosen_;
    Platform::Subscription choiceChanged_;
    Platform::Subscription referenceAdded_;
    Platform::Subscription referenceRemoved_;
    Platform::Subscription ownerAdded_;
    Platform::Subscription ownerRemoved_;
    Platform::Subscription ownerNameChanged_;
};

/// Adds references to considerations of the Consideration tab to a decision.
class ConsiderationItemCreatorViewDecisionTab final
    : public DecisionReferenceCreatorView<ConsiderationListViewModelDecisionTab,
                                          ConsiderationReferenceChoices> {};

/// Adds references to target filters of the Target Filter tab to a decision.
class TargetFilterItemCreatorViewDecisionTab final
    : public DecisionReferenceCreatorView<TargetFilterListViewModelDecisionTab,
                                          TargetFilterReferenceChoices> {};

} // namespace Vantorel::Cognara::UI
