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

# The audio engine's threads again under ThreadSanitizer, alone (also going from one file into
# the next) and driven by the transport with the main timer running. Qt, SDL and FluidSynth's
# OpenMP are not instrumented: what they do inside is left out, our own code is checked.
if [ "${ZUNOVO_SKIP_SANITIZERS:-0}" != 1 ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-tsan" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUNOVO_TSAN=ON >/dev/null
    cmake --build "$here/build-tsan" --target companion_test_audio_engine \
        companion_test_audio_engine_fallback companion_test_audio_engine_gapless \
        companion_test_audio_engine_equalizer \
        playback_test_transport reliability_test_soak
    (cd "$here/build-tsan" &&
        TSAN_OPTIONS="ignore_noninstrumented_modules=1 ${TSAN_OPTIONS:-}" ZUNOVO_SOAK_OPERATIONS=200 \
        ctest --output-on-failure -j "$jobs" \
            -R '^(companion/test_audio_engine|playback/test_transport$|reliability/test_soak$)')
fi
