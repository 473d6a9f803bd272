#!/usr/bin/env bash
# Screenshots of PassaBanda.exe under Wine on a private Xvfb, inside a Wine desktop so that the
# frame, the title and the icon show: with the bitmap "MS Sans Serif" of fonts-wine and with
# Liberation Sans in its place, each as it starts and after the worked example, which
# worked_example_driver.exe types and computes with Calcola and Dimensiona C1 e C2. Needs the
# windows preset built (another build of it: PASSABANDA_BUILD=<its folder>); writes
# <folder>/screenshots/passabanda-{bitmap,liberation}.png
# and passabanda-{bitmap,liberation}-worked-example.png. PASSABANDA_SCREENSHOT_DPI=144 (or any
# other dpi) sets the prefix's LogPixels, the desktop scaled alike, and ends each name in -144.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
install_missing "${windows_packages[@]}" "${screenshot_packages[@]}"
build=${PASSABANDA_BUILD:-build/windows}  # the windows preset's folder, or another build of it
windows_path() { echo "Z:$(pwd | tr / '\\')\\${1//\//\\}"; }
exe=$(windows_path "$build/window/win32/PassaBanda.exe")
driver=$(windows_path "$build/tests/win32/worked_example_driver.exe")
out=$build/screenshots
wine=$out/wine  # a prefix of its own, apart from the one the tests use
mkdir -p "$out"
dpi=${PASSABANDA_SCREENSHOT_DPI:-96}
scaled() { echo $(($1 * dpi / 96)); }
desktop=$(scaled 800)x$(scaled 600)
suffix=
[ "$dpi" = 96 ] || suffix=-$dpi

source scripts/xvfb.sh
trap stop_xvfb EXIT
start_xvfb "$out" "$(scaled 1024)x$(scaled 768)x24"

shot() { import -window root -crop "$desktop+0+0" +repage "$out/$1$suffix.png"; }

desktop_key='HKCU\Control Panel\Desktop'
for fonts in bitmap liberation; do
    export PASSABANDA_WINE_FONTS=$fonts
    cmake/wine-run.sh "$wine" wineboot >/dev/null 2>&1 || true  # makes the prefix
    # Wine's own 96 unless asked; read by each program as it starts.
    if [ "$dpi" = 96 ]; then
        cmake/wine-run.sh "$wine" reg delete "$desktop_key" /v LogPixels /f >/dev/null 2>&1 || true
    else
        cmake/wine-run.sh "$wine" reg add "$desktop_key" /v LogPixels /t REG_DWORD /d "$dpi" /f \
            >/dev/null 2>&1
    fi
    cmake/wine-run.sh "$wine" explorer "/desktop=shot,$desktop" "$exe" &
    program=$!
    sleep 3
    shot "passabanda-$fonts"
    # The driver runs on the same Wine desktop, where it finds the window.
    cmake/wine-run.sh "$wine" explorer "/desktop=shot,$desktop" "$driver"
    sleep 1
    shot "passabanda-$fonts-worked-example"
    cmake/wine-run.sh "$wine" wineserver -k || true
    wait $program || true
done
rm -f "$out/display"
ls -l "$out"
