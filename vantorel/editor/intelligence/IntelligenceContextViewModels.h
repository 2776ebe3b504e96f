#pragma once

#include "vantorel/decision/decisions/Cognara.h"
#include "vantorel/decision/decisions/DecisionContext.h"
#include "vantorel/decision/decisions/DecisionMaker.h"
#include "vantorel/decision/models/DecisionMakerModel.h"
#include "vantorel/decision/models/DecisionModel.h"
#include "vantorel/editor/root/CognaraViewModel.h"
#include "vantorel/editor/status/StatusRoles.h"
#include "vantorel/platform/core/Event.h"
#include "vantorel/platform/toolkit/DataBinding.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The results of the last decision pass as the Intelligence tab shows them, one level per class: the
// root's context feeds every decision maker's, each decision maker's feeds its decisions', and each
// decision's feeds its considerations'. Each level takes its record from the running intelligence's
// pass records, which the engine keeps while an editor is open, then raises ContextChanged for the
// level below and bumps its view hash code for the cells bound to it.

namespace Vantorel::Cognara::UI {

/// One decision maker's result in the last pass: its best decision, that decision's final score and
/// whether it won the pass. The empty record after every model change, until the next pass.
class DecisionMakerContextViewModel final : public CognaraViewModelMember<DecisionMakerModel>,
                                            public IScoreViewModel,
                                            public Platform::Toolkit::IDataSourceViewHashProvider {
public:
    [[nodiscard]] DecisionMakerContext GetContext() const { return context_; }
    [[nodiscard]] Platform::Event<const DecisionMakerContext&>& ContextChanged() { return contextChanged_; }

    /// The best decision's final score; 0 for the empty record.
    [[nodiscard]] float GetScore() const override;
    /// Empty without a best decision.
    [[nodiscard]] const std::string& GetBestDecisionName() const { return context_.GetBestDecisionName(); }

    [[nodiscard]] std::int64_t GetViewHashCode() const override { return ViewModelBase::GetViewHashCode(); }
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;

protected:
    void OnRegisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnUnregisterRootViewModelEvents(CognaraViewModel* root) override;
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    /// After every pass: this maker's pass record.
    void OnContextChanged(const CognaraContext& cognaraContext);

    DecisionMakerContext context_;
    Platform::Event<const DecisionMakerContext&> contextChanged_;
    Platform::Subscription rootContextChanged_;
    Platform::Subscription decisionRenamed_;
};

/// One decision's result in the last pass of one decision maker (a decision may serve several, and
/// each row shows its own maker's record): its best target, final score and considerations.
class DecisionContextViewModel final : public CognaraViewModelMember<DecisionModel>,
                                       public IScoreViewModel,
                                       public ITargetViewModel,
                                       public Platform::Toolkit::IDataSourceViewHashProvider {
public:
    /// Follows the maker's context from now on; none stops following.
    void SetDecisionMakerContextViewModel(DecisionMakerContextViewModel* makerContext);
    [[nodiscard]] DecisionMakerContextViewModel* GetDecisionMakerContextViewModel() const {
        return decisionMakerContextViewModel_.Get();
    }

    /// The running decision's context names this row's decision maker and this decision: the decision
    /// runs as that maker's state. Never in edit mode, where nothing is entered.
    [[nodiscard]] bool IsMatchContext() const;

    [[nodiscard]] DecisionContext GetContext() const { return record_.context; }
    /// The decision's considerations as this row's maker scored them for its best target, in scoring
    /// order; empty for the empty record.
    [[nodiscard]] std::span<const ConsiderationRecord> GetConsiderationRecords() const {
        return record_.considerations;
    }
    /// Raised after every refresh of the record, once it is in place.
    [[nodiscard]] Platform::Event<const DecisionContext&>& ContextChanged() { return contextChanged_; }
    /// The final score; 0 for the empty record.
    [[nodiscard]] float GetScore() const override;
    /// "None" without a target or a name.
    [[nodiscard]] std::string GetTargetName() const override;

    [[nodiscard]] std::int64_t GetViewHashCode() const override { return ViewModelBase::GetViewHashCode(); }
    [[nodiscard]] Platform::Value GetProperty(std::string_view name) const override;

protected:
    void OnModelChanged(const ModelPtr& newModel) override;

private:
    /// After the maker's record changed: this decision's pass record, when the maker made it.
    void OnContextChanged(const DecisionMakerContext& makerContext);
    void ClearRecord();

    Platform::Handle<DecisionMakerContextViewModel> decisionMakerContextViewModel_;
    DecisionPassRecord record_;
    Platform::Event<const DecisionContext&> contextChanged_;
    Platform::Subscription makerContextChanged_;
};

} // namespace Vantorel::Cognara::UI
