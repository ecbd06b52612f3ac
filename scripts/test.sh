#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake -S . -B build-test -DBUILD_TESTING=ON
cmake --build build-test --parallel "$(nproc)"
ctest --test-dir build-test --output-on-failure --timeout 600 "$@"
