#pragma once

#include "vantorel/common/curves/InfluenceCurve.h"
#include "vantorel/decision/decisions/Decision.h"
#include "vantorel/decision/decisions/DecisionContext.h"
#include "vantorel/decision/models/ConsiderationModel.h"
#include "vantorel/editor/common/ItemProperties.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/editor/status/StatusRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/reflection/Value.h"
#include "vantorel/platform/toolkit/DataBinding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantorel::Cognara::UI {

class ConsiderationItemViewModel;
class DecisionContextViewModel;

/// One consideration of a decision as one decision maker scored it in the last pass: a copy of its
/// record among the decision's consideration records, taken after every pass. The empty record after
/// every model change, and whenever the last pass left no record of this consideration (it was not
/// scored for this maker, or the decision was not).
///
/// Bindable: "RawInput" (two-way: writing it sets the value of the input behind the consideration),
/// "NormalizedInput", "Score", "TargetName", "ResponseCurve". Cells follow it through its view hash
/// code; "CurrentStatus" is notified after every refresh of the record.
class ConsiderationContextViewModel final : public CognaraViewModelMember<ConsiderationModel>,
                                            public IScoreViewModel,
                                            public ITargetViewModel,
                                            public Platform::Toolkit::IDataSourceViewHashProvider {
public:
    /// The Consideration tab's item of the same consideration; it leads to the input item that
    /// RawInput writes. Not owned.
    void SetConsiderationViewModel(ConsiderationItemViewModel* consideration);
    [[nodiscard]] ConsiderationItemViewModel* GetConsiderationViewModel() const {
        return considerationViewModel_.Get();
    }
    /// Follows the decision row's pass result from now on; none stops following.
    void SetDecisionContextViewModel(DecisionContextViewModel* decisionContext);
    [[nodiscard]] DecisionContextViewModel* GetDecisionContextViewModel() const {
        return decisionContextViewModel_.Get();
    }

    /// False for the empty record.
    [[nodiscard]] bool HasRecord() const { return hasRecord_; }
    [[nodiscard]] const ConsiderationRecord& GetRecord() const { return record_; }

    /// The value type of the input behind the consideration's normalization; null without one.
    [[nodiscard]] const Platform::Type* GetInputValueType() const;
    /// The default value of that type; empty without one.
    [[nodiscard]] Platform::Value GetDefaultInputValue() const;
    /// The raw input the record was scored with. The default value for the empty record and for a
    /// consideration that was not scored; for a discarded one, in edit mode, the input's current value.
    [[nodiscard]] Platform::Value GetRawInput() const;
    /// Sets the value of the input behind the consideration's normalization, which in edit mode ends in
    /// a decision pass; nothing without that input.
    void SetRawInput(const Platform::Value& value);
    /// 0 for the empty record.
    [[nodiscard]] float GetNormalizedInput() const;
    /// The compensated score. For the empty record, the response curve at input 0.
    [[nodiscard]] float GetScore() const override;
    /// The running consideration's curve, read on demand; the default curve without a model.
    [[nodiscard]] Common::InfluenceCurve GetResponseCurve() const;
    /// The target the decision was scored for; "None" for the empty record, without a target, or for a
    /// target without a name or gone.
    [[nodiscard]] std::string GetTargetName() const override;
    /// Discarded for the empty record.
    [[nodiscard]] ConsiderationStatus GetCurrentStatus() const;

    [[nodiscard]] std::int64_t GetViewHashCode() const override { return ViewModelBase::GetViewHashCode(); }
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;
    bool SetProperty(std::string_view name, const Platform::Value& value) override;

protected:
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    /// The bindable properties above; only "RawInput" is written.
    [[nodiscard]] static ItemPropertyTable GetProperties();
    /// After every pass: this consideration's record among the decision row's records.
    void OnContextChanged();
    void ClearRecord();

    Platform::Handle<ConsiderationItemViewModel> considerationViewModel_;
    Platform::Handle<DecisionContextViewModel> decisionContextViewModel_;
    ConsiderationRecord record_;
    bool hasRecord_ = false;
    Platform::Subscription decisionContextChanged_;
};

} // namespace Vantorel::Cognara::UI
