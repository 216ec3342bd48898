#!/usr/bin/env bash
# Makes a fresh 32-bit Wine prefix at $1 without a display (no Mono or Gecko installers).
#   wine-prefix.sh PREFIX        make it
#   wine-prefix.sh PREFIX stop   stop its wine server
set -euo pipefail
export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ "${2:-}" = stop ]; then
    wineserver -k 2>/dev/null || true
    exit 0
fi
rm -rf "$WINEPREFIX"
wineboot --init 2>&1 | grep -v -e "^wine: created the configuration directory" \
    -e "configuration in .* has been updated" || true
wineserver -w
test -d "$WINEPREFIX/drive_c/windows/system32"
echo "Wine prefix ready: $WINEPREFIX ($(wine --version))"
