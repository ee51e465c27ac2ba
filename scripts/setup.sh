#!/usr/bin/env bash
# Installs what the drink guide needs from Debian's packages (only what is missing), then
# configures and builds it.
# Usage: scripts/setup.sh [--target NAME]... [preset ...]   (default: the "default" preset, all)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ cmake ninja-build pkg-config clang-format clang-tidy git file
    libxml2-dev
    qt6-base-dev libqt6sql6-sqlite qt6-svg-dev libqt6svg6
    libgtest-dev libbenchmark-dev libsqlite3-dev
    clang libclang-rt-14-dev
    fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
    dpkg-dev desktop-file-utils appstream
    libcups2-dev cups cups-daemon cups-client cups-filters poppler-utils
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    xvfb xauth
)

targets=()
presets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --target)
        targets+=(--target "$2")
        shift 2
        ;;
    *)
        presets+=("$1")
        shift
        ;;
    esac
done
[ ${#presets[@]} -eq 0 ] && presets=(default)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These Debian packages are needed and not installed:" >&2
            echo "    ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), then run this again." >&2
            exit 1
        fi
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
done
