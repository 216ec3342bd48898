#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test: the release build, the
# AddressSanitizer/UndefinedBehaviorSanitizer build (which also checks for leaks), and a short
# bounded run of each fuzz target (FUZZ_SECONDS, 30 by default; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
for preset in default asan; do
    echo "== $preset build"
    scripts/build.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
if [ "${FUZZ_SECONDS:-30}" -gt 0 ]; then
    echo "== fuzz targets, ${FUZZ_SECONDS:-30}s each"
    scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
