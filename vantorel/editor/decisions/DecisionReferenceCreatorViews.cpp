/*
 * Supplies the parts in which the two reference creators differ, as static functions that
 * `DecisionReferenceCreatorView` calls through its `TChoices` parameter: the keys for its choice
 * field, the "CREATE NEW" entry, the tab to open and the reaction to changed references.
 */
#include "vantorel/editor/decisions/DecisionReferenceCreatorViews.h"

#include "vantorel/editor/root/CognaraView.h"
#include "vantorel/editor/root/CognaraViewModel.h"

namespace Vantorel::Cognara::UI {

ItemChoiceKeys<ConsiderationItemViewModel> ConsiderationReferenceChoices::Keys() {
    // An item without a model gives an empty category.
    return {[](const ConsiderationItemViewModel& item) {
                return item.GetModel() ? item.GetModel()->GetCategory() : std::string();
            },
            [](const ConsiderationItemViewModel& item) {
                // Model and input may each be missing; either case ends in an empty name.
                const InputModel* input = item.GetModel() ? item.GetModel()->GetInput() : nullptr;
                return input != nullptr ? input->GetName() : std::string();
            }};
}

ConsiderationItemViewModel* ConsiderationReferenceChoices::Sentinel() {
    // A function-local static, so each call returns the same address and the entry outlives every
    // popup holding it.
    static ConsiderationItemViewModel createNew;
    return &createNew;
}

void ConsiderationReferenceChoices::SelectOwnerTab(CognaraView* root) {
    if (root != nullptr) {
        root->SelectConsiderationTab();
    }
}

void ConsiderationReferenceChoices::OnReferencesChanged(CognaraViewModel* root) {
    if (root != nullptr) {
        root->MakeDecision();
    }
}

ItemChoiceKeys<TargetFilterItemViewModel> TargetFilterReferenceChoices::Keys() {
    return {[](const TargetFilterItemViewModel& item) {
                return item.GetModel() ? item.GetModel()->GetCategory() : std::string();
            },
            {}};
}

TargetFilterItemViewModel* TargetFilterReferenceChoices::Sentinel() {
    static TargetFilterItemViewModel createNew;
    return &createNew;
}

void TargetFilterReferenceChoices::SelectOwnerTab(CognaraView* root) {
    if (root != nullptr) {
        root->SelectTargetFilterTab();
    }
}

} // namespace Vantorel::Cognara::UI
