#include "vantorel/decision/world/DecisionMakingBatchProcessor.h"

#include "vantorel/decision/world/UtilityAgent.h"

#include <algorithm>

namespace Vantorel::Cognara {

DecisionMakingBatchProcessor::DecisionMakingBatchProcessor(std::int32_t batchSize)
    : batchSize_(batchSize) {
}

bool DecisionMakingBatchProcessor::MakeDecisions(TargetRange* targets) {
    const auto count = static_cast<std::int64_t>(agents_.size());
    const std::int64_t start = static_cast<std::int64_t>(currentBatchIndex_) * batchSize_;
    const std::int64_t end = std::min(start + batchSize_, count);
    if (start < end) {
        for (std::int64_t i = start; i < end; ++i) {
            UtilityAgent* agent = agents_[static_cast<std::size_t>(i)].Get();
            if (agent != nullptr && agent->IsEnabled() && agent->GetIntelligence() != nullptr) {
                agent->MakeDecision(targets);
            }
        }
        ++currentBatchIndex_;
        isRunning_ = true;
        return true;
    }
    currentBatchIndex_ = 0;
    agents_.clear(); // keeps its room for the next cycle
    isRunning_ = false;
    return false;
}

} // namespace Vantorel::Cognara
