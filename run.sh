#!/usr/bin/env bash
# Sets up what is missing, builds, and runs the main job on the bundled sample:
# shows the sample claim, the ELS text built from it and its validation.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# The build speaks only when it fails.
build_log=$(mktemp)
trap 'rm -f "$build_log"' EXIT
scripts/build.sh default >"$build_log" 2>&1 || { cat "$build_log" >&2; exit 1; }
cli=build/bin/tn2008dj-cli
sample=samples/jobs/1234.FRM
echo "== Claim in $sample"
"$cli" show "$sample"
echo "== ELS text"
"$cli" els "$sample"
echo "== Validation"
if "$cli" validate --all "$sample"; then
    echo "valid"
else
    echo "invalid"
fi
echo "== Printed claim"
# Exit 1 only says the form is invalid; the report is written either way.
"$cli" export "$sample" build/claim-1234.pdf || [ $? -eq 1 ]
echo "The sample claim's report is in $(pwd)/build/claim-1234.pdf"
echo "== The form program"
# The program works on a copy of the sample job, so saving leaves the sample as it is.
mkdir -p build/sample-job
cp -n "$sample" build/sample-job/ 2>/dev/null || true
start=(build/bin/TN2008DJ RETURN=1234 "DIR=$(pwd)/build/sample-job")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Opening: ${start[*]}"
    "${start[@]}"
else
    build/bin/tn-screenshots build/screens RETURN=1234 "DIR=$(pwd)/build/sample-job" >/dev/null
    echo "No display: pictures of the screens are in $(pwd)/build/screens/."
    echo "To run the program on a display: ${start[*]}"
    echo "(or under the stand-in host: build/bin/norvik-host-sim run --settings /tmp/host --job 1234 --data $(pwd)/build/sample-job build/bin/TN2008DJ)"
fi
