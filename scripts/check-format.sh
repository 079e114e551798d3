#!/usr/bin/env bash
# Lists the C++ files that differ from the root .clang-format and exits 1 when there is
# one. With file arguments, checks only those; otherwise every tracked .cpp and .h but
# those of scripts/format-exempt.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -vxFf <(grep -v '^#' scripts/format-exempt.txt))
fi

status=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "$f"
    status=1
  fi
done
exit $status
