#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole suite six ways, with warnings as
# errors: the normal build (RelWithDebInfo, g++), one under AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks and undefined behaviour fail), a Release build with g++, a
# Debug build with g++ (-O0), a build with clang, and a small one under ThreadSanitizer (the
# module, the stand-ins and the threaded tests only). The trees are built at once; the tests
# then run tree by tree. Last, a host is built against the normal build's install, and the
# library alone is built and installed without the test frameworks (tools/consumer-test.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
jobs=$(nproc)

trees=(build build-sanitize build-release build-debug build-clang build-thread)
declare -A options=(
  [build]=""
  [build-sanitize]="-DQX_SANITIZE=ON"
  [build-release]="-DCMAKE_BUILD_TYPE=Release"
  [build-debug]="-DCMAKE_BUILD_TYPE=Debug"
  [build-clang]="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"
  [build-thread]="-DQX_THREAD_SANITIZE=ON"
)

# Each build's output goes to its log, shown only when that build fails.
logs="$top/build-logs"
mkdir -p "$logs"
declare -A builders=()
for tree in "${trees[@]}"; do
  # shellcheck disable=SC2086  # the options are separate words
  QX_BUILD_JOBS=$(( (jobs + 1) / 2 )) bash "$top/tools/build.sh" "$top/$tree" -DQX_WERROR=ON \
    ${options[$tree]} >"$logs/$tree.log" 2>&1 &
  builders[$tree]=$!
done
failed=0
for tree in "${trees[@]}"; do
  if ! wait "${builders[$tree]}"; then
    echo "=== $tree failed to build:" >&2
    cat "$logs/$tree.log" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1

for tree in "${trees[@]}"; do
  echo "=== tests of $tree"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$top/$tree" --output-on-failure --parallel "$jobs"
done

echo "=== consumer test"
bash "$top/tools/consumer-test.sh" "$top/build"
