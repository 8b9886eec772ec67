#!/usr/bin/env bash
# scripts/build.sh CONFIG [cmake args...]: configures and builds one of the two
# configurations under build/: debug (ASan + UBSan, the tests) or release.
set -euo pipefail
cd "$(dirname "$0")/.."

config=${1:?debug or release}
shift
case "$config" in
    debug) flags=(-DCMAKE_BUILD_TYPE=Debug -DVESTRIK_SANITIZE=ON) ;;
    release) flags=(-DCMAKE_BUILD_TYPE=Release -DVESTRIK_SANITIZE=OFF) ;;
    *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac

cmake -S . -B "build/$config" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    "${flags[@]}" "$@" >/dev/null
cmake --build "build/$config" -j "$(nproc)"
