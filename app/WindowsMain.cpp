// vibroconv on Windows: converts a vibration velocity level in dB to m/s. The Windows form
// of main.cpp: the arguments arrive as UTF-16, the command line the program examines is
// the process's own, and --help and --version go to the console the program was started
// from (or to the file its output was sent to), else into a message box; "/?" is help too.
#include "app/InformationOptions.h"
#include "app/Program.h"
#include "core/Cp1251.h"
#include "core/ExactPrecision.h"
#include "core/LineBreaks.h"
#include "core/Unicode.h"
#include "win/TApplication.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Windows' UTF-16 and the program's UTF-8 (wchar_t is a UTF-16 unit on Windows).
std::string toUtf8(const wchar_t* text)
{
    return flowkit::utf16ToUtf8(reinterpret_cast<const char16_t*>(text));
}

std::wstring fromUtf8(const std::string& text)
{
    const std::u16string units = flowkit::utf8ToUtf16(text);
    return {units.begin(), units.end()};
}

bool usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Where the answer goes: the standard output the program was given, else the console of
// the program that started it; null when there is neither.
HANDLE answerOutput()
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (usable(out) && GetFileType(out) != FILE_TYPE_UNKNOWN)
        return out;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return nullptr;
    out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    return usable(out) ? out : nullptr;
}

// Prints the answer to --help (or /?) or --version; 0, or 2 when it cannot be written. The
// help is wrapped for a console or a file; a message box wraps it itself.
int printAnswer(vibroconv::InformationOption option)
{
    HANDLE out = answerOutput();
    const bool help = option == vibroconv::InformationOption::help;
    const std::string text =
        help ? vibroconv::windowsHelpText(out ? 79 : 0) : vibroconv::versionText();
    if (!out) {
        MessageBoxW(nullptr, fromUtf8(text).c_str(), L"vibroconv", MB_OK);
        return 0;
    }
    DWORD mode = 0;
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = fromUtf8(text);
        DWORD written = 0;
        if (WriteConsoleW(out, wide.data(), DWORD(wide.size()), &written, nullptr) &&
            written == wide.size())
            return 0;
    } else {
        // A file or a pipe: UTF-8, with Windows' line ends.
        const std::string lines = flowkit::toCrLf(text);
        DWORD written = 0;
        if (WriteFile(out, lines.data(), DWORD(lines.size()), &written, nullptr) &&
            written == lines.size())
            return 0;
    }
    HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (usable(errors)) {
        const std::string line = "vibroconv: write error\r\n";
        DWORD written = 0;
        WriteFile(errors, line.data(), DWORD(line.size()), &written, nullptr);
    }
    return 2;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    // The program computes with the control word its digits are defined with, whatever
    // Windows or a DLL loaded into the process left it at.
    const flowkit::ExactPrecision pinned;
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.push_back(toUtf8(argv[i]));
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // Answered before any window is made.
    const auto option = vibroconv::informationOption(argc, pointers.data(), true);
    if (option != vibroconv::InformationOption::none)
        return printAnswer(option);
    flowkit::TApplication app(argc, pointers.data());
    // The command line as the process got it, quotes and all.
    const wchar_t* line = GetCommandLineW();
    const std::wstring_view units(line ? line : L"");
    return vibroconv::runProgram(
        app,
        flowkit::utf16ToCp1251({reinterpret_cast<const char16_t*>(units.data()), units.size()}));
}
