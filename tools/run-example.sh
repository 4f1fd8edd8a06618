#!/usr/bin/env bash
# Installs, builds, and runs the example hosts against the library.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/install-deps.sh"
bash "$top/tools/build.sh" "$top/build"
"$top/build/exampleHost" "$top/build/libqxzertaQOR.so"
"$top/build/eventHost" "$top/build/libqxzertaQOR.so"
"$top/build/minimalHost"
