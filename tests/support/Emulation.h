// Where the tests run under an emulator of the processor instead of on it: the i386 tests
// on a kernel that runs no 32-bit programs run under qemu's user-mode emulator, named by
// the environment variable VIBROCONV_TEST_EMULATOR. Its x87 is a software model: the
// arithmetic is the processor's, but its sine, cosine and tangent reduce their arguments
// another way and its arctangent and logarithm may differ in the last bit, and it runs
// about a hundred times slower.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace vibroconv::testing {

// The emulator's command, or null on the processor itself.
inline const char* emulator()
{
    static const char* const name = [] {
        const char* value = std::getenv("VIBROCONV_TEST_EMULATOR");
        return value && *value ? value : nullptr;
    }();
    return name;
}

// How many random cases a test tries: all of them on the processor, a twentieth under an
// emulator, where the processor's own runs have already tried them all.
inline int randomCases(int count)
{
    return emulator() ? std::max(count / 20, 1) : count;
}

} // namespace vibroconv::testing

// Ends a test that compares the processor's own transcendental instructions bit for bit:
// under an emulator of the x87 it is skipped, with a message that says why. The software
// arithmetic is the same under an emulator as on the processor.
#ifdef VIBROCONV_SOFT_EXTENDED
#define VIBROCONV_NEEDS_PROCESSOR_X87()                                                            \
    do {                                                                                           \
    } while (false)
#else
#define VIBROCONV_NEEDS_PROCESSOR_X87()                                                            \
    do {                                                                                           \
        if (::vibroconv::testing::emulator())                                                      \
            GTEST_SKIP() << "compares the processor's own x87 transcendental instructions bit "    \
                            "for bit, which "                                                      \
                         << ::vibroconv::testing::emulator() << " does not reproduce";             \
    } while (false)
#endif
