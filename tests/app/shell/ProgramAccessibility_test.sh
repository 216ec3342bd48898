#!/usr/bin/env bash
# Runs ProgramAccessibility_test.py in a D-Bus session of its own (which starts the
# accessibility bus on demand) on an X server of its own.
#   ProgramAccessibility_test.sh BIN_DIR SOURCE_DIR
# Exit code 77 (skipped) when the session bus, the X server or the Python bindings are missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session xvfb-run /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is missing"
        exit 77
    fi
done
exec timeout 90 dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    /usr/bin/python3 "$here/ProgramAccessibility_test.py" "$@"
