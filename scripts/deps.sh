# Sourced by every script that installs what it needs (scripts/, bench/): every list of Debian
# packages, install_missing to install those of a list that are missing, and the Italian
# locale that the tests use. Safe to run again.
set -euo pipefail

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"
    fi
}

install_italian_locale() {
    if ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
        echo "Installing the locale it_IT.UTF-8"
        as_root sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen ||
            echo 'it_IT.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
        as_root locale-gen >/dev/null
    fi
}

# What building and starting the program needs, Qt's Italian texts included; configuring the
# tree also finds GoogleTest and Google Benchmark.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-translations-l10n fonts-liberation2
    libgtest-dev libbenchmark-dev)

# The tests beside the build's: the simulator, Clang for the fuzzers, an X server and a window
# manager, the desktop and package checkers, the accessibility bus, and Orca with a speech
# server and real keys for the screen-reader tests.
test_packages=(locales ngspice clang libclang-rt-14-dev xvfb x11-utils binutils-mingw-w64-x86-64
    desktop-file-utils appstream dpkg-dev lintian at-spi2-core dbus python3-gi gir1.2-atspi-2.0
    openbox orca speech-dispatcher xdotool procps)

# The start-up benchmarks (bench/): an X server, and Xlib and a compiler for the probe that
# times a window's map.
bench_packages=(g++ xvfb x11-utils libx11-dev)

# The Windows program: the mingw-w64 cross compiler, GoogleTest's source to build for it, and
# Wine with the Windows bitmap fonts and Xvfb to run its tests; NSIS for its installer.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    googletest wine wine64 fonts-wine xvfb x11-utils nsis)

# The page: clang-22 for wasm32-wasi and its libraries, binaryen, esbuild, the font subsetter
# and Liberation Sans; Chromium for the page tests (driven by playwright-core from npm) and
# poppler-utils to read back and picture the printed sheet.
web_packages=(cmake ninja-build clang-22 lld-22 libc++-22-dev-wasm32 libclang-rt-22-dev-wasm32
    wasi-libc binaryen esbuild fonttools python3-brotli fonts-liberation2)
web_test_packages=(chromium poppler-utils)

# The Windows program's screenshots (scripts/windows_screenshots.sh): ImageMagick's import.
screenshot_packages=(imagemagick)

# Node.js for the module's tests and the page tests: the machine's own when there is one.
install_node() {
    command -v node >/dev/null && command -v npm >/dev/null || install_missing nodejs npm
}
