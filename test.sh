#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test: the release build, then the
# AddressSanitizer/UndefinedBehaviorSanitizer build (which also checks for leaks).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
for preset in default asan; do
    echo "== $preset build"
    scripts/build.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
