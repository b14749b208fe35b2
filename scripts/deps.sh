#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and playing need.
# Only what is missing is installed, so a second run costs a few dpkg queries.
# With --test it adds what only the tests use: the browser that the progress
# report is opened in, the sound server that Read Aloud's engine test
# speaks into, and the display, session bus and AT-SPI client that the
# accessible tree is read with.
set -euo pipefail

PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
    # Read Aloud: the speech module (its CMake files need the QML ones) and
    # the engine that speaks without a daemon.
    qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
    qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev clang-format clang-tidy-14
    fonts-liberation
    libhunspell-dev hunspell-en-us
)
if [ "${1:-}" = "--test" ]; then
    PACKAGES+=(chromium pulseaudio xvfb openbox dbus-daemon at-spi2-core python3-pyatspi)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
