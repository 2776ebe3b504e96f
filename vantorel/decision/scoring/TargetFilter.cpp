/*
 * Offers the targets of a pass to the filters and gathers those a decision's filters accepted.
 * Offer fills each filter's cache and, beside it, one bit mask per target; CollectAccepted later
 * reads the masks, or a single filter's cache when that gives the same answer. The two agree only
 * while a filter's bit is set, so whatever changes a cache outside an offering has to clear the
 * bit.
 */
#include "vantorel/decision/scoring/TargetFilter.h"

#include "vantorel/decision/world/UtilityAgent.h"
#include "vantorel/decision/world/UtilityEntity.h"

#include <bit>

namespace Vantorel::Cognara {

// Defaulted here because TargetFilter is still incomplete where the header declares the container.
TargetFilterContainer::TargetFilterContainer() = default;
TargetFilterContainer::~TargetFilterContainer() = default;

void TargetFilterContainer::Offer(TargetRange& targets, std::uint64_t pass) {
    const auto& filters = GetItems();
    // Compared before offeredPass_ is overwritten below. Pass 0 never counts as a repeat, and
    // GetOfferingBit answers 0 for it.
    const bool again = pass != 0 && pass == offeredPass_;
    offered_.Reset();
    offeredPass_ = pass;
    std::uint64_t bit = 1;
    for (const auto& filter : filters) {
        filter->offeringPass_ = pass;
        // A bit stands for a cache that holds this offering's answers and nothing else.
        filter->offeringBit_ = again || !filter->GetTargetCache().empty() ? 0 : bit;
        bit <<= 1U; // 0 from the 65th filter on: those answer through their caches
        filter->OnBeforeFiltering();
    }
    // With three filters the bits are 1, 2 and 4; a target accepted by the first and third gets 5.
    // Targets that no filter accepts are kept too, with 0.
    for (UtilityEntity& target : targets) {
        std::uint64_t acceptedBy = 0;
        for (const auto& filter : filters) {
            if (filter->Accept(&target)) {
                acceptedBy |= filter->offeringBit_;
            }
        }
        offered_.Append(Offered{&target, acceptedBy});
    }
}

void TargetFilterContainer::CollectAccepted(std::uint64_t filterBits, PassList<UtilityEntity>& into) const {
    if (const TargetFilter* alone = FindOfferedAlone(filterBits)) {
        into.AppendAll(alone->GetTargetCache()); // a plain copy, without a test per target
        return;
    }
    // A target with mask 5 passes for filterBits 4 or 5 but not for 6, as 5 & 6 is 4. With
    // filterBits 0 every offered target passes.
    into.AppendKept(
        offered_.GetItems(),
        [filterBits](const Offered& offered) { return (offered.acceptedBy & filterBits) == filterBits; },
        [](const Offered& offered) { return offered.target; });
}

const TargetFilter* TargetFilterContainer::FindOfferedAlone(std::uint64_t filterBits) const {
    if (!std::has_single_bit(filterBits)) {
        return nullptr;
    }
    // The bit's index is the filter's position: 4 has two trailing zeros, so it names filters[2].
    // The list may have changed since the offering, hence the range check and the test of the
    // filter's own bit.
    const auto& filters = GetItems();
    const auto position = static_cast<std::size_t>(std::countr_zero(filterBits));
    if (position >= filters.size()) {
        return nullptr;
    }
    const TargetFilter* filter = filters[position].get();
    const bool offeredHere =
        filter->GetContainer() == this && filter->GetOfferingBit(offeredPass_) == filterBits;
    return offeredHere ? filter : nullptr;
}

void TargetFilterContainer::ResetOffering() noexcept {
    offered_.Reset();
    for (const auto& filter : GetItems()) {
        filter->offeringBit_ = 0; // a bit stands only for an offering that is still kept
    }
}

TargetFilter::~TargetFilter() = default;

bool TargetFilter::FilterTarget(UtilityEntity* target) {
    offeringBit_ = 0; // the cache no longer matches the offering
    OnBeforeFiltering();
    return Accept(target);
}

// Leaves the bit alone, since Offer calls this too and needs it intact; FilterTarget clears it
// first.
bool TargetFilter::Accept(UtilityEntity* target) {
    const bool accepted = OnFilterTarget(target);
    if (accepted) {
        targetCache_.Append(target);
    }
    return accepted;
}

bool AgentFilter::OnFilterTarget(UtilityEntity* target) {
    return target != nullptr && target->AsAgent() != nullptr;
}

void OtherFilter::OnBeforeFiltering() {
    agent_ = GetAgent();
}

bool OtherFilter::OnFilterTarget(UtilityEntity* target) {
    return target != nullptr && target != agent_;
}

} // namespace Vantorel::Cognara
