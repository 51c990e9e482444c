// UTF-16 decoded into UTF-8 however the input is split between reads, with a marker for
// what is no UTF-16.
#include "cli/Utf16Decoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace vibroconv;

namespace {

// Decodes `bytes` given in pieces of `piece` bytes, and the end.
std::string decoded(const std::string& bytes, bool bigEndian, std::size_t piece)
{
    Utf16Decoder decoder(bigEndian);
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += piece) {
        const std::size_t size = std::min(piece, bytes.size() - i);
        char room[Utf16Decoder::maxOutput(16)];
        out.append(room, decoder.decode(bytes.data() + i, size, room));
    }
    char room[Utf16Decoder::maxFinish];
    out.append(room, decoder.finish(room));
    return out;
}

TEST(Utf16Decoder, AnySplitGivesTheSameText)
{
    const std::string lone(1, Utf16Decoder::loneSurrogate), odd(1, Utf16Decoder::oddByte);
    const struct
    {
        std::string littleEndian;
        std::string utf8;
    } cases[] = {
        {std::string("2\0"
                     "0\0\r\0\n\0",
                     8),
         "20\r\n"},
        {std::string("\x36\x04\x3D\xD8\x00\xDE", 6), "ж\xF0\x9F\x98\x80"}, // U+0436, U+1F600
        {std::string("\xAC\x20\xFF\xFF\x00\x00", 6), std::string("€\xEF\xBF\xBF\0", 7)},
        {std::string("\x3D\xD8"
                     "1\0",
                     4),
         lone + "1"}, // a high half alone
        {std::string("\x00\xDE"
                     "1\0",
                     4),
         lone + "1"}, // a low half alone
        {std::string("\x3D\xD8\x3D\xD8\x00\xDE", 6),
         lone + "\xF0\x9F\x98\x80"}, // two highs, one low
        {"\x3D\xD8", lone},          // at the end
        {std::string("1\0"
                     "2",
                     3),
         "1" + odd}, // half a unit at the end
        {"\x3D\xD8"
         "2",
         lone + odd},
    };
    for (const auto& c : cases) {
        std::string bigEndian = c.littleEndian;
        for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2)
            std::swap(bigEndian[i], bigEndian[i + 1]);
        for (std::size_t piece = 1; piece <= 16; ++piece) {
            EXPECT_EQ(decoded(c.littleEndian, false, piece), c.utf8) << c.utf8 << " in " << piece;
            if (c.littleEndian.size() % 2 == 0) {
                EXPECT_EQ(decoded(bigEndian, true, piece), c.utf8) << c.utf8 << " in " << piece;
            }
        }
    }
}

} // namespace
