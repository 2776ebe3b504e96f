#pragma once

#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/platform/core/Handle.h"
#include "vantorel/platform/core/Object.h"

namespace Vantorel::Cognara {

/// Reads of the shared services through an intelligence that may be missing: without one, the flags
/// are false and the services none. Every member base answers through these.
struct CognaraMemberAccess {
    // Inline: members ask these for every target of a pass.
    [[nodiscard]] static bool IsEditorOpening(const ICognara* intelligence) {
        return intelligence != nullptr && intelligence->GetEditorOpeningCount() > 0;
    }
    [[nodiscard]] static bool IsRuntime(const ICognara* intelligence) {
        return intelligence != nullptr && intelligence->IsRuntime();
    }
    [[nodiscard]] static Common::Blackboard* GetBlackboard(const ICognara* intelligence) {
        return intelligence == nullptr ? nullptr : intelligence->GetBlackboard();
    }
    [[nodiscard]] static UtilityAgent* GetAgent(const ICognara* intelligence) {
        return intelligence == nullptr ? nullptr : intelligence->GetAgent();
    }
    [[nodiscard]] static Common::IEntityFacade* GetAgentFacade(const ICognara* intelligence) {
        return intelligence == nullptr ? nullptr : intelligence->GetAgentFacade();
    }
    /// A watch on the intelligence, which must be a Platform::Object (std::invalid_argument if not:
    /// an unwatchable intelligence would silently read as none).
    [[nodiscard]] static Platform::Handle<ICognara> Watch(ICognara* intelligence);
};

/// What every member of an intelligence shares: the intelligence as its root object (watched, not
/// owned) and the services read through it. Without an intelligence, which a member removed from its
/// container has while others may still list it, every accessor answers false or none.
class CognaraMemberCore : public virtual ICognaraMember {
public:
    [[nodiscard]] ICognara* GetIntelligence() const final { return rootObject_.Get(); }
    [[nodiscard]] ICognara* GetRootObject() const final { return rootObject_.Get(); }
    /// Nothing when `rootObject` is the current intelligence; else stores it, then
    /// OnRootObjectChanged(rootObject).
    void SetRootObject(ICognara* rootObject) override;

    /// An editor is open on the intelligence.
    [[nodiscard]] bool IsEditorOpening() const final {
        return CognaraMemberAccess::IsEditorOpening(rootObject_.Get());
    }
    /// The intelligence runs in a live world.
    [[nodiscard]] bool IsRuntime() const final { return CognaraMemberAccess::IsRuntime(rootObject_.Get()); }
    [[nodiscard]] Common::Blackboard* GetBlackboard() const final {
        return CognaraMemberAccess::GetBlackboard(rootObject_.Get());
    }
    [[nodiscard]] UtilityAgent* GetAgent() const final {
        return CognaraMemberAccess::GetAgent(rootObject_.Get());
    }
    [[nodiscard]] Common::IEntityFacade* GetAgentFacade() const final {
        return CognaraMemberAccess::GetAgentFacade(rootObject_.Get());
    }

protected:
    CognaraMemberCore() = default;
    CognaraMemberCore(const CognaraMemberCore&) = delete;
    CognaraMemberCore& operator=(const CognaraMemberCore&) = delete;
    ~CognaraMemberCore() override = default;

    virtual void OnRootObjectChanged(ICognara* /*intelligence*/) {}

private:
    Platform::Handle<ICognara> rootObject_;
};

/// A member of an intelligence that is a plain object.
class CognaraMember : public Platform::Object, public CognaraMemberCore {
protected:
    CognaraMember() = default;
};

} // namespace Vantorel::Cognara
