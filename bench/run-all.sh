#!/usr/bin/env bash
# Builds the program and the benchmarks in build-bench (or the folder given) and prints every
# benchmark table: whole runs under Xvfb (start-up, press to paint, peak RSS; at device pixel
# ratios 1 and 2), JPEG decode against djpeg, and the stripped program's size.
#   bench/run-all.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
rounds=${2:-30}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DLUNAPA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --parallel 2 --target lunapa2002 baseline_window equivalent_window paint_probe jpeg_decode libjpeg_timer >/dev/null

echo "Machine: $(nproc) CPUs ($(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1)), load $(cut -d' ' -f1-3 /proc/loadavg);" \
  "Xvfb $(dpkg-query -W -f '${Version}' xvfb 2>/dev/null), $(openbox --version | head -n1), Qt $(qtpaths6 --qt-version 2>/dev/null)"
echo
bench/session.py "$build" --rounds "$rounds"
echo
bench/session.py "$build" --rounds "$rounds" --ratio 2
echo
bench/jpeg_decode.py "$build" --runs "$rounds"
echo
bench/size.sh "$build"
