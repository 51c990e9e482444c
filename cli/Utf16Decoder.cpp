/*
 * Turns UTF-16 bytes into UTF-8 wherever the input is split. decode joins bytes into units, put
 * joins surrogates into characters, and putUtf8 writes them; an odd byte or a high surrogate waits
 * in the decoder for the next call. finish belongs after the last decode, to mark whatever still
 * waits.
 */
#include "cli/Utf16Decoder.h"

#include "core/Unicode.h"

namespace vibroconv {

namespace {

char* putUtf8(char32_t c, char* out)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | c >> 6);
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | c >> 12);
        *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | c >> 18);
        *out++ = static_cast<char>(0x80 | (c >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (c >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

char* Utf16Decoder::put(char16_t unit, char* out)
{
    if (high_ != 0) {
        if (flowkit::isLowSurrogate(unit)) {
            // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, plus 0x10000: U+1F600.
            const char32_t c = 0x10000 + ((char32_t{high_} - 0xD800) << 10 | (unit - 0xDC00));
            high_ = 0;
            return putUtf8(c, out);
        }
        *out++ = loneSurrogate;
        high_ = 0;
    }
    // A unit that failed to complete a pair is still handled here, so one call can write a marker
    // and up to three more bytes.
    if (flowkit::isHighSurrogate(unit))
        high_ = unit;
    else if (flowkit::isLowSurrogate(unit))
        *out++ = loneSurrogate;
    else
        out = putUtf8(unit, out);
    return out;
}

std::size_t Utf16Decoder::decode(const char* in, std::size_t size, char* out)
{
    char* const start = out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    const unsigned char* const end = bytes + size;
    // A held 0x41 followed by 0x00 gives 0x0041 in little endian; an empty piece leaves the byte
    // held.
    if (hasByte_ && bytes != end) {
        const unsigned char second = *bytes++;
        hasByte_ = false;
        out =
            put(static_cast<char16_t>(bigEndian_ ? byte_ << 8 | second : second << 8 | byte_), out);
    }
    for (; end - bytes >= 2; bytes += 2)
        out = put(
            static_cast<char16_t>(bigEndian_ ? bytes[0] << 8 | bytes[1] : bytes[1] << 8 | bytes[0]),
            out);
    if (bytes != end) {
        byte_ = *bytes;
        hasByte_ = true;
    }
    return static_cast<std::size_t>(out - start);
}

std::size_t Utf16Decoder::finish(char* out)
{
    std::size_t written = 0;
    // The surrogate came before the odd byte in the input, so its marker goes first; with both
    // waiting, maxFinish is used up.
    if (high_ != 0) {
        out[written++] = loneSurrogate;
        high_ = 0;
    }
    if (hasByte_) {
        out[written++] = oddByte;
        hasByte_ = false;
    }
    return written;
}

} // namespace vibroconv
