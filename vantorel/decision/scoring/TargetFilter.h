#pragma once

#include "vantorel/common/containers/ItemReference.h"
#include "vantorel/decision/members/CognaraMemberContainer.h"
#include "vantorel/decision/members/CognaraMemberItem.h"
#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/decision/scoring/PassScratch.h"

#include <cstdint>
#include <span>
#include <string>

namespace Vantorel::Cognara {

class TargetFilter;
class UtilityEntity;
struct ScoringTypeRegistrar;

/// The target filters of one intelligence. It offers them the targets of a pass, and keeps, for each
/// target offered, which of its first 64 filters accepted it: a decision then finds the targets that
/// all its filters accepted in one walk, instead of intersecting their caches.
class TargetFilterContainer final : public CognaraMemberContainer<TargetFilter> {
public:
    TargetFilterContainer();
    ~TargetFilterContainer() override;

    /// Offers every target to every filter, target by target, for pass number `pass`. A second offering
    /// within one pass leaves the caches with repeats: the filters then answer through their caches, as
    /// does a filter whose cache already held answers when the offering began.
    void Offer(TargetRange& targets, std::uint64_t pass);
    /// Appends to `into`, in the order offered, every target accepted by each filter whose bit is in
    /// `filterBits` (bits from TargetFilter::GetOfferingBit of this container's filters).
    void CollectAccepted(std::uint64_t filterBits, PassList<UtilityEntity>& into) const;
    /// Forgets the offering, and with it the filters' bits. Callable at any time, also on a cleanup
    /// path.
    void ResetOffering() noexcept;

private:
    struct Offered {
        UtilityEntity* target = nullptr;
        std::uint64_t acceptedBy = 0; // a bit per filter, by position in the container
    };

    /// The filter whose bit is `filterBits` alone, while its cache holds exactly what it accepted in
    /// the kept offering, in the order offered; else null.
    [[nodiscard]] const TargetFilter* FindOfferedAlone(std::uint64_t filterBits) const;

    PassVector<Offered> offered_;
    std::uint64_t offeredPass_ = 0;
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
    void Reset() noexcept {
        targetCache_.Reset();
        offeringBit_ = 0;
    }

    /// This filter's bit in its container's offering of pass `pass`, or 0 when the cache holds other
    /// answers than that offering's (the filter was asked on its own, reset, or never offered that pass).
    [[nodiscard]] std::uint64_t GetOfferingBit(std::uint64_t pass) const {
        return pass != 0 && pass == offeringPass_ ? offeringBit_ : 0;
    }

protected:
    TargetFilter() = default;
    ~TargetFilter() override;

    /// Called before targets are tested: once before an offering's targets, and before each target
    /// asked on its own. A class whose test reads the same state for every target reads it here.
    virtual void OnBeforeFiltering() {}
    /// The class's test of one target (which may be none).
    virtual bool OnFilterTarget(UtilityEntity* target) = 0;

private:
    friend struct ScoringTypeRegistrar;
    friend class TargetFilterContainer;

    bool Accept(UtilityEntity* target);

    std::string category_;
    PassList<UtilityEntity> targetCache_;
    std::uint64_t offeringPass_ = 0;
    std::uint64_t offeringBit_ = 0;
};

/// Keeps the targets that are agents.
class AgentFilter final : public TargetFilter {
protected:
    bool OnFilterTarget(UtilityEntity* target) override;
};

/// Keeps every target but the agent of the filter's own intelligence (every target without one).
class OtherFilter final : public TargetFilter {
protected:
    void OnBeforeFiltering() override;
    bool OnFilterTarget(UtilityEntity* target) override;

private:
    // The intelligence's agent, read once before the targets of an offering rather than per target.
    const UtilityEntity* agent_ = nullptr;
};

} // namespace Vantorel::Cognara
