#!/bin/sh
# The Windows packages made and tried: check_windows_package.sh <cpack> <build folder>
# <wine folder> <package file name>. Makes the zip and the installer with CPack, checks what the
# zip holds, then under Wine installs silently (/S), checks the program, the Start-menu entry and
# the uninstall record, uninstalls silently and checks that nothing is left.
set -eu
cpack=$1
build=$(cd "$2" && pwd)
wine_dir=$3
name=$4
here=$(cd "$(dirname "$0")" && pwd)
run="$here/wine-run.sh"
out="$build/package-check"
prefix="$wine_dir/prefix"
programs="$prefix/drive_c/Program Files"
install_dir="$programs/Passa Banda"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out" -G "ZIP;NSIS" >"$out.log" 2>&1 ||
    { cat "$out.log" >&2; fail "cpack"; }
zip="$out/$name.zip"
installer="$out/$name.exe"
[ -f "$zip" ] || fail "no $zip"
[ -f "$installer" ] || fail "no $installer"

# The zip: the program, the README and the licence in one folder, nothing else.
listed=$(cd "$out" && cmake -E tar tf "$zip" | grep -v '/$' | sort | tr '\n' ' ')
expected="$name/LICENSE $name/PassaBanda.exe $name/README.md "
[ "$listed" = "$expected" ] || fail "the zip holds '$listed', not '$expected'"

# Start-menu entries and uninstall records go to all users or to the current one.
shortcuts() {
    find "$prefix/drive_c" -path '*Start Menu/Programs/Passa Banda*' 2>/dev/null || true
}
records() {
    for root in HKLM HKCU; do
        for view in "Software" "Software\\WOW6432Node"; do
            for key in "$view\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Passa Banda" \
                       "$view\\Passa Banda developers"; do
                if "$run" "$wine_dir" reg query "$root\\$key" >/dev/null 2>&1; then
                    echo "$root\\$key"
                fi
            done
        done
    done
}

# An earlier run that stopped half-way leaves its install behind.
if [ -d "$install_dir" ]; then
    [ -f "$install_dir/Uninstall.exe" ] &&
        "$run" "$wine_dir" "$install_dir/Uninstall.exe" /S "_?=Z:$(echo "$install_dir" | tr / '\\')" || true
    rm -rf "$install_dir"
fi

"$run" "$wine_dir" "$installer" /S || fail "the installer ended with status $?"

for file in PassaBanda.exe README.md LICENSE Uninstall.exe; do
    [ -f "$install_dir/$file" ] || fail "no $file in $install_dir"
done
head -c 2 "$install_dir/PassaBanda.exe" | grep -q MZ || fail "PassaBanda.exe is no Windows program"
[ ! -e "$prefix/drive_c/Program Files (x86)/Passa Banda" ] || fail "installed into Program Files (x86)"

link=$(shortcuts | grep '/Passa Banda/Passa Banda\.lnk$' || true)
[ -n "$link" ] || fail "no Start-menu entry 'Passa Banda'; found: $(shortcuts)"
grep -aq 'PassaBanda\.exe' "$link" || fail "the Start-menu entry does not start PassaBanda.exe"
[ -n "$(records)" ] || fail "no uninstall record in the registry"
echo "installed: $install_dir; Start menu: ${link#"$prefix/"}"

# The uninstaller copies itself to the temporary folder, starts that copy and returns: wait
# for the copy to finish its work.
"$run" "$wine_dir" "$install_dir/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
tries=0
while [ -e "$install_dir" ] || [ -n "$(shortcuts)" ] || [ -n "$(records)" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 120 ]; then
        [ -e "$install_dir" ] && find "$install_dir" >&2
        fail "left behind after uninstalling: $(shortcuts) $(records)"
    fi
    sleep 0.5
done
echo "uninstalled: nothing left"
