#!/usr/bin/env bash
# Runs a Windows program under Wine without a display, in the prefix WINEPREFIX (made by
# wine-prefix.sh): the emulator of the win32 build's tests.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix made by wine-prefix.sh}"
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
exec wine "$@"
