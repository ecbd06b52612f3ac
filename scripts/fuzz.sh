#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for a bounded time.
#
#   scripts/fuzz.sh [--short | --time SECONDS] [TARGET...]
#
# Every target runs by default, 60 s each, from a fresh random seed; --time sets the time.
# Each target starts from its seeds, its saved regressions and the program's own pictures,
# and keeps what it learns in build-fuzz/corpus/TARGET. --short (CI) runs each for 100000
# inputs from seed 1 and from those starting inputs alone: as long on a slow machine as on
# a fast one, and starting the same way every time. (Not the same bit for bit: libFuzzer
# also learns from compared values, and pointers differ from run to run.)
# A crash, hang, leak, over-read, undefined behaviour or foreign exception stops the target
# and leaves its input in build-fuzz/findings/TARGET/; the script then exits non-zero.
# Logs: build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
short=false
targets=()
while (($#)); do
  case $1 in
    --short) short=true ;;
    --time) seconds=$2; shift ;;
    -h | --help) sed -n '2,15s/^# \{0,1\}//p' "$0"; exit 0 ;;
    *) targets+=("$1") ;;
  esac
  shift
done

build=build-fuzz
mkdir -p "$build"
if ! { cmake -S tests/fuzz/libfuzzer -B "$build" -DCMAKE_CXX_COMPILER=clang++ &&
       cmake --build "$build" -j2; } >"$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  exit 1
fi
if ((${#targets[@]} == 0)); then
  for binary in "$build"/fuzz_*; do targets+=("${binary##*/fuzz_}"); done
fi

# The program's own files each target also starts from.
program_inputs() {
  case $1 in
    bitmap) echo assets/image6.bmp ;;
    icon) echo assets/icon.ico ;;
    jpeg_header | jpeg_decode) echo assets/image3.jpg assets/image4.jpg assets/image5.jpg ;;
    form_definition) echo tests/vcl/forms/* ;;
  esac
}

# A number from libFuzzer's final statistics.
final_stat() { sed -n "s/^stat::$2: *//p" "$1" | tail -n 1; }

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0
mkdir -p "$build/logs"
failed=()
report="$(printf '%-16s %10s %8s %10s %8s  %s' target runs exec/s corpus rss_mb result)"
for target in "${targets[@]}"; do
  if $short; then
    corpus=$build/corpus-short/$target
    rm -rf "$corpus"
    # A fixed amount of work from a fixed seed; the time is only a cap, for a machine far
    # slower than expected.
    budget=(-seed=1 -runs=100000 -max_total_time=300) budget_text="100000 inputs"
  else
    corpus=$build/corpus/$target
    budget=(-max_total_time="$seconds") budget_text="$seconds s"
  fi
  findings=$build/findings/$target log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$build/inputs/$target"
  # libFuzzer reads every folder and writes new inputs to the first only.
  for input in $(program_inputs "$target"); do cp "$input" "$build/inputs/$target/"; done
  folders=("$corpus" "tests/fuzz/seeds/$target" "$build/inputs/$target")
  [[ -d tests/fuzz/regressions/$target ]] && folders+=("tests/fuzz/regressions/$target")
  options=("${budget[@]}" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/")
  [[ -f tests/fuzz/$target.dict ]] && options+=(-dict="tests/fuzz/$target.dict")

  echo "fuzzing $target for $budget_text" >&2
  result=ok
  "$build/fuzz_$target" "${options[@]}" "${folders[@]}" >"$log" 2>&1 || result=FOUND
  [[ $result == ok ]] || failed+=("$target")
  report+=$'\n'"$(printf '%-16s %10s %8s %10s %8s  %s' "$target" "$(final_stat "$log" number_of_executed_units)" \
    "$(final_stat "$log" average_exec_per_sec)" "$(find "$corpus" -type f | wc -l)" "$(final_stat "$log" peak_rss_mb)" "$result")"
done

echo "$report"
if ((${#failed[@]})); then
  for target in "${failed[@]}"; do
    echo "$target: $(grep -m 1 -E 'SUMMARY|broken promise|ERROR' "$build/logs/$target.log")" >&2
  done
  echo "inputs in $build/findings/, logs in $build/logs/" >&2
  exit 1
fi
