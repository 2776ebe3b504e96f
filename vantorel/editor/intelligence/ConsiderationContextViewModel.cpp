/*
 * Keeps a copy of one consideration's scoring record and turns it into the values that cells and
 * fields bind to. Each ContextChanged of the followed decision row drops the copy, looks for this
 * model's runtime consideration among that row's records, then notifies "CurrentStatus" and
 * updates the view hash code. The getters read the copy while hasRecord_ is set and otherwise fall
 * back to the running consideration or to fixed defaults. Writing takes another path: a raw input
 * goes to the input item behind the consideration, not into the copy.
 */
#include "vantorel/editor/intelligence/ConsiderationContextViewModel.h"

#include "vantorel/common/curves/InfluenceCurveUtils.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/considerations/ConsiderationViewModels.h"
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"

namespace Vantorel::Cognara::UI {

void ConsiderationContextViewModel::SetConsiderationViewModel(ConsiderationItemViewModel* consideration) {
    considerationViewModel_ = consideration;
}

void ConsiderationContextViewModel::SetDecisionContextViewModel(DecisionContextViewModel* decisionContext) {
    // Setting the same row again keeps the running subscription. The copied record is not touched
    // here: it changes with the next ContextChanged or model change.
    if (decisionContext == decisionContextViewModel_.Get()) {
        return;
    }
    // The former row is dropped first, so its passes no longer reach this record. With null the
    // subscription simply stays empty.
    decisionContextChanged_.Reset();
    decisionContextViewModel_ = decisionContext;
    if (decisionContext != nullptr) {
        decisionContextChanged_ = decisionContext->ContextChanged().Subscribe(
            [this](const DecisionContext&) { OnContextChanged(); });
    }
}

const Platform::Type* ConsiderationContextViewModel::GetInputValueType() const {
    const ModelPtr& model = GetModel();
    return model ? model->GetRuntime()->GetInputValueType() : nullptr;
}

Platform::Value ConsiderationContextViewModel::GetDefaultInputValue() const {
    const Platform::Type* type = GetInputValueType();
    return type != nullptr ? type->CreateValue() : Platform::Value();
}

Platform::Value ConsiderationContextViewModel::GetRawInput() const {
    if (!hasRecord_) {
        return GetDefaultInputValue();
    }
    switch (record_.status) {
    case ConsiderationStatus::Discarded:
        // Skipped in the pass: edit mode shows what the input holds now.
        if (!IsRuntime() && GetModel()) {
            // Example: a discarded consideration whose input now holds 7 shows 7 in edit mode, but
            // the type's default value at runtime.
            return GetModel()->GetRuntime()->GetRawInput();
        }
        return GetDefaultInputValue();
    case ConsiderationStatus::Executed:
        // An executed record can still carry an empty raw input; the default gives the field a
        // value of the right type.
        return record_.rawInput ? record_.rawInput : GetDefaultInputValue();
    case ConsiderationStatus::Start:
        break;
    }
    return GetDefaultInputValue();
}

void ConsiderationContextViewModel::SetRawInput(const Platform::Value& value) {
    const ConsiderationItemViewModel* consideration = considerationViewModel_.Get();
    // The path is consideration, normalization, input. If a link is missing the value is dropped.
    // The record keeps its old raw input, so GetRawInput answers with the new one only after a
    // refresh.
    const InputNormalizationItemViewModel* normalization =
        consideration != nullptr ? consideration->GetInputNormalizationViewModel() : nullptr;
    if (InputItemViewModel* input = normalization != nullptr ? normalization->GetInputViewModel() : nullptr) {
        input->SetValueObject(value);
    }
}

float ConsiderationContextViewModel::GetNormalizedInput() const {
    return hasRecord_ ? record_.normalizedInput : 0.0f;
}

float ConsiderationContextViewModel::GetScore() const {
    if (hasRecord_) {
        return record_.finalScore;
    }
    const ModelPtr& model = GetModel();
    // Evaluated at 0 because GetNormalizedInput also reports 0 without a record, so score and
    // input agree. A curve that yields 0.2 at 0 gives a score of 0.2.
    return model ? Common::InfluenceCurveUtils::Evaluate(0.0f, model->GetRuntime()->GetResponseCurve())
                 : 0.0f;
}

Common::InfluenceCurve ConsiderationContextViewModel::GetResponseCurve() const {
    const ModelPtr& model = GetModel();
    return model ? model->GetRuntime()->GetResponseCurve() : Common::InfluenceCurve();
}

// The considerations were scored for the decision's best target, which the decision row's record names.
std::string ConsiderationContextViewModel::GetTargetName() const {
    const DecisionContextViewModel* decisionContext = decisionContextViewModel_.Get();
    return hasRecord_ && decisionContext != nullptr ? decisionContext->GetTargetName() : std::string("None");
}

ConsiderationStatus ConsiderationContextViewModel::GetCurrentStatus() const {
    return hasRecord_ ? record_.status : ConsiderationStatus::Discarded;
}

ItemPropertyTable ConsiderationContextViewModel::GetProperties() {
    using Self = ConsiderationContextViewModel;
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetRawInput, &Self::SetRawInput>("RawInput"),
        ServeProperty<&Self::GetNormalizedInput>("NormalizedInput"),
        ServeProperty<&Self::GetScore>("Score"),
        ServeProperty<&Self::GetTargetName>("TargetName"),
        ServeProperty<&Self::GetResponseCurve>("ResponseCurve"),
    };
    return properties;
}

Platform::Value ConsiderationContextViewModel::GetProperty(std::string_view name) const {
    return ReadItemProperty(*this, name, {GetProperties()});
}

bool ConsiderationContextViewModel::SetProperty(std::string_view name, const Platform::Value& value) {
    return WriteItemProperty(*this, name, value, {GetProperties()});
}

// The empty record is a record too: the name cell's status follows it.
void ConsiderationContextViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    // The copy belongs to the former model's consideration, so it must go before anyone is
    // notified.
    ClearRecord();
    Platform::Handle<ConsiderationContextViewModel> self(this);
    Notify("CurrentStatus");
    if (self) {
        UpdateViewHashCode();
    }
}

void ConsiderationContextViewModel::ClearRecord() {
    record_ = ConsiderationRecord();
    hasRecord_ = false;
}

void ConsiderationContextViewModel::OnContextChanged() {
    // Cleared before the search, so a pass without a matching record leaves the empty record and
    // not the score of an earlier pass.
    ClearRecord();
    const ModelPtr& model = GetModel();
    const DecisionContextViewModel* decisionContext = decisionContextViewModel_.Get();
    if (model && decisionContext != nullptr) {
        // Matched by the address of the running object, not by name, so a rename cannot break the
        // match.
        const Consideration* runtime = model->GetRuntime().get();
        for (const ConsiderationRecord& record : decisionContext->GetConsiderationRecords()) {
            if (record.consideration.Get() == runtime) {
                record_ = record;
                hasRecord_ = true;
                break;
            }
        }
    }
    // A handler of the status may clear the model and with it this view model's owner.
    Platform::Handle<ConsiderationContextViewModel> self(this);
    Notify("CurrentStatus");
    if (self) {
        UpdateViewHashCode();
    }
}

} // namespace Vantorel::Cognara::UI
