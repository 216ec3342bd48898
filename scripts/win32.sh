#!/usr/bin/env bash
# The Windows build of the field-access library, TN2008DJdll.dll (preset win32, build-win32/):
# installs the MinGW-w64 cross compiler and Wine when they are missing, builds, and runs the
# tests of tests/win32 under Wine without a display. The C test host's Linux run, whose saved
# form and .ELS file the DLL's must equal, comes from the default build (built here if needed).
#   scripts/win32.sh               install, build, test
#   scripts/win32.sh bench [COUNT]  time COUNT validations (command 2) under Wine and on Linux
# When Wine cannot be installed, the DLL is still built and its tables checked, and the Wine
# runs are skipped with a message saying so.
set -euo pipefail
cd "$(dirname "$0")/.."

compiler_packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686)
wine_packages=(wine wine32:i386)

missing() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

apt_install() {
    local sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
        --no-install-recommends "$@" >/dev/null
}

# Installs what is missing. Returns 1 when Wine could not be installed.
install_tools() {
    local need sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    mapfile -t need < <(missing "${compiler_packages[@]}" "${wine_packages[@]}")
    [ ${#need[@]} -eq 0 ] && return 0
    echo "Installing: ${need[*]}"
    # wine32 is an i386 package: the architecture must be known to dpkg and apt first.
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${sudo_cmd[@]}" dpkg --add-architecture i386
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    mapfile -t need < <(missing "${compiler_packages[@]}")
    [ ${#need[@]} -eq 0 ] || apt_install "${need[@]}"
    mapfile -t need < <(missing "${wine_packages[@]}")
    [ ${#need[@]} -eq 0 ] || apt_install "${need[@]}" || return 1
}

seconds() { date +%s; }

start=$(seconds)
have_wine=1
install_tools || have_wine=0
installed=$(seconds)

# The Linux side of the comparison: the C host over libTN2008DJdll.so.
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build --preset default --target tn-dll-host -- -j"$(nproc)" >/dev/null
cmake --preset win32 >/dev/null
cmake --build --preset win32 -- -j"$(nproc)"
built=$(seconds)

if [ "${1:-}" = bench ]; then
    count=${2:-10000}
    sample=$PWD/samples/jobs/1234.FRM
    echo "== Linux, libTN2008DJdll.so"
    build/bin/tn-dll-host bench "$sample" "$PWD/build-win32/work/bench-linux" "$count"
    echo "== Wine, TN2008DJdll.dll"
    export WINEPREFIX=$PWD/build-win32/wine-prefix
    [ -d "$WINEPREFIX/drive_c" ] || tests/win32/wine-prefix.sh "$WINEPREFIX" >/dev/null
    tests/win32/wine-run.sh build-win32/tn-dll-host.exe bench "Z:${sample//\//\\}" \
        "Z:${PWD//\//\\}\\build-win32\\work\\bench-wine" "$count"
    exit 0
fi

if [ $have_wine = 1 ]; then
    ctest --preset win32
else
    echo "SKIPPED: Wine (wine32) could not be installed on this machine; TN2008DJdll.dll was"
    echo "built and its export and import tables checked, but no test host ran under Wine."
    ctest --preset win32 -LE wine
fi
tested=$(seconds)
echo "win32: install $((installed - start)) s, build $((built - installed)) s," \
     "tests $((tested - built)) s"
