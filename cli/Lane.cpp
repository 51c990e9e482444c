#include "cli/Lane.h"

#include "cli/InputBlocks.h"
#include "cli/LineScan.h"
#include "cli/Utf16Decoder.h"

#include <algorithm>
#include <string_view>

namespace vibroconv {

namespace {

// A UTF-8 byte-order mark, as editors on Windows put at the start of a text file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

Lane::Lane(std::unique_ptr<LineRunner> runner) : runner_(std::move(runner))
{
    if (runner_->dependsOnLineAlone())
        memo_.emplace();
}

bool Lane::run(const char* begin, const char* end, unsigned long long firstNumber,
               bool firstOfInput)
{
    bool allOk = true;
    // The decoder's markers are looked for line by line only in a block that has one.
    const bool marked = fromUtf16_ && std::any_of(begin, end, [](char c) {
                            return c == Utf16Decoder::loneSurrogate || c == Utf16Decoder::oddByte;
                        });
    unsigned long long number = firstNumber;
    for (const char* p = begin; p != end; ++number) {
        const char* const newline = findNewline(p);
        std::string_view line(p, static_cast<std::size_t>(newline - p));
        p = newline + 1;
        const bool tooLong = line.size() > InputBlocks::maxLine;
        if (tooLong)
            line = line.substr(0, InputBlocks::maxLine);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (firstOfInput && line.starts_with(byteOrderMark))
            line.remove_prefix(byteOrderMark.size());
        firstOfInput = false;
        if (marked && !tooLong && runMarked(line, number)) {
            allOk = false;
            continue;
        }
        allOk = runLine(line, tooLong ? LineFault::tooLong : LineFault::none, number) && allOk;
    }
    lines_ = number - firstNumber;
    return allOk;
}

// When `line` holds a decoder's marker: reports it as no UTF-16, and true.
bool Lane::runMarked(std::string_view line, unsigned long long number)
{
    LineFault fault = LineFault::none;
    shown_.clear();
    for (const char c : line) {
        if (c == Utf16Decoder::loneSurrogate || c == Utf16Decoder::oddByte) {
            if (fault != LineFault::loneSurrogate)
                fault = c == Utf16Decoder::oddByte ? LineFault::oddByte : LineFault::loneSurrogate;
            shown_ += "\xEF\xBF\xBD"; // U+FFFD
        } else {
            shown_ += c;
        }
    }
    if (fault == LineFault::none)
        return false;
    runLine(shown_, fault, number);
    return true;
}

// A line the memo holds is answered with the text it gave before; the text of a line that
// gives a result is kept.
bool Lane::runLine(std::string_view line, LineFault fault, unsigned long long number)
{
    std::string_view known;
    if (memo_ && fault == LineFault::none && memo_->find(line, known)) {
        ResultMemo::append(out, known);
        return true;
    }
    const std::size_t start = out.size();
    const bool ok = runner_->run(line, fault, number, out, err);
    if (ok && memo_) // its output line, "\n" included
        memo_->keep(line, std::string_view(out).substr(start));
    return ok;
}

} // namespace vibroconv
