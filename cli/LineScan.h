// Finding line ends in a block of input text, sixteen bytes at a time. The scan reads whole
// groups of bytes past the "\n" it stops at, so a block must have `scanSlack` readable bytes
// after its last "\n".
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vibroconv {

inline constexpr std::size_t scanSlack = 16;

// The first "\n" at or after `p`; there must be one before the end of the block.
inline const char* findNewline(const char* p)
{
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    for (;; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
        if (found != 0)
            return p + __builtin_ctz(found);
    }
#else
    // Eight bytes at a time: a byte of the word equal to "\n" becomes 0 after the XOR, and the
    // lowest zero byte is the first to set its top bit in (w - 0x01..) & ~w & 0x80.. (a higher
    // byte may be marked falsely only above a true zero, which the lowest bit ignores).
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t tops = 0x8080808080808080u;
    for (;; p += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, 8);
        word ^= ones * '\n';
        const std::uint64_t zero = (word - ones) & ~word & tops;
        if (zero != 0)
            return p + __builtin_ctzll(zero) / 8;
    }
#endif
}

// The number of "\n" in [begin, end). Each byte lane of `lanes` counts the line ends met in
// it (a match compares as -1, subtracted), at most 255 groups at a time before the lanes are
// added up, so that no count is lost to the byte's overflow.
inline std::size_t countNewlines(const char* begin, const char* end)
{
    std::size_t count = 0;
    const char* p = begin;
#if defined(__SSE2__)
    const __m128i newline = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        __m128i lanes = _mm_setzero_si128();
        for (int groups = 0; groups < 255 && end - p >= 16; ++groups, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, newline));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
    }
#endif
    for (; p != end; ++p)
        count += *p == '\n';
    return count;
}

} // namespace vibroconv
