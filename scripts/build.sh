#!/usr/bin/env bash
# scripts/build.sh CONFIG [cmake args...]: configures and builds one of the
# configurations under build/: debug (ASan + UBSan, the tests), release, or fuzz
# (the libFuzzer targets only, with ASan + UBSan). VESTRIK_JOBS caps the parallel
# compile jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

config=${1:?debug, release or fuzz}
shift
targets=()
case "$config" in
    debug) flags=(-DCMAKE_BUILD_TYPE=Debug -DVESTRIK_SANITIZE=ON) ;;
    release) flags=(-DCMAKE_BUILD_TYPE=Release -DVESTRIK_SANITIZE=OFF) ;;
    fuzz)
        flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESTRIK_SANITIZE=OFF -DVESTRIK_FUZZ=ON
               -DVESTRIK_TESTS=OFF -DVESTRIK_BENCHMARKS=OFF)
        targets=(--target fuzzers)
        ;;
    *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac

cmake -S . -B "build/$config" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++-14 \
    "${flags[@]}" "$@" >/dev/null
cmake --build "build/$config" -j "${VESTRIK_JOBS:-$(nproc)}" "${targets[@]}"
