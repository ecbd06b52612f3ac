#!/usr/bin/env bash
# The program's size once stripped, with every picture and text built in (target: < 2 MB).
#   bench/size.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build-bench}
program="$build/app/lunapa2002"
[[ -x $program ]] || { echo "$program is missing: build $build first" >&2; exit 1; }
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
strip -o "$stripped" "$program"
bytes=$(stat -c %s "$stripped")
echo "Stripped binary with its pictures (target: < 2 MB, 2000000 bytes)"
echo "  lunapa2002: $bytes bytes, $(awk -v b="$bytes" 'BEGIN {printf "%.2f", b / 1e6}') MB:" \
  "target $( ((bytes < 2000000)) && echo met || echo missed)"
