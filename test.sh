#!/usr/bin/env bash
# Builds Zunovo (installing what it needs) and runs every test: the normal build first,
# then the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

"$here/scripts/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")

if [ "${ZUNOVO_SKIP_SANITIZERS:-0}" != 1 ]; then
    CC=clang CXX=clang++ "$here/scripts/setup.sh" "$here/build-asan" -DZUNOVO_SANITIZE=ON
    (cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -L unit)
fi
