#!/usr/bin/env bash
# Checks TN2008DJdll.dll with objdump: a 32-bit image whose export table holds exactly the
# names and ordinals of the .def file (ordinal base 1, no decorated names), importing from
# system DLLs only (the C++ runtime is linked in). Prints the export table.
#   check-dll.sh OBJDUMP DLL DEF
set -euo pipefail
objdump=$1 dll=$2 def=$3
dump=$("$objdump" -p "$dll")
status=0
fail() { echo "FAILED: $*"; status=1; }

grep -Eq '^Magic[[:space:]]+010b[[:space:]]+\(PE32\)' <<<"$dump" || fail "not a 32-bit (PE32) image"
base=$(sed -n 's/^Ordinal Base[[:space:]]*\([0-9]*\)$/\1/p' <<<"$dump")
[ "$base" = 1 ] || fail "ordinal base is '$base', not 1"

# "Name = Name@N @ordinal" lines of the .def, as "ordinal name".
expected=$(sed -n 's/^[[:space:]]*\([A-Za-z_][A-Za-z_0-9]*\)[[:space:]]*=[[:space:]]*[A-Za-z_0-9]*@[0-9]*[[:space:]]*@\([0-9]*\).*$/\2 \1/p' "$def" | sort -n)
# "[ index] Name" lines of the export table, index counted from the ordinal base.
actual=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[[[:space:]]*\([0-9]*\)\][[:space:]]*\(.*\)$/\1 \2/p' <<<"$dump" |
         awk -v base="${base:-1}" '{ print $1 + base, $2 }' | sort -n)
functions=$(sed -n 's/^[[:space:]]*Export Address Table[[:space:]]*\([0-9a-f]*\)$/\1/p' <<<"$dump" | head -1)
[ -n "$expected" ] || fail "no exports read from $def"
if [ "$expected" != "$actual" ]; then
    fail "exports differ from $def"
    diff <(echo "$expected") <(echo "$actual") || true
fi
[ "$((16#${functions:-0}))" = "$(wc -l <<<"$expected")" ] ||
    fail "export address table has $((16#${functions:-0})) entries"
grep -q '@' <<<"$actual" && fail "a decorated name is exported"

imports=$(sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p' <<<"$dump")
for name in $imports; do
    case "${name,,}" in
        kernel32.dll | user32.dll | version.dll | msvcrt.dll | advapi32.dll | ntdll.dll) ;;
        *) fail "imports $name, which is not a system DLL" ;;
    esac
done

echo "Exports of $(basename "$dll") (ordinal name):"
sed 's/^/  /' <<<"$actual"
echo "Imports: $(echo $imports)"
echo "Size: $(stat -c %s "$dll") bytes"
exit $status
