#include "vantorel/decision/world/DecisionMakingBatchProcessor.h"

#include "vantorel/decision/world/UtilityAgent.h"

#include <algorithm>

namespace Vantorel::Cognara {

DecisionMakingBatchProcessor::DecisionMakingBatchProcessor(std::int32_t batchSize)
    : batchSize_(batchSize) {
}

bool DecisionMakingBatchProcessor::MakeDecisions(TargetRange* targets) {
    const auto batch = NextBatch();
    if (!batch.has_value()) {
        return false;
    }
    for (const Platform::Handle<UtilityAgent>& waiting : *batch) {
        if (UtilityAgent* agent = StillDeciding(waiting)) {
            agent->MakeDecision(targets);
        }
    }
    return true;
}

std::optional<std::span<const Platform::Handle<UtilityAgent>>> DecisionMakingBatchProcessor::NextBatch() {
    const auto count = static_cast<std::int64_t>(agents_.size());
    const std::int64_t start = static_cast<std::int64_t>(currentBatchIndex_) * batchSize_;
    const std::int64_t end = std::min(start + batchSize_, count);
    if (start < end) {
        // Counted before it runs: a pass that throws does not make the same agents decide again.
        ++currentBatchIndex_;
        isRunning_ = true;
        return std::span<const Platform::Handle<UtilityAgent>>(agents_).subspan(
            static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    currentBatchIndex_ = 0;
    agents_.clear(); // keeps its room for the next cycle
    isRunning_ = false;
    return std::nullopt;
}

UtilityAgent* DecisionMakingBatchProcessor::StillDeciding(const Platform::Handle<UtilityAgent>& waiting) {
    UtilityAgent* agent = waiting.Get();
    return agent != nullptr && agent->IsEnabled() && agent->GetIntelligence() != nullptr ? agent : nullptr;
}

} // namespace Vantorel::Cognara
