#!/usr/bin/env bash
# Start-up time, memory and size of the release shell against a bare WebKitGTK program loading the same files.
# Builds the front end and both programs into temporary folders, then runs the alternating runs under Xvfb.
# Usage: bench/shell_startup.sh [RUNS]
#   BENCH_BUILD: the CMake build folder (default /tmp/bench-build)
#   BENCH_DIST:  an already built front end to use as is (default: build one into /tmp/bench-dist)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-/tmp/bench-build}
dist=${BENCH_DIST:-/tmp/bench-dist}
runs=${1:-10}

cd "$root"
if [[ -z ${BENCH_DIST:-} ]]; then
  npx vite build --mode production --outDir "$dist" --emptyOutDir --logLevel warn
fi
log="$build/bench-build.log"
mkdir -p "$build"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELQUORA_BENCH=ON -DVELQUORA_DIST_DIR="$dist" &&
  cmake --build "$build" -j 10 --target velquora bare_webkit load_probe; } >"$log" 2>&1; then
  tail -n 40 "$log"
  exit 1
fi

# The private session bus reports every service it starts; keep that out of the figures.
xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- \
  node --import tsx bench/shellStartup.ts \
  "$build/shell/velquora" "$build/bench/bare_webkit" "$build/bench/load_probe.so" "$dist" "$runs" 2>&1 |
  grep -v -e '^dbus-daemon' -e 'SpiRegistry'
