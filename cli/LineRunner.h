// What the standard-input pipeline (StandardInput.h) runs for each line: the conversion of
// an entry (EntryLines.h) or the evaluation of a formula for the line's fields
// (FormulaLines.h).
#pragma once

#include <string>
#include <string_view>

namespace vibroconv {

// What keeps a line of input from being read as text.
enum class LineFault
{
    none,
    tooLong,       // cut at the reader's limit
    loneSurrogate, // UTF-16 with half a surrogate pair (shown as U+FFFD)
    oddByte,       // UTF-16 that ends in half a character (shown as U+FFFD)
};

class LineRunner
{
public:
    virtual ~LineRunner() = default;

    // Runs line `number` (UTF-8, without its line break; a `fault` other than none gives no
    // result). Appends its output line, "\n" included, to `out`, and when it gives no
    // result, a message line saying why to `err`. False when it gave no result.
    virtual bool run(std::string_view line, LineFault fault, unsigned long long number,
                     std::string& out, std::string& err) = 0;

    // True when the output line of a line that gives a result depends on the line's text
    // alone, not on the lines before it: then a line seen before may be answered with the
    // text it gave then.
    virtual bool dependsOnLineAlone() const = 0;
};

} // namespace vibroconv
