/*
 * Sends text to streams 1 and 2 through writeStream, and turns an error on the first into the end
 * of the process.
 */
#include "cli/Output.h"

#include "cli/Host.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace vibroconv {

void writeOut(std::string_view text)
{
    const int error = writeStream(1, text);
    if (error == 0)
        return;
    if (error == readerGone)
        endForGoneReader();
    writeErr(std::string("vibroconv-cli: write error: ") + std::strerror(error) + "\n");
    // _Exit runs no destructors, so a helper thread still running lines is not waited for.
    std::_Exit(2);
}

void writeErr(std::string_view text)
{
    (void)writeStream(2, text);
}

} // namespace vibroconv
