#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: when all
# of them are present it changes nothing and asks no registry.
set -euo pipefail

packages=(
    # toolchain
    clang-14 libclang-rt-14-dev lld-14 cmake ninja-build pkg-config python3
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # a virtual display for the tests of the game in a real window
    xvfb xauth
    # the JSON benchmark's peer (nlohmann/json), read beside ours
    nlohmann-json3-dev
    # window and media
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev fonts-noto-core fontconfig
    libfontconfig-dev
    # drawn art kept on disk, compressed
    libzstd-dev
    # wire format, HTTP (client: libcurl; server: Boost.Beast), server store and hashing
    libsimdjson-dev libcurl4-openssl-dev libboost-dev libsqlite3-dev libssl-dev
    # server command line
    libcli11-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
