// Runs the benchmarks, then turns the times measured in this same run into the figures that ./bench
// reports: one `NAME VALUE` line each, written to the file given with --figures FILE. Every other
// argument goes to Google Benchmark; a figure whose benchmarks did not run is left out.
#include "BenchWorkloads.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

/// A benchmark's time per iteration, in seconds, optionally per unit of one of its counters.
struct Measure {
    const char* benchmark;
    const char* perCounter = nullptr;
};

/// A figure is the measure of one benchmark over that of another.
struct Figure {
    const char* name;
    Measure numerator;
    Measure denominator;
};

const Figure Figures[] = {
    {"pass_vs_flat", {"EnginePass/1000"}, {"FlatLoopPass/1000"}},
    {"pass_growth", {"EnginePass/2000", "pairs"}, {"EnginePass/200", "pairs"}},
    {"spawn_vs_parse", {"SpawnAgent"}, {"ParseDocument"}},
    {"editor_growth", {"EditorFrame/500"}, {"EditorFrame/50"}},
};

struct Result {
    double seconds = 0.0;
    std::map<std::string, double> counters;
};

/// The console's report, with every plain run's time kept for the figures.
class KeepingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            // Of several repetitions the fastest counts: the one the rest of the machine disturbed least.
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto [kept, first] = results.try_emplace(run.benchmark_name());
            if (first || seconds < kept->second.seconds) {
                kept->second.seconds = seconds;
                for (const auto& [name, counter] : run.counters) {
                    kept->second.counters[name] = counter.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, Result> results;
};

std::optional<double> Evaluate(const Measure& measure, const std::map<std::string, Result>& results) {
    const auto found = results.find(measure.benchmark);
    if (found == results.end()) {
        return std::nullopt;
    }
    double value = found->second.seconds;
    if (measure.perCounter != nullptr) {
        const auto counter = found->second.counters.find(measure.perCounter);
        if (counter == found->second.counters.end() || counter->second <= 0.0) {
            return std::nullopt;
        }
        value /= counter->second;
    }
    return value;
}

/// Takes "--figures FILE" (or "--figures=FILE") out of the arguments, and gives the rest to Google
/// Benchmark, with three repetitions unless they ask for another number.
std::vector<char*> TakeFiguresPath(int argc, char** argv, std::string& path) {
    static char repetitions[] = "--benchmark_repetitions=3";
    std::vector<char*> kept;
    kept.reserve(static_cast<std::size_t>(argc) + 2);
    kept.push_back(argv[0]);
    kept.push_back(repetitions);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--figures") == 0 && i + 1 < argc) {
            path = argv[++i];
        } else if (std::strncmp(argv[i], "--figures=", 10) == 0) {
            path = argv[i] + 10;
        } else {
            if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0) {
                kept[1] = argv[i]; // the caller's number
            } else {
                kept.push_back(argv[i]);
            }
        }
    }
    kept.push_back(nullptr);
    return kept;
}

} // namespace

int main(int argc, char** argv) {
    std::string figuresPath;
    std::vector<char*> arguments = TakeFiguresPath(argc, argv, figuresPath);
    int count = static_cast<int>(arguments.size()) - 1;
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    KeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Vantorel::Cognara::Bench::ReleasePassWorkloads();
    Vantorel::Cognara::Bench::ReleaseSpawnWorkload();
    benchmark::Shutdown();

    std::string lines;
    for (const Figure& figure : Figures) {
        const auto numerator = Evaluate(figure.numerator, reporter.results);
        const auto denominator = Evaluate(figure.denominator, reporter.results);
        if (!numerator || !denominator || *denominator <= 0.0) {
            std::fprintf(stderr, "%s: not measured in this run\n", figure.name);
            continue;
        }
        char line[128];
        std::snprintf(line, sizeof(line), "%s %.3f\n", figure.name, *numerator / *denominator);
        lines += line;
    }
    std::fputs(lines.c_str(), stdout);
    if (!figuresPath.empty()) {
        std::ofstream file(figuresPath);
        file << lines;
        if (!file) {
            std::fprintf(stderr, "cannot write the figures to %s\n", figuresPath.c_str());
            return 1;
        }
    }
    return 0;
}
