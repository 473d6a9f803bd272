#!/bin/sh
# The Windows packages made and tried: check_windows_package.sh <cpack> <build folder>
# <wine folder> <package file name> <version text>. Makes the zip and the installer with CPack,
# checks what the zip holds and that the installer speaks only Italian, then under Wine installs
# silently (/S), checks the program, the Start-menu entries and the uninstall record with its
# version, uninstalls silently and checks that nothing is left.
set -eu
cpack=$1
build=$(cd "$2" && pwd)
wine_dir=$3
name=$4
version=$5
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

# The installer's script: Italian its only language, no English shortcut.
script="$out/_CPack_Packages/win64/NSIS/project.nsi"
[ -f "$script" ] || fail "no $script"
languages=$(sed -n 's/^ *!insertmacro MUI_LANGUAGE "\([^"]*\)".*/\1/p' "$script" | tr '\n' ' ')
[ "$languages" = "Italian " ] || fail "the installer's languages are '$languages', not only Italian"
! grep -q 'Uninstall\.lnk' "$script" || fail "the installer still makes an Uninstall shortcut"

vendor="Programma libero"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Passa Banda'

# Start-menu entries and uninstall records go to all users or to the current one.
shortcuts() {
    find "$prefix/drive_c" -path '*Start Menu/Programs/Passa Banda*' 2>/dev/null || true
}
records() {
    for root in HKLM HKCU; do
        for view in "Software" "Software\\WOW6432Node"; do
            for key in "$view\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Passa Banda" \
                       "$view\\$vendor"; do
                if "$run" "$wine_dir" reg query "$root\\$key" >/dev/null 2>&1; then
                    echo "$root\\$key"
                fi
            done
        done
    done
}

# A value of the uninstall record, under whichever root the installer chose.
record_value() {
    for root in HKLM HKCU; do
        "$run" "$wine_dir" reg query "$root\\$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
            sed -n "s/^ *$1 *REG_SZ *//p"
    done | head -n 1
}

# An earlier run that stopped half-way leaves its install behind.
if [ -d "$install_dir" ]; then
    for uninstaller in Disinstalla.exe Uninstall.exe; do
        [ -f "$install_dir/$uninstaller" ] &&
            "$run" "$wine_dir" "$install_dir/$uninstaller" /S "_?=Z:$(echo "$install_dir" | tr / '\\')" || true
    done
    rm -rf "$install_dir"
fi

"$run" "$wine_dir" "$installer" /S || fail "the installer ended with status $?"

for file in PassaBanda.exe README.md LICENSE Disinstalla.exe; do
    [ -f "$install_dir/$file" ] || fail "no $file in $install_dir"
done
head -c 2 "$install_dir/PassaBanda.exe" | grep -q MZ || fail "PassaBanda.exe is no Windows program"
[ ! -e "$prefix/drive_c/Program Files (x86)/Passa Banda" ] || fail "installed into Program Files (x86)"

link=$(shortcuts | grep '/Passa Banda/Passa Banda\.lnk$' || true)
[ -n "$link" ] || fail "no Start-menu entry 'Passa Banda'; found: $(shortcuts)"
grep -aq 'PassaBanda\.exe' "$link" || fail "the Start-menu entry does not start PassaBanda.exe"
entries=$(ls "$(dirname "$link")" | sort | tr '\n' '/')
[ "$entries" = "Disinstalla Passa Banda.lnk/Passa Banda.lnk/" ] ||
    fail "the Start-menu folder holds '$entries', not the two Italian entries"
grep -aq 'Disinstalla\.exe' "$(dirname "$link")/Disinstalla Passa Banda.lnk" ||
    fail "'Disinstalla Passa Banda' does not start Disinstalla.exe"
[ -n "$(records)" ] || fail "no uninstall record in the registry"

# What the system's list of installed programs shows.
for row in "DisplayName=Passa Banda $version" "DisplayVersion=$version" "Publisher=$vendor"; do
    value=$(record_value "${row%%=*}")
    [ "$value" = "${row#*=}" ] || fail "the uninstall record's ${row%%=*} is '$value', not '${row#*=}'"
done
echo "installed: $install_dir; Start menu: ${link#"$prefix/"}, $entries; version $version"

# The uninstaller copies itself to the temporary folder, starts that copy and returns: wait
# for the copy to finish its work.
"$run" "$wine_dir" "$install_dir/Disinstalla.exe" /S || fail "the uninstaller ended with status $?"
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
