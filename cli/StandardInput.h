// The lines of standard input run through a LineRunner, streamed: results are written as
// lines come in, large inputs are run on two processors, memory stays flat. The part of
// vibroconv-cli that depends most on the system it runs on.
#pragma once

#include "cli/LineRunner.h"

#include <functional>
#include <memory>

namespace vibroconv {

// Runs each line of standard input through a runner `makeRunner` makes (one for each lane
// that runs lines), writes the output lines in the order of the input lines to standard
// output and the messages to standard error. A UTF-8 byte-order mark at the start of the
// input is no part of the first line; a UTF-16 one (little or big endian) makes the input
// read as UTF-16. The exit status: 0 when every line gave a result, 1
// when one did not, 2 when standard input could not be read.
int runStandardInput(const std::function<std::unique_ptr<LineRunner>()>& makeRunner);

} // namespace vibroconv
