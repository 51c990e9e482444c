// Writing the program's output: whole texts to standard output and standard error, with
// a failed write of standard output ending the program as the common tools end.
#pragma once

#include <string_view>

namespace vibroconv {

// Writes all of `text` to standard output. When the write fails, the program ends here:
// a reader that has gone (a closed pipe) ends it quietly, as SIGPIPE does, also when the
// signal is ignored; any other failure (a full disk, an I/O error) with the message
// "vibroconv-cli: write error: REASON" on standard error and exit status 2.
void writeOut(std::string_view text);

// Writes all of `text` to standard error; a failure there has nowhere to be reported and
// is ignored.
void writeErr(std::string_view text);

} // namespace vibroconv
