#!/usr/bin/env bash
# Installs what is missing, builds the programs and their dictionaries, and starts the dictionary.
source "$(dirname "$0")/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${DATA_PACKAGES[@]}"
ensure_node

say "Building the programs (build/)"
configure_build build -DORVANDA_BUILD_GUI=ON
cmake --build "$ROOT/build" -j "$JOBS"

say "Building the dictionaries from the installed packages"
cmake --build "$ROOT/build" -j "$JOBS" --target dictionaries

say "Building the conjugation files from the installed packages"
cmake --build "$ROOT/build" -j "$JOBS" --target conjugators

say "Dictionaries in build/bin/dictionaries:"
ls -1 "$ROOT/build/bin/dictionaries"

if [ -x "$ROOT/build/bin/orvanda-standard" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  say "Starting orvanda-standard"
  exec "$ROOT/build/bin/orvanda-standard" "$@"
fi

say "No display here: a lookup with the command line instead (orvanda lookup --pair en-fr house)"
"$ROOT/build/bin/orvanda" lookup --pair en-fr house
