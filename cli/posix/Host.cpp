// vibroconv-cli's host on Linux and the other POSIX systems.
#include "cli/Host.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <poll.h>
#include <sched.h>
#include <unistd.h>

namespace vibroconv {

const char* const hostHelp = "";
const bool slashQuestionIsHelp = false;

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void prepareStandardStreams() {}

int allowedProcessors()
{
#if defined(__EMSCRIPTEN__)
    return 1; // WebAssembly under node, built without threads
#else
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return 1;
    return CPU_COUNT(&allowed);
#endif
}

long readInput(char* buffer, std::size_t size, int& error)
{
    for (;;) {
        const ssize_t n = ::read(0, buffer, size);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // An input left non-blocking by the caller: wait for it as a blocking one.
            pollfd input{0, POLLIN, 0};
            (void)::poll(&input, 1, -1);
            continue;
        }
        error = errno; // an input that cannot be read (a directory, an I/O error)
        return -1;
    }
}

bool inputWaiting()
{
#if defined(__EMSCRIPTEN__)
    return true; // node's files cannot be polled: read on, as from a file
#else
    pollfd input{0, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
#endif
}

int writeStream(int stream, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(stream, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno == EPIPE ? readerGone : errno;
        if (n == 0)
            return EIO;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// As the default action of SIGPIPE ends a process, whatever disposition the caller left
// the signal with.
void endForGoneReader()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &pipeSignal, nullptr);
    std::raise(SIGPIPE);
    std::_Exit(2); // not reached
}

} // namespace vibroconv
