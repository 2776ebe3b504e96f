#pragma once

#include "vantorel/decision/members/CognaraRoles.h"
#include "vantorel/platform/core/Handle.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Vantorel::Cognara {

class UtilityAgent;

/// Spreads one decision-making cycle over frames: a snapshot of the agents is taken when a cycle
/// begins, and each call lets the next batch of them decide.
class DecisionMakingBatchProcessor {
public:
    explicit DecisionMakingBatchProcessor(std::int32_t batchSize);

    [[nodiscard]] std::int32_t GetBatchSize() const { return batchSize_; }
    void SetBatchSize(std::int32_t batchSize) { batchSize_ = batchSize; }
    [[nodiscard]] std::int32_t GetAgentCount() const { return static_cast<std::int32_t>(agents_.size()); }
    [[nodiscard]] bool IsRunning() const { return isRunning_; }

    /// Appends every agent to the snapshot, in order.
    template <class Range>
    void AddAgents(Range&& agents) {
        for (UtilityAgent& agent : agents) {
            agents_.emplace_back(&agent);
        }
    }

    /// Runs the next batch over `targets`: the agents of the snapshot that are still enabled and
    /// have an intelligence. False, once every batch has run: the cycle is complete and the
    /// snapshot is cleared.
    bool MakeDecisions(TargetRange* targets);

    /// The agents of the next batch, the batch counted as run; none once every batch has run (the
    /// cycle is complete and the snapshot is cleared). Valid until the next call.
    [[nodiscard]] std::optional<std::span<const Platform::Handle<UtilityAgent>>> NextBatch();
    /// The waiting agent when it still lives, is enabled and has an intelligence; else null.
    [[nodiscard]] static UtilityAgent* StillDeciding(const Platform::Handle<UtilityAgent>& waiting);

private:
    std::int32_t batchSize_;
    // Watched: an agent destroyed while it waits in a batch reads as gone and is skipped.
    std::vector<Platform::Handle<UtilityAgent>> agents_;
    std::int32_t currentBatchIndex_ = 0;
    bool isRunning_ = false;
};

} // namespace Vantorel::Cognara
