#!/usr/bin/env bash
# Writes the sample job samples/jobs/1234.FRM with the command-line tool: a complete, valid
# production DJ claim with two claim lines.
#   scripts/make-sample.sh [path/to/tn2008dj-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bin/tn2008dj-cli}
form=samples/jobs/1234.FRM
rm -f "$form"
"$cli" set "$form" \
    2=N 3=12345676 5=001 8=CLM 10=30 \
    12=NOR-1234 "13=Harbour Oil Recyclers Pty Ltd" "14=51 824 753 556" \
    15=01/07/2007 16=30/06/2008 17=15/07/2008 21=Y \
    "22=Jane Citizen" 23=02 24=95551234 \
    --claim CAT1:125000,CAT3:40000
