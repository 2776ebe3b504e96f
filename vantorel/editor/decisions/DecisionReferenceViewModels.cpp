#include "vantorel/editor/decisions/DecisionReferenceViewModels.h"

#include "vantorel/editor/inputs/InputViewModels.h"
#include "vantorel/editor/normalizations/InputNormalizationViewModels.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

namespace {

// A name list holds each name once; an insert position past the names appends.
std::int32_t ClampToNames(std::int32_t index, std::size_t count) {
    return std::min(index, static_cast<std::int32_t>(count));
}

std::string PropertyText(const Common::UI::INameViewModel* owner, std::string_view property) {
    const auto* source = dynamic_cast<const Platform::Toolkit::IPropertySource*>(owner);
    const Platform::Value value = source != nullptr ? source->GetProperty(property) : Platform::Value();
    const auto* text = value.TryGet<std::string>();
    return text != nullptr && !text->empty() ? *text : std::string("None");
}

} // namespace

const std::string& Detail::ReferenceName(const Common::UI::INameViewModel* owner,
                                         const std::string* modelName) {
    static const std::string none = "None";
    if (owner != nullptr) {
        return owner->GetName();
    }
    return modelName != nullptr ? NameOrNone(*modelName) : none;
}

// ---- Considerations

ConsiderationListViewModel* ConsiderationReferences::GetOwnerList(const CognaraViewModel* root) {
    return root != nullptr ? &root->GetConsiderationListViewModel() : nullptr;
}

const std::vector<std::shared_ptr<ConsiderationModel>>&
ConsiderationReferences::GetModels(DecisionModel& decision) {
    return decision.GetConsiderations();
}

bool ConsiderationReferences::TryAdd(DecisionModel& decision, std::int32_t index,
                                     const std::shared_ptr<ConsiderationModel>& model) {
    return decision.TryAddConsideration(ClampToNames(index, decision.GetConsiderationNames().size()),
                                        model->GetName(), model);
}

bool ConsiderationReferences::TryRemove(DecisionModel& decision, const std::string& name,
                                        const ConsiderationModel* model) {
    return decision.TryRemoveConsideration(name, model);
}

bool ConsiderationReferences::Contains(DecisionModel& decision, const std::string& name) {
    return decision.HasConsideration(name);
}

bool ConsiderationReferences::TryChangeName(DecisionModel& decision, std::string_view oldName,
                                            const std::string& newName) {
    return decision.TryChangeConsiderationName(oldName, newName);
}

void ConsiderationReferences::Move(DecisionModel& decision, std::int32_t sourceIndex,
                                   std::int32_t destIndex) {
    decision.MoveConsideration(sourceIndex, destIndex);
}

// ---- Target filters

TargetFilterListViewModel* TargetFilterReferences::GetOwnerList(const CognaraViewModel* root) {
    return root != nullptr ? &root->GetTargetFilterListViewModel() : nullptr;
}

const std::vector<std::shared_ptr<TargetFilterModel>>&
TargetFilterReferences::GetModels(DecisionModel& decision) {
    return decision.GetTargetFilters();
}

bool TargetFilterReferences::TryAdd(DecisionModel& decision, std::int32_t index,
                                    const std::shared_ptr<TargetFilterModel>& model) {
    return decision.TryAddTargetFilter(ClampToNames(index, decision.GetTargetFilterNames().size()),
                                       model->GetName(), model);
}

bool TargetFilterReferences::TryRemove(DecisionModel& decision, const std::string& name,
                                       const TargetFilterModel* model) {
    return decision.TryRemoveTargetFilter(name, model);
}

bool TargetFilterReferences::Contains(DecisionModel& decision, const std::string& name) {
    return decision.HasTargetFilter(name);
}

bool TargetFilterReferences::TryChangeName(DecisionModel& decision, std::string_view oldName,
                                           const std::string& newName) {
    return decision.TryChangeTargetFilterName(oldName, newName);
}

void TargetFilterReferences::Move(DecisionModel& decision, std::int32_t sourceIndex, std::int32_t destIndex) {
    decision.MoveTargetFilter(sourceIndex, destIndex);
}

// ---- The consideration reference

std::string ConsiderationItemViewModelDecisionTab::GetInputName() const {
    return PropertyText(GetOwnerItem(), "InputName");
}

std::string ConsiderationItemViewModelDecisionTab::GetInputNormalizationName() const {
    return PropertyText(GetOwnerItem(), "InputNormalizationName");
}

const Platform::Type* ConsiderationItemViewModelDecisionTab::GetInputValueType() const {
    return GetModel() ? GetModel()->GetInputValueType() : nullptr;
}

// The link is by name, as the Consideration tab's own item keeps it.
InputNormalizationItemViewModel* ConsiderationItemViewModelDecisionTab::GetInputNormalization() const {
    const CognaraViewModel* root = GetRootViewModel();
    if (root == nullptr || !GetModel() || GetOwnerItem() == nullptr) {
        return nullptr;
    }
    return root->GetInputNormalizationListViewModel().GetItemByName(GetModel()->GetInputNormalizationName());
}

InputItemViewModel* ConsiderationItemViewModelDecisionTab::GetInput() const {
    const InputNormalizationItemViewModel* normalization = GetInputNormalization();
    const CognaraViewModel* root = GetRootViewModel();
    if (normalization == nullptr || !normalization->GetModel() || root == nullptr) {
        return nullptr;
    }
    return root->GetInputListViewModel().GetItemByName(normalization->GetModel()->GetInputName());
}

// The wrapped item notifies "InputNormalizationName" whenever its link may have changed.
void ConsiderationItemViewModelDecisionTab::OnOwnerFound(ConsiderationItemViewModel& owner) {
    ownerNormalizationChanged_ = owner.PropertyChanged().Subscribe(
        [this](Platform::Object&, const Platform::Toolkit::BindablePropertyChangedEventArgs& args) {
            if (args.propertyName == "InputNormalizationName") {
                inputNormalizationChanged_.Raise(GetInputNormalization());
            }
        });
}

void ConsiderationItemViewModelDecisionTab::OnOwnerLost() {
    ownerNormalizationChanged_.Reset();
}

} // namespace Vantorel::Cognara::UI
