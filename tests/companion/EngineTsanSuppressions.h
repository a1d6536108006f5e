// For ThreadSanitizer runs of the engine tests: libraries that are not instrumented
// synchronise in ways it cannot see. FluidSynth loads SoundFont samples on OpenMP threads;
// QtTest runs a watchdog thread. The engine's own threads call into neither. Included by
// exactly one file of each test program, which is one file.
#pragma once

extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libgomp.so.1\n"
           "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Test.so.6\n";
}
