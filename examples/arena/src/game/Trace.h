#pragma once

#include "vantorel/platform/core/Event.h"

#include <cstdio>
#include <vector>

namespace Vantorel::Cognara {
class BrinmoorController;
class UtilityAgentController;
} // namespace Vantorel::Cognara

namespace Arena {

/// The headless run's record on a stream: first `entity NAME X Y Z` for each entity in identifier
/// order, then `FRAME AGENT DECISION TARGET FINALSCORE` for each change of an agent's decision, from
/// the context of the decision entered. A missing decision or target is written `-` (a missing
/// decision with score 0); floats are written with `%.9g`, which reads back to the same float.
class Trace {
public:
    explicit Trace(std::FILE* out)
        : out_(out) {}

    /// The entities of identifiers 0 to `count` - 1 that the world holds.
    void WriteEntities(const Vantorel::Cognara::BrinmoorController& world, int count) const;
    /// From now on writes the agent's changes of decision, until the trace or the agent is gone.
    void Watch(Vantorel::Cognara::UtilityAgentController& agent);
    /// The frame that changes are written with: the one about to be stepped, counting from 0.
    void SetFrame(int frame) { frame_ = frame; }

private:
    std::FILE* out_;
    int frame_ = 0;
    std::vector<Vantorel::Platform::Subscription> subscriptions_;
};

} // namespace Arena
