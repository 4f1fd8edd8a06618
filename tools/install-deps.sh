#!/usr/bin/env bash
# Installs what the build and the tests need, only where something is missing.
set -euo pipefail
# clang builds one of the test trees and the fuzz target; its sanitizer and fuzzer runtimes
# come in libclang-rt-14-dev, only recommended by clang and so named here. pkg-config builds
# the consumer test's host.
packages=(cmake ninja-build g++ gcc python3 binutils libgtest-dev libgmock-dev
          libbenchmark-dev libb64-dev locales-all nlohmann-json3-dev
          clang libclang-rt-14-dev pkg-config)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
