#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it on a copy of its seed corpus:
#   tools/fuzz.sh [seconds]     (default 60)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir="$top/build-fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON
cmake --build "$dir" --target qxFuzzStatusText --parallel "$(nproc)"
corpus="$dir/corpus-statusText"
mkdir -p "$corpus"
cp -n "$top"/tests/fuzz/corpus/* "$corpus"/ 2>/dev/null || true
# The libraries share one AddressSanitizer runtime, which has to be loaded first.
runtime=$(clang++-14 -print-file-name=libclang_rt.asan-x86_64.so)
LD_PRELOAD="$runtime" ASAN_OPTIONS=detect_leaks=1 "$dir/qxFuzzStatusText" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$dir/" "$corpus"
