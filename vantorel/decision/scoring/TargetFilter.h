#pragma once

#include "vantorel/common/containers/ItemReference.h"
#include "vantorel/decision/members/CognaraMemberContainer.h"
#include "vantorel/decision/members/CognaraMemberItem.h"
#include "vantorel/decision/scoring/PassScratch.h"

#include <span>
#include <string>

namespace Vantorel::Cognara {

class TargetFilter;
class UtilityEntity;
struct ScoringTypeRegistrar;

/// The target filters of one intelligence.
class TargetFilterContainer final : public CognaraMemberContainer<TargetFilter> {
public:
    TargetFilterContainer();
    ~TargetFilterContainer() override;
};

using TargetFilterReference = Common::ItemReference<TargetFilter, TargetFilterContainer>;

/// Decides which entities a decision may target. Before each pass the intelligence offers it every
/// enabled entity; it keeps those it accepts, in the order offered, until the pass is reset. The cache
/// borrows its storage for the pass, so a filter holds no entity between passes.
class TargetFilter : public CognaraMemberItem<TargetFilterContainer> {
public:
    [[nodiscard]] const std::string& GetCategory() const { return category_; }
    void SetCategory(std::string category) { category_ = std::move(category); }

    /// The entities accepted in this pass, in acceptance order; valid for the pass only.
    [[nodiscard]] std::span<UtilityEntity* const> GetTargetCache() const { return targetCache_.GetItems(); }

    /// Asks the class's test; an accepted target is appended to the cache (no check for a repeat).
    bool FilterTarget(UtilityEntity* target);
    /// Empties the cache. Callable at any time, also on a cleanup path.
    void Reset() noexcept { targetCache_.Reset(); }

protected:
    TargetFilter() = default;
    ~TargetFilter() override;

    /// The class's test of one target (which may be none).
    virtual bool OnFilterTarget(UtilityEntity* target) = 0;

private:
    friend struct ScoringTypeRegistrar;

    std::string category_;
    PassList<UtilityEntity> targetCache_;
};

/// Keeps the targets that are agents.
class AgentFilter final : public TargetFilter {
protected:
    bool OnFilterTarget(UtilityEntity* target) override;
};

/// Keeps every target but the agent of the filter's own intelligence (every target without one).
class OtherFilter final : public TargetFilter {
protected:
    bool OnFilterTarget(UtilityEntity* target) override;
};

} // namespace Vantorel::Cognara
