#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on a copy of its seed corpus:
#   tools/fuzz.sh [seconds]     (default 60 per target)
# statusText: host status texts and their base64 form; savedTask: the simulation's reader of
# saved tasks and task strings.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir="$top/build-fuzz"
CC=clang-14 CXX=clang++-14 cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON
cmake --build "$dir" --target qxFuzzStatusText qxFuzzSavedTask --parallel "$(nproc)"
# The libraries share one AddressSanitizer runtime, which has to be loaded first.
runtime=$(clang++-14 -print-file-name=libclang_rt.asan-x86_64.so)
run() {  # target, seed folder
  corpus="$dir/corpus-$1"
  mkdir -p "$corpus"
  cp -n "$2"/* "$corpus"/ 2>/dev/null || true
  LD_PRELOAD="$runtime" ASAN_OPTIONS=detect_leaks=1 "$dir/qxFuzz$1" -max_total_time="$seconds" -max_len=4096 -artifact_prefix="$dir/$1-" "$corpus"
}
run StatusText "$top/tests/fuzz/corpus"
run SavedTask "$top/tests/fuzz/savedTasks"
