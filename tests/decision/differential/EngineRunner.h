#pragma once

#include "decision/differential/ReferenceScorer.h"

#include <string>

// The engine on a generated case, the way a game runs it: the document imported into an asset, the
// agent's component running a copy of it in a scene, every entity registered with a world in order,
// then a decision-making pass over the world's enabled entities.

namespace Vantorel::Cognara::Testing::Differential {

struct EngineRun {
    /// The document did not load; `reason` says why.
    bool loaded = false;
    std::string reason;
    PassResult first;
    /// After one execution step of 0.1 s that enters the first pass's winner.
    PassResult second;
};

struct EngineOptions {
    /// An editor counts as open, so every maker and decision keeps its pass record, which fills the
    /// makers' and decisions' scores of the results; without it only the winner and the trace are
    /// filled (the path a shipped game takes).
    bool withRecords = false;
    /// The agent component builds the agent from an asset and runs its running copy, as a game
    /// does; else the read model's intelligence is linked with the agent's scene object directly.
    bool throughAgentComponent = false;
};

/// Runs the first pass, one execution step of 0.1 s and the second pass.
EngineRun RunEngine(const std::string& text, const WorldDescription& world, const EngineOptions& options);

} // namespace Vantorel::Cognara::Testing::Differential
