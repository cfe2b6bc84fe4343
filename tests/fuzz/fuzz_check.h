#pragma once

#include <cstdio>
#include <cstdlib>

// A promise of the code under fuzzing that an input broke: it ends the run like a crash, so
// libFuzzer keeps the input and the replay of the seeds fails.
[[noreturn]] inline void FuzzPromiseBroken(const char* promise, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, promise);
    std::abort();
}

#define FUZZ_CHECK(promise) ((promise) ? void() : FuzzPromiseBroken(#promise, __FILE__, __LINE__))
