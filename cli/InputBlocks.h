// Standard input read in blocks of whole lines, for the lanes that run them to split among
// themselves. Memory is bounded by one block and the longest line kept. Input that starts
// with a UTF-16 byte-order mark (little or big endian) is read as UTF-16 and given out as
// UTF-8; anything else is given out as it is.
#pragma once

#include "cli/Utf16Decoder.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace vibroconv {

class InputBlocks
{
public:
    // The longest line kept: a longer one is cut to this many bytes and reported as too long.
    static constexpr std::size_t maxLine = std::size_t{1} << 20;

    // A block ends once it holds about `blockBytes` of input, or where the next line would
    // have to be waited for.
    explicit InputBlocks(std::size_t blockBytes = std::size_t{256} << 10);

    // The next block: whole lines, each ending in "\n" (the input's last line is given one
    // when it has none), with scanSlack readable bytes after it (LineScan.h). A line longer
    // than maxLine is kept as its first maxLine + 1 bytes, so that the block shows it too
    // long; the rest of it is skipped. False when no line is left: the input has ended, or
    // cannot be read further (see error). The block is valid until the next call.
    bool next(std::string_view& block);

    std::size_t blockBytes() const { return blockBytes_; }

    // The errno of a failed read, which ended the input; 0 when the input simply ended.
    int error() const { return error_; }

    // True once the input has shown itself UTF-16: what is no UTF-16 in it is given out as
    // Utf16Decoder's markers, in the line where it was.
    bool fromUtf16() const { return decoder_.has_value(); }

private:
    // Reads into `at` at most about `room` bytes of text (a few more from UTF-16): the number
    // given, 0 at the end of the input, -1 when it cannot be read.
    long read(char* at, std::size_t room);
    long readUtf16(char* at, std::size_t room);

    std::size_t blockBytes_;
    std::size_t capacity_; // a line still arriving, up to maxLine + 1 bytes, and a block
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;  // bytes read and not yet given out
    std::size_t given_ = 0; // the end of the last block given out
    bool skipping_ = false; // the rest of a line too long to keep is being read past
    bool ended_ = false;
    int error_ = 0;
    bool started_ = false; // the start of the input, its byte-order mark, has been read
    std::optional<Utf16Decoder> decoder_;
    std::unique_ptr<char[]> raw_; // UTF-16 as read, before it is decoded
    bool finished_ = false;       // the decoder's last markers are given out
};

} // namespace vibroconv
