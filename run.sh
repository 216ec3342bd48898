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
