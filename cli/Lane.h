// One lane of the standard-input pipeline (StandardInput.h): a runner, and the output and
// messages of the lines it ran last. For a runner whose output depends on the line
// alone, a line seen before is answered with the text it gave then (ResultMemo.h).
#pragma once

#include "cli/LineRunner.h"
#include "cli/ResultMemo.h"

#include <memory>
#include <optional>
#include <string>

namespace vibroconv {

// Each lane on cache lines of its own: both lanes write their output and their memo's
// counts at every line, and a cache line they shared would go back and forth between the
// two processors.
class alignas(64) Lane
{
public:
    explicit Lane(std::unique_ptr<LineRunner> runner);

    // Runs the lines of [begin, end), each ending in "\n", numbered from `firstNumber`,
    // with scanSlack readable bytes after `end` (LineScan.h): a line loses one "\r" before
    // its "\n", and a line over InputBlocks::maxLine bytes is cut there and run as too long.
    // `firstOfInput`: the first line is the input's first, and a UTF-8 byte-order mark
    // before it is no part of it. Appends to out and err; true when each line gave a result.
    bool run(const char* begin, const char* end, unsigned long long firstNumber, bool firstOfInput);

    // The lines come from UTF-16 input (InputBlocks::fromUtf16): a line with a decoder's
    // marker is reported as no UTF-16, the marker shown as U+FFFD.
    void setFromUtf16(bool fromUtf16) { fromUtf16_ = fromUtf16; }

    // The number of lines the last run ran.
    unsigned long long lines() const { return lines_; }

    std::string out, err;

private:
    bool runLine(std::string_view line, LineFault fault, unsigned long long number);
    bool runMarked(std::string_view line, unsigned long long number);

    std::unique_ptr<LineRunner> runner_;
    std::optional<ResultMemo> memo_;
    unsigned long long lines_ = 0;
    bool fromUtf16_ = false;
    std::string shown_; // a marked line as its message shows it
};

} // namespace vibroconv
