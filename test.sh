#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test: the release build, the
# AddressSanitizer/UndefinedBehaviorSanitizer build (which also checks for leaks), the
# ThreadSanitizer build of the tests of work in several threads, the Windows DLL cross-built
# and run under Wine (scripts/win32.sh), and a short
# bounded run of each fuzz target (FUZZ_SECONDS, 30 by default; 0 skips them).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
for preset in default asan; do
    echo "== $preset build"
    scripts/build.sh "$preset"
    ctest --preset "$preset" -j"$(nproc)"
done
echo "== tsan build (the tests of work in several threads)"
scripts/build.sh tsan
ctest --preset tsan
echo "== win32 build: TN2008DJdll.dll, its test hosts under Wine"
scripts/win32.sh
if [ "${FUZZ_SECONDS:-30}" -gt 0 ]; then
    echo "== fuzz targets, ${FUZZ_SECONDS:-30}s each"
    scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
fi
