#pragma once

#include <string_view>

namespace Vantorel::Common {

/// A named profiling scope, from its creation to its destruction. It records nothing in a game
/// build; it marks the places an engine profiler would measure.
class ProfilerSampler {
public:
    explicit ProfilerSampler(std::string_view /*name*/) noexcept {}
    ProfilerSampler(const ProfilerSampler&) = delete;
    ProfilerSampler& operator=(const ProfilerSampler&) = delete;
};

class Profiler {
public:
    Profiler() = delete;

    /// Hold the result for the scope to measure: auto sample = Profiler::Sample("Decide");
    [[nodiscard]] static ProfilerSampler Sample(std::string_view name) noexcept {
        return ProfilerSampler(name);
    }
};

} // namespace Vantorel::Common
