#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time on its seed corpus:
#   scripts/fuzz.sh [seconds-per-target] [target ...]
# Findings (crash-*, leak-*, timeout-*) land in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
scripts/build.sh fuzz >/dev/null 2>&1 || scripts/build.sh fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(frm_load_fuzz library_fuzz els_validate_fuzz dbf_table_fuzz)
status=0
for t in "${targets[@]}"; do
    bin=build-fuzz/bin/$t
    [ -x "$bin" ] || { echo "!! $t: not built"; status=1; continue; }
    work=build-fuzz/corpus/$t findings=build-fuzz/findings/$t
    mkdir -p "$work" "$findings"
    echo "== $t for ${seconds}s"
    if ! "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
            -artifact_prefix="$findings/" -print_final_stats=1 "$work" "fuzz/corpus/${t%_fuzz}" \
            >"$findings/log.txt" 2>&1; then
        echo "!! $t found a problem: see $findings/log.txt"; tail -n 30 "$findings/log.txt"; status=1
    else
        grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$findings/log.txt" | tail -n 2
    fi
done
exit $status
