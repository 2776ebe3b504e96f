#!/usr/bin/env bash
# The README's example is examples/minimal/main.cpp, line for line.
set -euo pipefail
cd "$(dirname "$0")/.."
shown=$(awk '/^```cpp minimal$/ {inside = 1; next} /^```$/ {inside = 0} inside' README.md)
if [ "$shown" != "$(cat examples/minimal/main.cpp)" ]; then
    echo "README.md: the example under \`\`\`cpp minimal differs from examples/minimal/main.cpp" >&2
    diff <(printf '%s\n' "$shown") examples/minimal/main.cpp >&2 || true
    exit 1
fi
