// vibroconv-cli's host on Windows: arguments read as UTF-16, standard input as bytes
// (a Ctrl-Z byte is an ordinary byte there), a console read and written as characters,
// and redirected output as UTF-8 with "\r\n" line ends.
#include "cli/Host.h"

#include "core/LineBreaks.h"
#include "core/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include <fcntl.h>
#include <io.h>

#include <windows.h>

#include <shellapi.h>

namespace vibroconv {

const char* const hostHelp =
    "\n"
    "In a batch file (.bat, .cmd), cmd takes %1, %2, ... for the batch file's own\n"
    "arguments before vibroconv-cli sees them: write the formula's arguments %%1,\n"
    "%%2, ... there, as in\n"
    "  vibroconv-cli --eval \"log(2, %%1) * %%2\" 8 5\n"
    "On the command line itself %1 stays %1. \"/?\" shows this help as well.\n";
const bool slashQuestionIsHelp = true;

namespace {

// Windows' UTF-16 and the program's UTF-8 (wchar_t is a UTF-16 unit on Windows).
std::string toUtf8(const wchar_t* text, std::size_t length)
{
    return flowkit::utf16ToUtf8({reinterpret_cast<const char16_t*>(text), length});
}

std::wstring toUtf16(std::string_view text)
{
    const std::u16string units = flowkit::utf8ToUtf16(text);
    return {units.begin(), units.end()};
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// The errno value that tells the same as a system error code, for the messages.
int errnoOf(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

// What a console reader types is read as characters; a line that starts with Ctrl-Z ends
// the input, as in every console program.
long readConsole(HANDLE input, char* buffer, std::size_t size)
{
    // A UTF-16 unit becomes at most three UTF-8 bytes.
    wchar_t units[4096];
    const DWORD room = static_cast<DWORD>(std::min<std::size_t>(size / 3, std::size(units)));
    DWORD got = 0;
    if (room == 0 || !ReadConsoleW(input, units, room, &got, nullptr) || got == 0)
        return 0;
    if (units[0] == L'\x1a')
        return 0;
    const std::string text = toUtf8(units, got);
    std::copy(text.begin(), text.end(), buffer);
    return static_cast<long>(text.size());
}

} // namespace

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(toUtf8(wide[i], wcslen(wide[i])));
    LocalFree(wide);
    return arguments;
}

void prepareStandardStreams()
{
    for (int stream = 0; stream < 3; ++stream)
        (void)_setmode(stream, _O_BINARY);
}

int allowedProcessors()
{
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system) || process == 0)
        return 1;
    int count = 0;
    for (; process != 0; process &= process - 1)
        ++count;
    return count;
}

long readInput(char* buffer, std::size_t size, int& error)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == nullptr || input == INVALID_HANDLE_VALUE)
        return 0; // no standard input at all: nothing to read
    if (isConsole(input))
        return readConsole(input, buffer, size);
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (ReadFile(input, buffer, want, &got, nullptr))
        return static_cast<long>(got);
    const DWORD code = GetLastError();
    if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF)
        return 0; // the writer of a pipe has gone: the input has ended
    error = errnoOf(code);
    return -1;
}

bool inputWaiting()
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    switch (GetFileType(input)) {
    case FILE_TYPE_PIPE: {
        DWORD available = 0;
        // When the pipe cannot be peeked, the next read tells why without waiting.
        return !PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) || available > 0;
    }
    case FILE_TYPE_CHAR:
        return false; // a person typing: each line is answered before the next is read
    default:
        return true;
    }
}

int writeStream(int stream, std::string_view text)
{
    static char last[3] = {};
    const HANDLE output = GetStdHandle(stream == 2 ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return EBADF;
    std::string lines;
    flowkit::appendCrLf(text, last[stream == 2 ? 2 : 1], lines);
    if (isConsole(output)) {
        const std::wstring units = toUtf16(lines);
        std::size_t done = 0;
        while (done < units.size()) {
            DWORD wrote = 0;
            const DWORD piece =
                static_cast<DWORD>(std::min<std::size_t>(units.size() - done, 8192));
            if (!WriteConsoleW(output, units.data() + done, piece, &wrote, nullptr) || wrote == 0)
                return errnoOf(GetLastError());
            done += wrote;
        }
        return 0;
    }
    std::string_view rest = lines;
    while (!rest.empty()) {
        DWORD wrote = 0;
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1u << 30));
        if (!WriteFile(output, rest.data(), piece, &wrote, nullptr)) {
            const DWORD code = GetLastError();
            // ERROR_NO_DATA is what Windows says of a pipe whose reader has closed it;
            // Wine says one of the other two.
            if (code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE ||
                code == ERROR_PIPE_NOT_CONNECTED)
                return readerGone;
            return errnoOf(code);
        }
        if (wrote == 0)
            return EIO;
        rest.remove_prefix(wrote);
    }
    return 0;
}

// Windows has no signal for it; the status is the one a POSIX shell shows for a program
// that SIGPIPE ended, so that scripts see the same on both systems.
void endForGoneReader()
{
    ExitProcess(141);
}

} // namespace vibroconv
