// How a typed text reads as a number: the rule of the number-mode edit box, shared with
// the command-line tool so that both accept and convert exactly the same entries.
#pragma once

#include <string_view>

namespace flowkit {

enum class EntryKind
{
    number,     // a complete number with a finite value
    unfinished, // the start of a number, such as "-", ".", "5e" or "5e-"
    empty,      // no text at all
    invalid,    // anything else: letters, ",", a leading blank, a second ".", an overflow
};

struct EntryReading
{
    EntryKind kind = EntryKind::invalid;
    double value = 0.0; // meaningful for EntryKind::number
};

// The text is lowered (ASCII letters only), tested with isNumberText and read with
// textToReal. A text that only needs one more digit to be a number is unfinished. A
// number whose reading is not finite ("1e400") counts as invalid.
EntryReading readEntry(std::string_view text);

} // namespace flowkit
