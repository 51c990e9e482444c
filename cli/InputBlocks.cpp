#include "cli/InputBlocks.h"

#include "cli/Host.h"
#include "cli/LineScan.h"

#include <algorithm>
#include <cstring>

namespace vibroconv {

namespace {

// The position after the last "\n" of [begin, end), or nullptr when there is none.
const char* afterLastNewline(const char* begin, const char* end)
{
    for (const char* p = end; p != begin; --p)
        if (p[-1] == '\n')
            return p;
    return nullptr;
}

} // namespace

InputBlocks::InputBlocks(std::size_t blockBytes)
    : blockBytes_(blockBytes), capacity_(maxLine + 1 + blockBytes),
      // One more byte for the "\n" given to a last line without one; left uninitialised.
      buffer_(new char[capacity_ + 1 + scanSlack])
{
}

bool InputBlocks::next(std::string_view& block)
{
    char* const buffer = buffer_.get();
    // What the last block left is the start of a line still arriving.
    size_ -= given_;
    std::memmove(buffer, buffer + given_, size_);
    given_ = 0;
    std::size_t whole = 0; // the end of the last whole line read
    // Read until a whole line is there and the next data would have to be waited for, or
    // the block is large; a line longer than maxLine fills the buffer.
    while (!ended_ && size_ < capacity_) {
        char* const at = buffer + size_;
        long got = readInput(at, std::min(capacity_ - size_, blockBytes_), error_);
        if (got <= 0) {
            ended_ = true; // the end, or an input that cannot be read (see error)
            break;
        }
        if (skipping_) {
            const auto* newline = static_cast<const char*>(std::memchr(at, '\n', got));
            if (newline == nullptr)
                continue;
            skipping_ = false;
            got -= newline + 1 - at;
            std::memmove(at, newline + 1, static_cast<std::size_t>(got));
        }
        size_ += static_cast<std::size_t>(got);
        if (const char* end = afterLastNewline(at, at + got))
            whole = static_cast<std::size_t>(end - buffer);
        if (whole > 0 && (size_ >= blockBytes_ || !inputWaiting()))
            break;
    }
    if (size_ - whole > maxLine) {
        // A line too long to keep: its first maxLine + 1 bytes show that it is, and the rest
        // of it is read past.
        whole += maxLine + 1;
        buffer[whole++] = '\n';
        size_ = whole;
        skipping_ = !ended_;
    } else if (ended_ && whole < size_) {
        buffer[size_++] = '\n'; // the last line had no "\n"
        whole = size_;
    }
    // The scan past the block's end reads defined bytes.
    std::memset(buffer + size_, 0, scanSlack);
    given_ = whole;
    block = std::string_view(buffer, whole);
    return whole > 0;
}

} // namespace vibroconv
