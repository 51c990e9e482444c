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

// What a read may write past the room it is given: the UTF-16 decoder's last few bytes.
constexpr std::size_t overrun = 2 * Utf16Decoder::maxFinish + 4;

InputBlocks::InputBlocks(std::size_t blockBytes)
    : blockBytes_(blockBytes), capacity_(maxLine + 1 + blockBytes),
      // One more byte for the "\n" given to a last line without one; left uninitialised.
      buffer_(new char[capacity_ + 1 + overrun + scanSlack])
{
}

long InputBlocks::read(char* at, std::size_t room)
{
    if (decoder_)
        return readUtf16(at, room);
    if (started_)
        return readInput(at, room, error_);
    // The first two bytes tell UTF-16 by its byte-order mark; a first byte that cannot
    // start one is given out at once (a person typing waits for no second byte).
    started_ = true;
    long got = readInput(at, 2, error_);
    const auto byte = [at](int i) { return static_cast<unsigned char>(at[i]); };
    if (got == 1 && (byte(0) == 0xFF || byte(0) == 0xFE)) {
        int error = 0;
        if (readInput(at + 1, 1, error) == 1)
            got = 2;
    }
    if (got == 2 &&
        ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
        decoder_.emplace(byte(0) == 0xFE);
        raw_.reset(new char[blockBytes_]); // left uninitialised
        return readUtf16(at, room);
    }
    return got;
}

long InputBlocks::readUtf16(char* at, std::size_t room)
{
    // Never more than the room holds once decoded; one byte at least.
    const std::size_t want =
        std::min(blockBytes_, room > 8 ? room / 2 - Utf16Decoder::maxFinish : std::size_t{1});
    for (;;) {
        const long got = readInput(raw_.get(), want, error_);
        if (got < 0)
            return got;
        if (got == 0) {
            if (finished_)
                return 0;
            finished_ = true;
            return static_cast<long>(decoder_->finish(at));
        }
        // A byte or a half surrogate alone gives nothing yet: read on.
        if (const std::size_t written =
                decoder_->decode(raw_.get(), static_cast<std::size_t>(got), at))
            return static_cast<long>(written);
    }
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
        long got = read(at, std::min(capacity_ - size_, blockBytes_));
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
