#!/usr/bin/env bash
# Times tn2008dj-cli validate on a folder of 10,000 copies of the sample form and 1,000
# invalid ones, as a whole process (start, listing, load, ELS build, validation, output), with
# one and with two threads; prints the median wall time of each, the speed-up and the peak
# memory.   scripts/bench-batch.sh [runs] [path/to/tn2008dj-cli]
# On a machine other work keeps busy the figures say more about that work; as root,
# `chrt -f 10 scripts/bench-batch.sh` gives the run the processors while it lasts.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
cli=${2:-build/bin/tn2008dj-cli}
[ -x "$cli" ] || { echo "build first: scripts/build.sh default" >&2; exit 2; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/forms"
# Copies made by one process (perl is part of every Debian system).
copy() {
    perl -e 'open my $in, "<:raw", $ARGV[0] or die "$ARGV[0]: $!"; local $/; my $bytes = <$in>;
             for my $i (1 .. $ARGV[2]) {
                 my $name = sprintf "%s/%s%05d.FRM", $ARGV[1], $ARGV[3], $i;
                 open my $out, ">:raw", $name or die "$name: $!";
                 print $out $bytes; close $out or die "$name: $!";
             }' "$@"
}
copy samples/jobs/1234.FRM "$dir/forms" 10000 S
cp samples/jobs/1234.FRM "$dir/invalid.FRM"
"$cli" set "$dir/invalid.FRM" 3=12345678 >/dev/null  # a tax agent number with a bad check digit
copy "$dir/invalid.FRM" "$dir/forms" 1000 I

expected="11000 forms: 10000 valid, 1000 invalid, 0 errors"
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
"$cli" validate --jobs 1 "$dir/forms" >/dev/null || true  # warm the file cache

for jobs in 1 2; do
    : >"$dir/times"
    : >"$dir/memory"
    for ((run = 0; run < runs; run++)); do
        start=$(date +%s%N)
        /usr/bin/time -f %M -o "$dir/rss" "$cli" validate --jobs "$jobs" "$dir/forms" \
            >"$dir/out" && status=0 || status=$?
        end=$(date +%s%N)
        [ "$status" -eq 1 ] && [ "$(tail -n 1 "$dir/out")" = "$expected" ] ||
            { echo "unexpected result (exit $status): $(tail -n 1 "$dir/out")" >&2; exit 1; }
        echo $(((end - start) / 1000)) >>"$dir/times"
        tail -n 1 "$dir/rss" >>"$dir/memory"
    done
    time_us=$(median <"$dir/times")
    rss_kb=$(sort -n "$dir/memory" | tail -n 1)
    printf 'jobs %d: median %d ms of %d runs (all: %s ms), peak memory %d KB\n' "$jobs" \
        $((time_us / 1000)) "$runs" "$(sort -n "$dir/times" | awk '{ printf "%d ", $1 / 1000 }' | sed 's/ $//')" \
        "$rss_kb"
    eval "median_$jobs=$time_us"
done
awk -v one="$median_1" -v two="$median_2" 'BEGIN { printf "speed-up with two threads: %.2f\n", one / two }'
