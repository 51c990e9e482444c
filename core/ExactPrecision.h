// The x87 control word the exact arithmetic is defined with, held for as long as an object
// of this class lives: 64-bit precision (the full significand of the extended type),
// rounding to nearest, every exception masked. What was there before comes back when it
// goes.
//
// A thread does not always start with that word: on Windows a thread runs at 53-bit
// precision, and some libraries that load into a process change the word. At 53 bits every
// extended operation rounds to the double significand, and about two results in three of
// the tool's conversion come out different. So the formula engine holds this word for each
// evaluation, and the programs hold it on every thread they start, around the entry
// reading and the 15-digit text.
//
//     const ExactPrecision pinned;   // from here to the end of the scope
//
// Where the word is right already (the usual case), it is read and compared, not written:
// loading a control word stalls the floating-point unit, reading it does not.
//
// The software arithmetic (core/SoftExtended.h) has no control word: there the class holds
// nothing.
#pragma once

#include "core/Extended.h"

#include <cstdint>

namespace flowkit {

#if defined(VIBROCONV_SOFT_EXTENDED)

// The software arithmetic has no control word: on x86 the processor's word is still there
// to be read and written (the tests start threads at 53 bits), but nothing depends on it.
class ExactPrecision
{
public:
    ExactPrecision() noexcept {}
    ExactPrecision(const ExactPrecision&) = delete;
    ExactPrecision& operator=(const ExactPrecision&) = delete;

#if defined(__x86_64__) || defined(__i386__)
    static constexpr std::uint16_t controlWord = 0x037F;
    static std::uint16_t read() noexcept
    {
        std::uint16_t word;
        __asm__ volatile("fnstcw %0" : "=m"(word));
        return word;
    }
    static void write(std::uint16_t word) noexcept
    {
        __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
    }
#endif
};

#else

class ExactPrecision
{
public:
    // 64-bit precision (bits 8-9: 11), round to nearest (bits 10-11: 00), the six
    // exceptions masked (bits 0-5), and the bit that always reads 1 (bit 6).
    static constexpr std::uint16_t controlWord = 0x037F;

    ExactPrecision() noexcept : saved_(read())
    {
        if (saved_ != controlWord)
            write(controlWord);
    }
    ~ExactPrecision()
    {
        if (saved_ != controlWord)
            write(saved_);
    }
    ExactPrecision(const ExactPrecision&) = delete;
    ExactPrecision& operator=(const ExactPrecision&) = delete;

    // The calling thread's control word now.
    static std::uint16_t read() noexcept
    {
        std::uint16_t word;
        __asm__ volatile("fnstcw %0" : "=m"(word));
        return word;
    }
    // Sets the calling thread's control word. The "memory" clobber keeps the compiler from
    // moving loads and stores of values across it.
    static void write(std::uint16_t word) noexcept
    {
        __asm__ volatile("fldcw %0" : : "m"(word) : "memory");
    }

private:
    std::uint16_t saved_;
};

#endif

} // namespace flowkit
