#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
source "$(dirname "$0")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"

say "Checking that the C++ files follow .clang-format"
"$ROOT/scripts/check-format.sh"

say "Building the libraries, the command line and their tests without Qt (build-core/)"
configure_build build-core -DORVANDA_BUILD_GUI=OFF -DORVANDA_BUILD_TESTS=ON
cmake --build "$ROOT/build-core" -j "$JOBS"
say "Running the tests of the libraries without Qt"
ctest --test-dir "$ROOT/build-core" --output-on-failure -j "$JOBS"

say "Running the engine, search and numbers tests under the address and undefined-behaviour sanitizers (build-sanitize/)"
configure_build build-sanitize -DORVANDA_BUILD_GUI=OFF -DORVANDA_BUILD_TESTS=ON -DORVANDA_SANITIZE=ON
SANITIZED_TESTS=(engine_tests additions_tests search_tests numbers_tests)
cmake --build "$ROOT/build-sanitize" -j "$JOBS" --target "${SANITIZED_TESTS[@]}"
for t in "${SANITIZED_TESTS[@]}"; do
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$ROOT/build-sanitize/bin/$t" --gtest_brief=1
done

say "Building everything with the tests (build/)"
configure_build build -DORVANDA_BUILD_GUI=ON -DORVANDA_BUILD_TESTS=ON
cmake --build "$ROOT/build" -j "$JOBS"

say "Running the tests"
cd "$ROOT/build"
ctest --output-on-failure -j "$JOBS"
