#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test, in
# stages, each timed:
#   format     every C++ file laid out as .clang-format says
#   build      the program and its tests (build-test)
#   test       every test of that build: unit, offscreen widget, end-to-end
#              under Xvfb, the strace audit, the valgrind leak check, the soak,
#              the packaging tests, and the package built and tested on Debian
#              trixie and sid
#   asan-build the same with AddressSanitizer and UndefinedBehaviorSanitizer
#              (build-asan)
#   asan-test  every test of the sanitized build, its installed program too
#              (the packaging tests left out)
#   fuzz       a short run of every fuzz target (clang, build-fuzz)
# Arguments are passed to both ctest runs (e.g. -LE soak, -R e2e_).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

jobs=$(nproc)
timings=()
report_timings() {
  ((${#timings[@]} == 0)) || printf 'stage %s\n' "${timings[@]}"
}
trap report_timings EXIT

# stage NAME COMMAND...: runs a stage and notes how long it took.
stage() {
  local name=$1 started=$SECONDS
  shift
  echo "=== $name"
  "$@"
  timings+=("$(printf '%-10s %4d s' "$name" $((SECONDS - started)))")
}

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
sanitizers=$PWD/tests/sanitizers
# Leaks and undefined behaviour fail a test as a crash does; the suppressions
# name faults inside system libraries only.
sanitizer_options=(
  "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
  "LSAN_OPTIONS=suppressions=$sanitizers/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
)

stage format scripts/check-format.sh
stage build bash -c 'cmake -S . -B build-test -DBUILD_TESTING=ON -DLUNAPA_BUILD_BENCHMARKS=ON -DLUNAPA_TEST_SUITES=ON &&
  cmake --build build-test --parallel "$1"' - "$jobs"
# The tests run side by side: each end-to-end test has an X server, a session
# bus and a runtime folder of its own, and fixtures order those that build on
# another's result.
stage test ctest --test-dir build-test --output-on-failure --timeout 600 --parallel "$jobs" "$@"
# Sanitizers want a frame pointer and little inlining to name the right lines.
# The benchmarks are no tests (the build stage builds them), so no sanitized
# build of them is made.
stage asan-build env "${sanitizer_options[@]}" bash -c 'cmake -S . -B build-asan -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS=-O1 $2" "-DCMAKE_EXE_LINKER_FLAGS=$2" "-DCMAKE_SHARED_LINKER_FLAGS=$2" &&
  cmake --build build-asan --parallel "$1"' - "$jobs" "$sanitize"
# The packaging tests check files, not memory, and the plain build's test
# builds no sanitized code; the sanitized program starts slower, so the
# end-to-end steps wait longer for it.
stage asan-test env "${sanitizer_options[@]}" E2E_TIMEOUT=60 \
  ctest --test-dir build-asan --output-on-failure --timeout 900 --parallel "$jobs" \
  -E '^(deb_.*|desktop_files|hardening_check|build\.WithoutTestPackages)$' "$@"
stage fuzz scripts/fuzz.sh --short
