/*
 * Moves a pass result down in two steps. The root's event makes a maker view model re-read its own
 * pass record and raise its event, and that event's payload tells each attached decision view
 * model which maker to search for its record. Both levels store the record first, raise second and
 * bump the view hash last, so handlers already see the new values through the getters. A model
 * change empties the record and bumps the hash without raising ContextChanged.
 */
#include "vantorel/editor/intelligence/IntelligenceContextViewModels.h"

#include "vantorel/common/world/EntityBase.h"
#include "vantorel/editor/common/EditorGenerics.h"
#include "vantorel/editor/common/ItemProperties.h"
#include "vantorel/editor/decisions/DecisionViewModels.h"

namespace Vantorel::Cognara::UI {

float DecisionMakerContextViewModel::GetScore() const {
    return context_.IsNull() ? 0.0f : context_.score;
}

Platform::Value DecisionMakerContextViewModel::GetProperty(std::string_view name) const {
    using Self = DecisionMakerContextViewModel;
    // Maps bound names to getters, so a cell bound to "Score" gets GetScore's result, including
    // its 0 for the empty record.
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetScore>("Score"),
        ServeProperty<&Self::GetBestDecisionName>("BestDecisionName"),
    };
    return ReadItemProperty(*this, name, {properties});
}

void DecisionMakerContextViewModel::OnRegisterRootViewModelEvents(CognaraViewModel* root) {
    rootContextChanged_ = root->GetContextViewModel().ContextChanged().Subscribe(
        [this](const CognaraContext& context) { OnContextChanged(context); });
    // A rename runs no pass: the best decision's cell shows the new name from the record it has.
    decisionRenamed_ = root->GetDecisionListViewModel().ItemNameChanged().Subscribe(
        [this](DecisionItemViewModel*, const std::string&, const std::string&) { UpdateViewHashCode(); });
}

void DecisionMakerContextViewModel::OnUnregisterRootViewModelEvents(CognaraViewModel* /*root*/) {
    // Both handlers capture a raw this, so neither subscription may outlive the registration with
    // the root.
    rootContextChanged_.Reset();
    decisionRenamed_.Reset();
}

void DecisionMakerContextViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    // Decision view models attached to this one are not told here; they keep their records until
    // the next ContextChanged.
    context_ = DecisionMakerContext::Null();
    UpdateViewHashCode();
}

void DecisionMakerContextViewModel::OnContextChanged(const CognaraContext& /*cognaraContext*/) {
    const ModelPtr& model = GetModel();
    if (!model) {
        return;
    }
    context_ = model->GetRuntime()->GetPassRecord();
    // A copy: a handler may clear the model and with it this record.
    const DecisionMakerContext raised = context_;
    // A handler may also destroy this object; the handle then tests false and no member is touched
    // after the raise.
    Platform::Handle<DecisionMakerContextViewModel> self(this);
    contextChanged_.Raise(raised);
    if (self) {
        UpdateViewHashCode();
    }
}

void DecisionContextViewModel::SetDecisionMakerContextViewModel(DecisionMakerContextViewModel* makerContext) {
    if (makerContext == decisionMakerContextViewModel_.Get()) {
        return;
    }
    // Dropped before the switch, so that the former maker can no longer overwrite the record. The
    // record itself stays as it is until the new maker raises its event.
    makerContextChanged_.Reset();
    decisionMakerContextViewModel_ = makerContext;
    if (makerContext != nullptr) {
        makerContextChanged_ = makerContext->ContextChanged().Subscribe(
            [this](const DecisionMakerContext& context) { OnContextChanged(context); });
    }
}

bool DecisionContextViewModel::IsMatchContext() const {
    const DecisionMakerContextViewModel* makerContext = decisionMakerContextViewModel_.Get();
    const ModelPtr& model = GetModel();
    if (makerContext == nullptr || !model || !makerContext->GetModel()) {
        return false;
    }
    const std::shared_ptr<Decision>& decision = model->GetRuntime();
    const DecisionContext& running = decision->GetContext();
    // Compares identities, not names. If makers A and B share a decision that runs under A, the
    // row under A matches and the row under B does not.
    return running.decision.Get() == decision.get() &&
           running.decisionMaker.Get() == makerContext->GetModel()->GetRuntime().get();
}

float DecisionContextViewModel::GetScore() const {
    return record_.context == DecisionContext::Null() ? 0.0f : record_.context.finalScore;
}

std::string DecisionContextViewModel::GetTargetName() const {
    const Common::EntityBase* target = record_.context.target.Get();
    return target != nullptr ? NameOrNone(target->GetName()) : std::string("None");
}

Platform::Value DecisionContextViewModel::GetProperty(std::string_view name) const {
    using Self = DecisionContextViewModel;
    static constexpr ItemProperty properties[] = {
        ServeProperty<&Self::GetScore>("Score"),
        ServeProperty<&Self::GetTargetName>("TargetName"),
    };
    return ReadItemProperty(*this, name, {properties});
}

void DecisionContextViewModel::OnModelChanged(const ModelPtr& /*newModel*/) {
    ClearRecord();
    UpdateViewHashCode();
}

void DecisionContextViewModel::ClearRecord() {
    // Context and considerations are emptied together, so no scores remain beside an empty
    // context.
    record_.context = DecisionContext::Null();
    record_.considerations.clear();
}

void DecisionContextViewModel::OnContextChanged(const DecisionMakerContext& makerContext) {
    const ModelPtr& model = GetModel();
    if (!model) {
        return;
    }
    // An empty maker record names no maker, which leads to the clearing branch below, as does a
    // maker that holds no record for this decision.
    const DecisionMaker* maker = makerContext.decisionMaker.Get();
    const DecisionPassRecord* kept =
        maker != nullptr ? maker->FindDecisionRecord(*model->GetRuntime()) : nullptr;
    if (kept != nullptr) {
        record_ = *kept;
    } else {
        ClearRecord();
    }
    // A copy: a handler may clear the model and with it this record.
    const DecisionContext raised = record_.context;
    Platform::Handle<DecisionContextViewModel> self(this);
    contextChanged_.Raise(raised);
    if (self) {
        UpdateViewHashCode();
    }
}

} // namespace Vantorel::Cognara::UI
