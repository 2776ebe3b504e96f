#pragma once

#include "decision/differential/ReferenceScorer.h"

#include <cstdint>

// Random intelligence documents and worlds, reproducible from one seed on every platform (the
// generator has its own arithmetic, no standard distributions).

namespace Vantorel::Cognara::Testing::Differential {

struct GeneratedCase {
    std::uint64_t seed = 0;
    Document document;
    WorldDescription world;
};

/// 1-3 decision makers over 1-6 decisions (some shared), 0-4 considerations each, every
/// normalization class and curve type with random limits and parameters, basic and distance inputs
/// with constants or blackboard variables, both target filters, and a world of 1-6 entities.
GeneratedCase GenerateCase(std::uint64_t seed);

/// The world as text, for failure messages.
std::string DescribeWorld(const WorldDescription& world);

} // namespace Vantorel::Cognara::Testing::Differential
