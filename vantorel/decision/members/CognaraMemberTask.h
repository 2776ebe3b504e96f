#pragma once

#include "vantorel/decision/members/CognaraMember.h"
#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/tasks/BaseTask.h"

namespace Vantorel::Cognara {

/// Makes `TBase` (a task, a state or a state machine that is a state) a member of one intelligence,
/// which it knows as its root object and does not own.
template <class TBase>
class CognaraMemberOf : public TBase, public virtual ICognaraMember {
public:
    [[nodiscard]] ICognara* GetIntelligence() const override { return rootObject_.Get(); }
    [[nodiscard]] ICognara* GetRootObject() const override { return rootObject_.Get(); }
    /// Nothing when unchanged; else stores it and runs OnRootObjectChanged.
    void SetRootObject(ICognara* intelligence) override {
        if (intelligence == rootObject_.Get()) {
            return;
        }
        rootObject_ = CognaraMemberAccess::Watch(intelligence);
        OnRootObjectChanged(intelligence);
    }

    /// The intelligence's editor opening count is above 0.
    [[nodiscard]] bool IsEditorOpening() const override {
        return CognaraMemberAccess::IsEditorOpening(rootObject_.Get());
    }
    [[nodiscard]] bool IsRuntime() const override {
        return CognaraMemberAccess::IsRuntime(rootObject_.Get());
    }
    [[nodiscard]] Common::Blackboard* GetBlackboard() const override {
        return CognaraMemberAccess::GetBlackboard(rootObject_.Get());
    }
    [[nodiscard]] UtilityAgent* GetAgent() const override {
        return CognaraMemberAccess::GetAgent(rootObject_.Get());
    }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const override {
        return CognaraMemberAccess::GetAgentFacade(rootObject_.Get());
    }

protected:
    using TBase::TBase;

    virtual void OnRootObjectChanged(ICognara* /*intelligence*/) {}

private:
    Platform::Handle<ICognara> rootObject_; // watched: the intelligence may go first
};

/// The member base of every node of a decision's task tree.
class CognaraMemberTask : public CognaraMemberOf<BaseTask> {};

} // namespace Vantorel::Cognara
