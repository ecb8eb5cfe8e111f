#!/usr/bin/env bash
# Checks the formatting, then runs every test and scenario under the sanitizers. Options go to CTest: -R merge.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/setup.sh

install_packages
find src tools tests -name '*.[ch]pp' -print0 | xargs -0 -P "$(nproc)" -n 100 clang-format-19 --dry-run --Werror
build sanitize
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure "$@"
