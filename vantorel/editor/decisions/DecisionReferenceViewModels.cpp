/*
 * Lets shared reference code serve considerations and target filters alike through two tables of
 * functions, each naming where the owning list is found and which `DecisionModel` members read and
 * edit the references. The rest is the consideration reference, which answers questions about its
 * input and normalization by asking the owner item and falls back to "None" or null without one.
 */
#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"

#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"

#include <algorithm>

namespace Vantorel::Cognara::UI {

const std::string& Detail::ReferenceName(const Common::UI::INameViewModel* owner,
                                         const std::string* modelName) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none = "None";
    // The owner's current name wins; the name stored in the model is used only when no owner is
    // known.
    if (owner != nullptr) {
        return owner->GetName();
    }
    return modelName != nullptr ? NameOrNone(*modelName) : none;
}

// A name list holds each name once.
std::int32_t Detail::ClampToNames(std::int32_t index, std::size_t count) {
    // The count itself is allowed, which is the position after the last name: with 3 names, index
    // 5 becomes 3 and index 2 stays 2. Only the upper end is limited, so -1 stays -1.
    return std::min(index, static_cast<std::int32_t>(count));
}

namespace {

ConsiderationListViewModel* ConsiderationsOf(const CognaraViewModel* root) {
    return root != nullptr ? &root->GetConsiderationListViewModel() : nullptr;
}

TargetFilterListViewModel* TargetFiltersOf(const CognaraViewModel* root) {
    return root != nullptr ? &root->GetTargetFilterListViewModel() : nullptr;
}

} // namespace

// The entries are matched by position, so their order must follow the members of
// `ConsiderationReferences`.
const ConsiderationReferences considerationReferences{
    &ConsiderationsOf,
    &DecisionModel::GetConsiderationNames,
    &DecisionModel::GetConsiderations,
    &DecisionModel::TryAddConsideration,
    &DecisionModel::TryRemoveConsideration,
    &DecisionModel::HasConsideration,
    &DecisionModel::TryChangeConsiderationName,
    &DecisionModel::MoveConsideration,
};

// Same order as the table above, with each entry taken from the target filter side; mixing the two
// would edit the wrong references.
const TargetFilterReferences targetFilterReferences{
    &TargetFiltersOf,
    &DecisionModel::GetTargetFilterNames,
    &DecisionModel::GetTargetFilters,
    &DecisionModel::TryAddTargetFilter,
    &DecisionModel::TryRemoveTargetFilter,
    &DecisionModel::HasTargetFilter,
    &DecisionModel::TryChangeTargetFilterName,
    &DecisionModel::MoveTargetFilter,
};

// ---- The consideration reference

std::string ConsiderationItemViewModelDecisionTab::GetInputName() const {
    const ConsiderationItemViewModel* owner = GetOwnerItem();
    return owner != nullptr ? owner->GetInputName() : std::string("None");
}

std::string ConsiderationItemViewModelDecisionTab::GetInputNormalizationName() const {
    const ConsiderationItemViewModel* owner = GetOwnerItem();
    return owner != nullptr ? owner->GetInputNormalizationName() : std::string("None");
}

const Platform::Type* ConsiderationItemViewModelDecisionTab::GetInputValueType() const {
    const ConsiderationItemViewModel* owner = GetOwnerItem();
    return owner != nullptr ? owner->GetInputValueType() : nullptr;
}

InputNormalizationItemViewModel* ConsiderationItemViewModelDecisionTab::GetInputNormalization() const {
    const ConsiderationItemViewModel* owner = GetOwnerItem();
    return owner != nullptr ? owner->GetInputNormalizationViewModel() : nullptr;
}

InputItemViewModel* ConsiderationItemViewModelDecisionTab::GetInput() const {
    const ConsiderationItemViewModel* owner = GetOwnerItem();
    return owner != nullptr ? owner->GetInputViewModel() : nullptr;
}

void ConsiderationItemViewModelDecisionTab::OnOwnerFound(ConsiderationItemViewModel& owner) {
    // Passes the owner's event on as this reference's own, so listeners can stay subscribed here
    // while the owner comes and goes.
    ownerNormalizationChanged_ =
        owner.InputNormalizationChanged().Subscribe([this](InputNormalizationItemViewModel* normalization) {
            inputNormalizationChanged_.Raise(normalization);
        });
}

void ConsiderationItemViewModelDecisionTab::OnOwnerLost() {
    // Ends the forwarding, whose handler captures this reference; `OnOwnerFound` starts it again
    // with the next owner.
    ownerNormalizationChanged_.Reset();
}

} // namespace Vantorel::Cognara::UI
