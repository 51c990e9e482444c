#include "cli/Lane.h"

#include "cli/InputBlocks.h"
#include "cli/LineScan.h"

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
        allOk = runLine(line, tooLong, number) && allOk;
    }
    lines_ = number - firstNumber;
    return allOk;
}

// A line the memo holds is answered with the text it gave before; the text of a line that
// gives a result is kept.
bool Lane::runLine(std::string_view line, bool tooLong, unsigned long long number)
{
    std::string_view known;
    if (memo_ && !tooLong && memo_->find(line, known)) {
        ResultMemo::append(out, known);
        return true;
    }
    const std::size_t start = out.size();
    const bool ok = runner_->run(line, tooLong, number, out, err);
    if (ok && memo_) // its output line, "\n" included
        memo_->keep(line, std::string_view(out).substr(start));
    return ok;
}

} // namespace vibroconv
