#!/usr/bin/env bash
# Configures and builds one tree: tools/build.sh <build-dir> [extra cmake arguments...]
# QX_BUILD_JOBS, when set, is the number of compilers run at once (default: one per core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" --parallel "${QX_BUILD_JOBS:-$(nproc)}"
