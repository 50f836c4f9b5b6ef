#!/usr/bin/env bash
# Installs what is missing, builds (plain and sanitizer builds) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
SANITIZE=1 scripts/setup.sh
JOBS=$(nproc)
echo "== tests"
(cd build && ctest --output-on-failure -j "$JOBS")
# The sanitizer build runs every test but those declared as running no code of the build
# (CLIENT_UNSANITIZED_LABEL in CMakeLists.txt).
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$JOBS" -LE '^unsanitized$')
