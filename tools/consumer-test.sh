#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and builds examples/exampleHost.c and
# examples/minimalHost.c against the installed files twice, through the CMake package
# (tests/consumer/) and through pkg-config, and examples/eventHost.c through pkg-config; each
# must print what its in-tree build prints. The examples take the simulated framework's values
# from the installed qxzertaQORSimulationValues.h.
# A C++ host that includes every installed header is built from the install alone, and
# pkg-config's private libraries must name every library the installed module needs. Last, the
# library is built and installed alone (-DBUILD_TESTING=OFF) without the test frameworks.
#   tools/consumer-test.sh <build-dir>
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
# The example host saves a task: into a folder of this run's own.
export QXZRTFU_STORAGE="$work/storage"

cmake --install "$build" --prefix "$prefix" >/dev/null
# The library directory is the tree's GNUInstallDirs one (lib, or lib/<multiarch> for /usr).
PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name qxzertaQOR.pc)")
export PKG_CONFIG_PATH
libdir=$(pkg-config --variable=libdir qxzertaQOR)
soname="libqxzertaQOR.so.$(pkg-config --modversion qxzertaQOR | cut -d. -f1)"
readelf -d "$libdir/$soname" | grep -q "Library soname: \[$soname\]"
if ls "$prefix/include" | grep -qv '^qxzertaQOR'; then
  echo "the install holds headers that are not the library's own" >&2
  exit 1
fi

# Every installed header stands alone: one C++ file includes them all and calls a version
# export, built with nothing but what pkg-config gives.
{
  for header in "$prefix/include"/*; do echo "#include \"$(basename "$header")\""; done
  echo 'int main() { int32_t status = 0; return qxzertaQOR::getCurrentVersion(status)._value == 0; }'
} >"$work/everyHeader.cpp"
c++ -std=c++17 -Wall -Wextra -Werror "$work/everyHeader.cpp" -o "$work/every-header-host" \
  $(pkg-config --cflags --libs qxzertaQOR) -Wl,-rpath,"$libdir"
env -u LD_LIBRARY_PATH "$work/every-header-host"

# A link that names every library itself (static or private) gets each one the module needs.
private=" $(pkg-config --libs --static qxzertaQOR) "
for needed in $(readelf -d "$libdir/$soname" | sed -n 's/.*Shared library: \[lib\([^.]*\)\.so.*/\1/p'); do
  case "$needed" in c | m | gcc_s | pthread | dl) continue ;; esac
  if [[ "$private" != *" -l$needed "* ]]; then
    echo "pkg-config --static does not name lib$needed, which the library links" >&2
    exit 1
  fi
done
c++ "$work/everyHeader.cpp" -o "$work/private-link-host" \
  $(pkg-config --cflags --libs --static qxzertaQOR) -Wl,--no-as-needed -Wl,-rpath,"$libdir"
env -u LD_LIBRARY_PATH "$work/private-link-host"

cmake -S "$top/tests/consumer" -B "$work/cmake-host" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_C_FLAGS=-Werror >/dev/null
cmake --build "$work/cmake-host" >/dev/null

# A host built this way finds the library through the run path it is given, or through the
# loader's cache where the prefix is a system one.
cc -std=c99 -Wall -Wextra -Werror "$top/examples/exampleHost.c" -o "$work/pkg-config-host" \
  $(pkg-config --cflags --libs qxzertaQOR) -Wl,-rpath,"$libdir" -ldl

# Every host opens the library by its soname; the in-tree one finds it in the build tree, the
# others only where they were told at build time.
LD_LIBRARY_PATH="$build" "$build/exampleHost" "$soname" >"$work/in-tree.txt"
env -u LD_LIBRARY_PATH "$work/cmake-host/exampleHost" "$soname" >"$work/cmake.txt"
env -u LD_LIBRARY_PATH "$work/pkg-config-host" "$soname" >"$work/pkg-config.txt"
diff "$work/in-tree.txt" "$work/cmake.txt"
diff "$work/in-tree.txt" "$work/pkg-config.txt"

# The README's host links the library: built both ways, it prints what the in-tree one prints.
test -f "$(pkg-config --variable=simulationvalues qxzertaQOR)"
cc -std=c99 -Wall -Wextra -Werror "$top/examples/minimalHost.c" -o "$work/pkg-config-minimal-host" \
  $(pkg-config --cflags --libs qxzertaQOR) -Wl,-rpath,"$libdir"
"$build/minimalHost" >"$work/in-tree-minimal.txt"
env -u LD_LIBRARY_PATH "$work/cmake-host/minimalHost" >"$work/cmake-minimal.txt"
env -u LD_LIBRARY_PATH "$work/pkg-config-minimal-host" >"$work/pkg-config-minimal.txt"
diff "$work/in-tree-minimal.txt" "$work/cmake-minimal.txt"
diff "$work/in-tree-minimal.txt" "$work/pkg-config-minimal.txt"

# The event host too, built the pkg-config way, against the in-tree one.
cc -std=c99 -Wall -Wextra -Werror "$top/examples/eventHost.c" -o "$work/pkg-config-event-host" \
  $(pkg-config --cflags --libs qxzertaQOR) -Wl,-rpath,"$libdir" -ldl -pthread
LD_LIBRARY_PATH="$build" "$build/eventHost" "$soname" >"$work/in-tree-events.txt"
env -u LD_LIBRARY_PATH "$work/pkg-config-event-host" "$soname" >"$work/pkg-config-events.txt"
diff "$work/in-tree-events.txt" "$work/pkg-config-events.txt"

# A packager's build: the library alone, with the test frameworks out of reach (CMake refuses
# to configure if anything still asks for them), installs the same files as the full tree.
library_only="$work/library-only"
cmake -S "$top" -B "$library_only" -G Ninja --no-warn-unused-cli -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$library_only" --parallel "${QX_BUILD_JOBS:-$(nproc)}" >/dev/null
cmake --install "$library_only" --prefix "$work/library-only-prefix" >/dev/null
diff <(cd "$prefix" && find . | sort) <(cd "$work/library-only-prefix" && find . | sort)
echo "consumer test passed: the CMake package and pkg-config hosts print what the in-tree host prints, and the library alone installs without the test frameworks"
