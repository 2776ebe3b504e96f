#!/usr/bin/env bash
# Checks formatting and runs clang-tidy over the project's own sources, using the release build's
# compile commands.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- 'vantorel/*.cpp' 'vantorel/*.h' 'tests/*.cpp' 'tests/*.h' 'examples/*.cpp' 'examples/*.h' 'benchmarks/*.cpp' 'benchmarks/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
# An empty list would let clang-format read standard input and clang-tidy check every unit it knows.
[ "${#sources[@]}" -gt 0 ] || { echo "git listed no sources to check" >&2; exit 1; }
echo "== clang-format (${#sources[@]} files)" >&2
clang-format --dry-run --Werror "${sources[@]}"

# The fuzzer builds only with clang's libFuzzer, so the release build has no compile commands for it.
mapfile -t units < <(printf '%s\n' "${sources[@]}" | grep '\.cpp$' | grep -v '^fuzz/')
echo "== clang-tidy (${#units[@]} files)" >&2
run-clang-tidy -quiet -p build/release -extra-arg=-Wno-unknown-warning-option -j "$(nproc)" "${units[@]/#/$PWD/}" >build/clang-tidy.log 2>&1 || {
    grep -E 'error:|warning:' build/clang-tidy.log | sort -u | head -50
    echo "clang-tidy found problems; see build/clang-tidy.log" >&2
    exit 1
}
