#pragma once

#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/tasks/BaseTask.h"

namespace Vantorel::Cognara {

/// Reads of the shared services through an intelligence that may be missing: without one, the flags
/// are false and the services none.
struct CognaraMemberAccess {
    [[nodiscard]] static bool IsEditorOpening(const ICognara* intelligence);
    [[nodiscard]] static bool IsRuntime(const ICognara* intelligence);
    [[nodiscard]] static Common::Blackboard* GetBlackboard(const ICognara* intelligence);
    [[nodiscard]] static UtilityAgent* GetAgent(const ICognara* intelligence);
    [[nodiscard]] static Common::IEntityFacade* GetAgentFacade(const ICognara* intelligence);
};

/// Makes `TBase` (a task, a state or a state machine that is a state) a member of one intelligence,
/// which it knows as its root object and does not own.
template <class TBase>
class CognaraMemberOf : public TBase, public virtual ICognaraMember {
public:
    [[nodiscard]] ICognara* GetIntelligence() const override { return rootObject_; }
    [[nodiscard]] ICognara* GetRootObject() const override { return rootObject_; }
    /// Nothing when unchanged; else stores it and runs OnRootObjectChanged.
    void SetRootObject(ICognara* intelligence) override {
        if (intelligence == rootObject_) {
            return;
        }
        rootObject_ = intelligence;
        OnRootObjectChanged(intelligence);
    }

    /// The intelligence's editor opening count is above 0.
    [[nodiscard]] bool IsEditorOpening() const override {
        return CognaraMemberAccess::IsEditorOpening(rootObject_);
    }
    [[nodiscard]] bool IsRuntime() const override { return CognaraMemberAccess::IsRuntime(rootObject_); }
    [[nodiscard]] Common::Blackboard* GetBlackboard() const override {
        return CognaraMemberAccess::GetBlackboard(rootObject_);
    }
    [[nodiscard]] UtilityAgent* GetAgent() const override {
        return CognaraMemberAccess::GetAgent(rootObject_);
    }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const override {
        return CognaraMemberAccess::GetAgentFacade(rootObject_);
    }

protected:
    using TBase::TBase;

    virtual void OnRootObjectChanged(ICognara* /*intelligence*/) {}

private:
    ICognara* rootObject_ = nullptr;
};

/// The member base of every node of a decision's task tree.
class CognaraMemberTask : public CognaraMemberOf<BaseTask> {};

} // namespace Vantorel::Cognara
