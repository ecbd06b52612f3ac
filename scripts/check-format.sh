#!/usr/bin/env bash
# Checks that every C++ file of the project is laid out as .clang-format
# says; with --fix, lays them out so.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(--dry-run --Werror)
[[ "${1:-}" == "--fix" ]] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
