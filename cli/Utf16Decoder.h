// UTF-16 input (as Windows' "Unicode" files and PowerShell's redirections are written) turned
// into UTF-8 as it streams in, a piece at a time. What is no UTF-16 becomes a byte that no
// UTF-8 text holds, so that the line it is in can be told and reported.
#pragma once

#include <cstddef>

namespace vibroconv {

class Utf16Decoder
{
public:
    // In place of a surrogate without its other half, and of a last byte without its pair.
    static constexpr char loneSurrogate = '\xFF';
    static constexpr char oddByte = '\xFE';

    explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}

    // The most bytes `decode` writes for `size` bytes, and `finish` writes.
    static constexpr std::size_t maxOutput(std::size_t size) { return 2 * size + 2; }
    static constexpr std::size_t maxFinish = 2;

    // Decodes the next `size` bytes of the input into `out`; the number of bytes written. A
    // character split between two calls is written by the second.
    std::size_t decode(const char* in, std::size_t size, char* out);

    // At the end of the input: the markers for what was left unpaired.
    std::size_t finish(char* out);

private:
    char* put(char16_t unit, char* out);

    bool bigEndian_;
    bool hasByte_ = false; // the first byte of a unit still to come
    unsigned char byte_ = 0;
    char16_t high_ = 0; // a high surrogate waiting for its low half, or 0
};

} // namespace vibroconv
