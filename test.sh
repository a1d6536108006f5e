#!/usr/bin/env bash
# Builds Zunovo (installing what it needs) and runs every test: the normal build first,
# then the unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, with the fuzz
# targets, each run briefly on its seeds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)

"$here/scripts/setup.sh" "$here/build"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")

if [ "${ZUNOVO_SKIP_SANITIZERS:-0}" != 1 ]; then
    CC=clang CXX=clang++ "$here/scripts/setup.sh" "$here/build-asan" -DZUNOVO_SANITIZE=ON \
        -DZUNOVO_FUZZ=ON
    (cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -L "unit|fuzz")
fi

# The audio engine's threads again under ThreadSanitizer.
if [ "${ZUNOVO_SKIP_SANITIZERS:-0}" != 1 ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-tsan" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUNOVO_TSAN=ON >/dev/null
    cmake --build "$here/build-tsan" --target companion_test_audio_engine companion_test_audio_engine_fallback
    (cd "$here/build-tsan" && ctest --output-on-failure -R '^companion/test_audio_engine')
fi
