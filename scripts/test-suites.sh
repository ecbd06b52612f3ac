#!/usr/bin/env bash
# Builds the Debian package in clean trixie and sid chroots, with that suite's
# lintian and hardening-check, and runs a set of the end-to-end tests in a
# fresh chroot of each against the package installed there (as root; the
# chroots come from the package archive and are kept in
# /var/cache/lunapa2002-tests). Arguments are passed to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
cmake -S . -B build-suites -DBUILD_TESTING=ON -DLUNAPA_TEST_SUITES=ON
# The tests need only the frozen clock of the screen reader's fortunes; the
# package builds the program itself.
cmake --build build-suites --parallel "$(nproc)" --target frozen_clock
ctest --test-dir build-suites --output-on-failure -L '^suites$' "$@"
