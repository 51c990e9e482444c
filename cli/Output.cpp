#include "Output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace vibroconv {

namespace {

// Writes all of `text` to `fd`; 0, or the errno of the failed write.
int writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// The reader of standard output has gone. End as the default action of SIGPIPE ends a
// process, whatever disposition the caller left the signal with.
[[noreturn]] void endOnBrokenPipe()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    std::raise(SIGPIPE);
    std::_Exit(2); // not reached
}

} // namespace

void writeOut(std::string_view text)
{
    const int error = writeAll(1, text);
    if (error == 0)
        return;
    if (error == EPIPE)
        endOnBrokenPipe();
    const std::string message =
        std::string("vibroconv-cli: write error: ") + std::strerror(error) + "\n";
    writeErr(message);
    std::_Exit(2);
}

void writeErr(std::string_view text)
{
    (void)writeAll(2, text);
}

} // namespace vibroconv
