// Runs a program as its child and reports the child's peak resident memory, so that a test
// measures the program alone. A process forked from the test inherits the test's own
// high-water mark, and the kernel keeps it across exec, so the test cannot measure a child
// of its own; a child of this small program starts from this program's mark instead.
//
// Usage: peak_memory_runner REPORT_FD PROGRAM [ARG ...]
// The program gets this one's standard streams, which this one closes; the peak in KiB is
// written to REPORT_FD as a decimal line, and this program then ends as the child ended:
// with its exit status, or by the same signal.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3)
        return 125;
    const int report = std::atoi(argv[1]);
    fcntl(report, F_SETFD, FD_CLOEXEC);
    const pid_t pid = fork();
    if (pid < 0)
        return 125;
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    // The streams are the program's alone: a reader or writer on the other end sees them
    // close when the program ends.
    for (int fd = 0; fd <= 2; ++fd)
        close(fd);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR)
            return 125;
    const std::string line = std::to_string(usage.ru_maxrss) + "\n";
    (void)!write(report, line.data(), line.size());
    close(report);
    if (WIFSIGNALED(status)) {
        signal(WTERMSIG(status), SIG_DFL);
        raise(WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 125;
}
