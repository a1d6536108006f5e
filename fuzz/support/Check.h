// The fuzz targets' own findings: a property of the code that an input broke ends the run as
// a crash, so that libFuzzer keeps the input.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "==fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds)
        broken(what);
}

} // namespace fuzzing
