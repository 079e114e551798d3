#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "$0")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"

say "Building the libraries and the command line without Qt (build-core/)"
configure_build build-core -DORVANDA_BUILD_GUI=OFF -DORVANDA_BUILD_TESTS=OFF
cmake --build "$ROOT/build-core" -j "$JOBS"

say "Building everything with the tests (build/)"
configure_build build -DORVANDA_BUILD_GUI=ON -DORVANDA_BUILD_TESTS=ON
cmake --build "$ROOT/build" -j "$JOBS"

say "Running the tests"
cd "$ROOT/build"
ctest --output-on-failure -j "$JOBS"
