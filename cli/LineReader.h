// Reads standard input line by line in large chunks, with
// memory bounded by the chunk and the longest line it keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vibroconv {

class LineReader
{
public:
    // Lines longer than `maxLine` bytes are not kept: they are reported as too long.
    explicit LineReader(std::size_t maxLine = 1 << 20);

    // The next line without its "\n" (and without one "\r" before it). False at the end
    // of input, or when the input cannot be read further (see error). `tooLong` tells that
    // the line exceeded the limit; its text is then cut.
    bool next(std::string_view& line, bool& tooLong);

    // The errno of a failed read, which ended the input; 0 when the input simply ended.
    int error() const { return error_; }

    // True when the next line can be had without waiting: it is whole in the chunk, or
    // the input has data ready (a file always has).
    bool ready() const;

private:
    bool fill();

    std::size_t maxLine_;
    std::string buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    std::string line_;
    bool eof_ = false;
    int error_ = 0;
};

} // namespace vibroconv
