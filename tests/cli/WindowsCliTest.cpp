// Runs the built vibroconv-cli.exe as a Windows process: what differs on Windows (the
// arguments as UTF-16, standard input as bytes, "\r\n" line ends, a reader that goes
// away) and that the rest is what it is everywhere.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// The program, found from this test's own folder (the build's tests/cli).
std::wstring cliPath()
{
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + L"..\\..\\cli\\vibroconv-cli.exe";
}

// One argument quoted as the C runtime's reading of a command line expects it.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

struct CliRun
{
    DWORD status = 0;
    std::string out;
    std::string err;
};

std::string readAll(HANDLE pipe)
{
    std::string text;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    return text;
}

// Runs the command `line`, writes `input` to its standard input and collects both outputs
// until it ends. With `outputLines` above 0, standard output is closed once that many lines
// have come, as a reader that has read enough closes it.
CliRun runLine(std::wstring line, const std::string& input = {}, int outputLines = 0)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE inRead, inWrite, outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&inRead, &inWrite, &inherit, 0) ||
        !CreatePipe(&outRead, &outWrite, &inherit, 0) ||
        !CreatePipe(&errRead, &errWrite, &inherit, 0))
        std::abort();
    for (HANDLE own : {inWrite, outRead, errRead})
        SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process))
        std::abort();
    for (HANDLE theirs : {inRead, outWrite, errWrite})
        CloseHandle(theirs);
    std::thread writer([&] {
        DWORD wrote = 0;
        std::size_t done = 0;
        while (done < input.size() &&
               WriteFile(inWrite, input.data() + done, static_cast<DWORD>(input.size() - done),
                         &wrote, nullptr))
            done += wrote;
        CloseHandle(inWrite);
    });
    CliRun run;
    std::thread errors([&] { run.err = readAll(errRead); });
    if (outputLines > 0) {
        char c;
        DWORD got = 0;
        while (outputLines > 0 && ReadFile(outRead, &c, 1, &got, nullptr) && got == 1) {
            run.out.push_back(c);
            outputLines -= c == '\n';
        }
    } else {
        run.out = readAll(outRead);
    }
    CloseHandle(outRead);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.status);
    writer.join();
    errors.join();
    CloseHandle(errRead);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return run;
}

// Runs the program with `args`, as runLine runs a command.
CliRun runCli(const std::vector<std::wstring>& args, const std::string& input = {},
              int outputLines = 0)
{
    std::wstring line = quoted(cliPath());
    for (const std::wstring& argument : args)
        line += L" " + quoted(argument);
    return runLine(line, input, outputLines);
}

TEST(WindowsCli, OutputLinesEndInCarriageReturnAndLineFeed)
{
    const CliRun run = runCli({L"20", L"100", L"x"});
    EXPECT_EQ(run.out, "0.000000499999999502977\r\n0.00499999997514887\r\n\r\n");
    EXPECT_EQ(run.err, "vibroconv-cli: entry 3 'x': not a number\r\n");
    EXPECT_EQ(run.status, 1u);
}

TEST(WindowsCli, StandardInputIsReadAsBytes)
{
    // Both line ends are lines; a Ctrl-Z byte is an ordinary byte, not the end of input.
    const CliRun run = runCli({}, "20\r\n100\n20\x1a"
                                  "40\n120.5");
    EXPECT_EQ(run.out, "0.000000499999999502977\r\n0.00499999997514887\r\n\r\n"
                       "0.0529626859416643\r\n");
    EXPECT_EQ(run.err, "vibroconv-cli: entry 3 '20\\x1A40': not a number\r\n");
    EXPECT_EQ(run.status, 1u);
}

TEST(WindowsCli, Utf16InputIsReadAsText)
{
    // As Windows PowerShell 5.1's ">" writes "20", "ж" and "100" (and Notepad's "Unicode"
    // save, little endian; big endian the same).
    const std::u16string text = u"20\r\n\u0436\r\n100\r\n";
    for (const bool bigEndian : {false, true}) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : text) {
            const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? high : low;
            bytes += bigEndian ? low : high;
        }
        const CliRun run = runCli({}, bytes);
        EXPECT_EQ(run.out, "0.000000499999999502977\r\n\r\n0.00499999997514887\r\n");
        EXPECT_EQ(run.err, "vibroconv-cli: entry 2 '\xD0\xB6': not a number\r\n");
        EXPECT_EQ(run.status, 1u);
    }
    const CliRun half = runCli({L"--eval", L"%1", L"-"}, std::string("\xFF\xFE"
                                                                     "5\0\n\0\x3D\xD8",
                                                                     8));
    EXPECT_EQ(half.out, "5\r\n\r\n");
    EXPECT_EQ(half.err,
              "vibroconv-cli: line 2: '\xEF\xBF\xBD': not UTF-16: half a surrogate pair\r\n");
}

TEST(WindowsCli, ArgumentsArriveAsTheyWereTyped)
{
    // Cyrillic and the blanks and quotes inside an argument, back in the message as UTF-8.
    const CliRun run = runCli({L"\u0434\u0411 \"5\""});
    EXPECT_EQ(run.err, "vibroconv-cli: entry 1 '\xd0\xb4\xd0\x91 \"5\"': not a number\r\n");
    const CliRun formula = runCli({L"--eval", L"log(2, %1) * %2", L"8", L"5"});
    EXPECT_EQ(formula.out, "15\r\n");
    EXPECT_EQ(formula.status, 0u);
}

TEST(WindowsCli, FormulaErrorsGiveBothLinesOfTheMessage)
{
    const CliRun run = runCli({L"--eval", L"1/0"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.status, 1u);
    EXPECT_NE(run.err.find("MathEval\r\nvibroconv-cli: "), std::string::npos) << run.err;
}

// The batch file of the help and the README, as cmd runs it: %%1 there is the formula's %1.
TEST(WindowsCli, ABatchFileWritesTheFormulasArgumentsWithTwoPercentSigns)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring batch = std::wstring(folder) + L"vibroconv-levels-test.cmd";
    std::wstring cli = cliPath();
    cli.erase(cli.find_last_of(L'\\'));
    const std::string lines = "@set \"PATH=" + std::string(cli.begin(), cli.end()) +
                              ";%PATH%\"\r\n"
                              "@echo off\r\n"
                              "rem levels.cmd: the velocity of each level given, and one formula "
                              "of two values\r\n"
                              "vibroconv-cli %*\r\n"
                              "vibroconv-cli --eval \"log(2, %%1) * %%2\" 8 5\r\n";
    HANDLE file = CreateFileW(batch.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD wrote = 0;
    WriteFile(file, lines.data(), DWORD(lines.size()), &wrote, nullptr);
    CloseHandle(file);
    const CliRun run = runLine(L"cmd.exe /c \"" + batch + L"\" 20 100");
    DeleteFileW(batch.c_str());
    EXPECT_EQ(run.out, "0.000000499999999502977\r\n0.00499999997514887\r\n15\r\n") << run.err;
}

TEST(WindowsCli, AReaderThatGoesAwayEndsItQuietly)
{
    std::string input;
    for (int i = 0; i < 200000; ++i)
        input += std::to_string(i % 4000) + ".5\n";
    const CliRun run = runCli({}, input, 1);
    EXPECT_EQ(run.out, "0.0000000529626862575483\r\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 141u);
}

TEST(WindowsCli, UsageErrorsAndTheInformation)
{
    const CliRun bogus = runCli({L"--bogus"});
    EXPECT_EQ(bogus.status, 2u);
    EXPECT_NE(bogus.err.find("--help"), std::string::npos);
    // "/?" is the help, which tells how a formula's %1 is written in a batch file.
    for (const wchar_t* asked : {L"/?", L"--help"}) {
        const CliRun help = runCli({asked});
        EXPECT_EQ(help.status, 0u);
        EXPECT_EQ(help.out.rfind("Usage: vibroconv-cli", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("vibroconv-cli --eval \"log(2, %%1) * %%2\" 8 5\r\n"),
                  std::string::npos)
            << help.out;
    }
    const CliRun version = runCli({L"--version"});
    EXPECT_EQ(version.out, "vibroconv-cli " VIBROCONV_VERSION "\r\n");
    EXPECT_EQ(version.status, 0u);
}

TEST(WindowsCli, LevelsAsEverywhereWithCarriageReturns)
{
    // A table with a header, a line without its frequency, and µm/s² typed as itself.
    const CliRun table = runCli({L"--ref", L"1 \u00b5m/s\u00b2", L"--unit", L"mm/s", L"--csv"},
                                "140 100\r\n140\r\n120,1000\n");
    EXPECT_EQ(table.out, "acceleration level (dB re 1 um/s2),frequency (Hz),velocity RMS (mm/s)\r\n"
                         "140,100,15.9154943091895\r\n\r\n120,1000,0.159154943091895\r\n");
    EXPECT_EQ(table.err, "vibroconv-cli: line 2 '140': column 2 missing: the frequency in Hz, to "
                         "convert acceleration into velocity (or give --freq)\r\n");
    EXPECT_EQ(table.status, 1u);
    const CliRun values = runCli({L"--to-db", L"--unit", L"m/s2", L"--amplitude", L"peak",
                                  L"--freq", L"100", L"--ref", L"din-v", L"9.81"});
    EXPECT_EQ(values.out, "106.880082737076\r\n");
    EXPECT_EQ(values.status, 0u);
    const CliRun unknown = runCli({L"--unit", L"km/h"});
    EXPECT_EQ(unknown.status, 2u);
    EXPECT_NE(unknown.err.find("units: velocity: m/s"), std::string::npos);
}

TEST(WindowsCli, EngineersComputationsAsEverywhere)
{
    // A logger's table with a header and a timestamp, weighted Wk, with decimal commas.
    const CliRun logger =
        runCli({L"--decimal-comma", L"--header", L"--columns", L"-,freq,level", L"--ref", L"iso-a",
                L"--to-ref", L"iso-a", L"--weight", L"Wk", L"--csv"},
               "time;f (Hz);La (dB)\r\n12:00:00;31,5;92,4\r\n12:00:01;63;90\r\n");
    EXPECT_EQ(logger.out, "time;f (Hz);La (dB);acceleration level weighted Wk (dB re 1e-6 m/s2)\r\n"
                          "12:00:00;31,5;92,4;84,5437571133851\r\n"
                          "12:00:01;63;90;75,3940836980386\r\n");
    EXPECT_EQ(logger.status, 0u);
    const CliRun value = runCli({L"--unit", L"g", L"--amplitude", L"peak", L"--to-unit", L"mm/s",
                                 L"--to-amplitude", L"rms", L"--freq", L"4800rpm", L"0.5"});
    EXPECT_EQ(value.out, "6.89772422018913\r\n");
    const CliRun sum = runCli({L"--sum"}, "80\r\nx\r\n80\r\n");
    EXPECT_EQ(sum.out, "83.0102999566398\r\n");
    EXPECT_EQ(sum.err, "vibroconv-cli: line 2, column 1 'x': not a number\r\n");
    EXPECT_EQ(sum.status, 1u);
    const CliRun a8 = runCli({L"--a8", L"--limits", L"hand-arm", L"--csv"},
                             "10 15min\r\n6 30min\r\n3.5 90min\r\n");
    EXPECT_EQ(a8.out, "acceleration RMS (m/s2),duration (h),partial A(8) (m/s2),points\r\n"
                      "10,15min,1.76776695296637,50\r\n6,30min,1.5,36\r\n"
                      "3.5,90min,1.51554445662277,36.75\r\n"
                      "total,,2.76981497577004,122.75,action\r\n");
    const CliRun zone =
        runCli({L"--values", L"--unit", L"mm/s", L"--zone", L"iso10816-1:II"}, "4.2\n");
    EXPECT_EQ(zone.out, "4.2 C\r\n");
    const CliRun unknown = runCli({L"--weight", L"Wz"});
    EXPECT_EQ(unknown.status, 2u);
    EXPECT_NE(unknown.err.find("weightings: Wb Wc Wd We Wf Wh Wj Wk Wm"), std::string::npos);
}

} // namespace
