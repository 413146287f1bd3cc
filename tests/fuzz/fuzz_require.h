#pragma once

// Stops the fuzzer at a broken promise of the code under test, so that it keeps the input.
inline void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}
