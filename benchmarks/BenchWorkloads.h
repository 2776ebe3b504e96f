#pragma once

// What the benchmark files share with the program's main.

namespace Vantorel::Cognara::Bench {

/// Frees the scenes the benchmarks built (they are kept across a benchmark's repetitions), while the
/// engine's registries still live.
void ReleasePassWorkloads();
void ReleaseSpawnWorkload();

} // namespace Vantorel::Cognara::Bench
