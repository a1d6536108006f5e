// The two ways a procedure meets a failing step: skip it and go on, or stop at it.
// A failing step is one that throws: a companion member (CompanionError) or the program's own.
#pragma once

#include <exception>
#include <utility>

// Runs one step; a failure skips it. Returns whether it succeeded.
template <class Step> bool skipOnFailure(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Runs the steps of a procedure that stops at its first failure. Returns whether all ran.
template <class Steps> bool stopOnFailure(Steps&& steps) {
    return skipOnFailure(std::forward<Steps>(steps));
}

// Raised by the program's own steps (a missing control, a value that does not convert).
struct StepFailed : std::exception {
    const char* what() const noexcept override { return "step failed"; }
};
