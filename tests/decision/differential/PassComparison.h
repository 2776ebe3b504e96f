#pragma once

#include "decision/differential/ReferenceScorer.h"

#include <string>

namespace Vantorel::Cognara::Testing::Differential {

/// Every difference between the reference's and the engine's pass, one per line; empty when they
/// agree to the bit. With `records` the makers' scores and the scores of the decisions that only
/// one maker lists are compared too.
std::string ComparePasses(const PassResult& reference, const PassResult& engine, bool records);

/// The pass as text, for failure messages.
std::string DescribePass(const PassResult& pass);

} // namespace Vantorel::Cognara::Testing::Differential
