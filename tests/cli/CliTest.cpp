// Runs the built vibroconv-cli as a process: arguments, standard input, both outputs and
// the exit status.
#include "tests/support/Emulation.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Replaces the child process by `program` with `args`; under an emulator of the processor
// (whose programs the kernel does not run itself), by the emulator running `program`.
void execute(const char* program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    if (const char* emulator = vibroconv::testing::emulator())
        argv.push_back(const_cast<char*>(emulator));
    argv.push_back(const_cast<char*>(program));
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
}

// The test writes into tools that may end before they have read all of it (a usage error
// ends one at once): such a write must fail with EPIPE, not end the test with SIGPIPE. The
// tool itself starts with the signal's default (startToolAsFromAShell), as from a shell.
void ignorePipeSignalInTheTest()
{
    ::signal(SIGPIPE, SIG_IGN);
}

void startToolAsFromAShell()
{
    ::signal(SIGPIPE, SIG_DFL);
}

struct CliRun
{
    int status = -1;
    std::string out;
    std::string err;
    long maxResidentKiB = 0; // the tool's peak resident memory (under an emulator, its)
};

// Replaces the child process by the peak-memory runner (PeakMemoryRunner.cpp) running
// `program` with `args`, which reports the program's peak on `reportFd`: a child of the
// test itself would report the test's own peak as well. Under an emulator, `program` runs
// directly, and the peak is the emulator's anyway.
void executeMeasured(const char* program, const std::vector<std::string>& args, int reportFd)
{
    if (vibroconv::testing::emulator()) {
        close(reportFd);
        execute(program, args);
        return;
    }
    std::vector<std::string> runnerArgs{std::to_string(reportFd), program};
    runnerArgs.insert(runnerArgs.end(), args.begin(), args.end());
    execute(VIBROCONV_PEAK_MEMORY_RUNNER, runnerArgs);
}

// Starts the tool with `args`, writes `input` to its standard input and collects both
// outputs until it ends. With `stdinPath` or `stdoutPath`, that stream is the file opened
// there instead (and `input` or the collected output stays empty). With `oneProcessor`
// the tool may run on one processor only, as under taskset. `program` is the tool, or
// another program to run the same way.
CliRun runCli(const std::vector<std::string>& args, const std::string& input = {},
              const char* stdinPath = nullptr, const char* stdoutPath = nullptr,
              bool oneProcessor = false, const char* program = VIBROCONV_CLI)
{
    ignorePipeSignalInTheTest();
    int in[2], out[2], err[2], report[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0 || pipe(report) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        startToolAsFromAShell();
        cpu_set_t allowed;
        if (oneProcessor && sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
            int first = 0;
            while (!CPU_ISSET(first, &allowed))
                ++first;
            CPU_ZERO(&allowed);
            CPU_SET(first, &allowed);
            sched_setaffinity(0, sizeof allowed, &allowed);
        }
        dup2(stdinPath ? open(stdinPath, O_RDONLY) : in[0], 0);
        dup2(stdoutPath ? open(stdoutPath, O_WRONLY) : out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1], report[0]})
            close(fd);
        executeMeasured(program, args, report[1]);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    close(report[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    CliRun run;
    std::size_t written = 0;
    bool inOpen = true, outOpen = true, errOpen = true;
    if (input.empty()) {
        close(in[1]);
        inOpen = false;
    }
    while (outOpen || errOpen) {
        pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
        poll(fds, inOpen ? 3 : 2, -1);
        char buffer[65536];
        if (fds[0].revents) {
            const ssize_t n = read(out[0], buffer, sizeof buffer);
            if (n <= 0)
                outOpen = false, fds[0].fd = -1;
            else
                run.out.append(buffer, static_cast<std::size_t>(n));
        }
        if (fds[1].revents) {
            const ssize_t n = read(err[0], buffer, sizeof buffer);
            if (n <= 0)
                errOpen = false;
            else
                run.err.append(buffer, static_cast<std::size_t>(n));
        }
        if (inOpen && fds[2].revents) {
            const ssize_t n = write(in[1], input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<std::size_t>(n);
            if (n < 0 || written == input.size()) {
                close(in[1]);
                inOpen = false;
            }
        }
    }
    if (inOpen)
        close(in[1]);
    close(out[0]);
    close(err[0]);
    std::string peak;
    char buffer[64];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        peak.append(buffer, static_cast<std::size_t>(n));
    close(report[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxResidentKiB = peak.empty() ? usage.ru_maxrss : std::stol(peak);
    return run;
}

// A running tool with pipes to its standard input and output, for a conversation.
class Conversation
{
public:
    explicit Conversation(const std::vector<std::string>& args = {})
    {
        if (pipe(in_) != 0 || pipe(out_) != 0)
            std::abort();
        ignorePipeSignalInTheTest();
        pid_ = fork();
        if (pid_ == 0) {
            startToolAsFromAShell();
            dup2(in_[0], 0);
            dup2(out_[1], 1);
            const int devNull = open("/dev/null", O_WRONLY);
            dup2(devNull, 2);
            for (int fd : {in_[0], in_[1], out_[0], out_[1]})
                close(fd);
            execute(VIBROCONV_CLI, args);
            _exit(127);
        }
        close(in_[0]);
        close(out_[1]);
    }
    ~Conversation()
    {
        close(in_[1]);
        close(out_[0]);
        waitpid(pid_, nullptr, 0);
    }

    void say(const std::string& line) { (void)!write(in_[1], line.data(), line.size()); }

    // The next line of output, or "(no answer)" when none comes within 10 seconds.
    std::string answer()
    {
        for (;;) {
            const auto newline = pending_.find('\n');
            if (newline != std::string::npos) {
                std::string line = pending_.substr(0, newline);
                pending_.erase(0, newline + 1);
                return line;
            }
            pollfd fd{out_[0], POLLIN, 0};
            if (poll(&fd, 1, 10000) <= 0)
                return "(no answer)";
            char buffer[4096];
            const ssize_t n = read(out_[0], buffer, sizeof buffer);
            if (n <= 0)
                return "(no answer)";
            pending_.append(buffer, static_cast<std::size_t>(n));
        }
    }

private:
    int in_[2];
    int out_[2];
    pid_t pid_;
    std::string pending_;
};

// The parts one after another. (Not a literal + std::string: GCC 12 at -O3 warns, wrongly,
// about the copy that makes.)
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string s;
    for (const std::string_view part : parts)
        s += part;
    return s;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

const char* const warning = "Введите число большее нуля!!!";

struct EntryCase
{
    const char* entry;
    const char* output;    // the result line; empty for no result
    const char* errorPart; // a part of the error line, for no result
};

// What the window shows for each entry, line for line.
const EntryCase entryCases[] = {
    {"20", "0.000000499999999502977", nullptr},
    {"0.5", "0.0000000529626862575483", nullptr},
    {"100", "0.00499999997514887", nullptr},
    {"1e2", "0.00499999997514887", nullptr},
    {"120.5", "0.0529626859416643", nullptr},
    {"0.0000001", "0.0000000500000005756463", nullptr},
    {"0", "", warning},
    {"-0", "", warning},
    {"-5", "", warning},
    {"0.00000009", "", warning},
    {"abc", "", "not a number"},
    {"1,5", "", "not a number"},
    {" 5", "", "not a number"},
    {"5e-", "", "unfinished"},
    {"-", "", "unfinished"},
    {"", "", "empty"},
    {"1e400", "", "beyond the range"},
    {"6166", "", "Ошибка вычисления в элементе MathEval Обнаружена в позиции"},
};

TEST(Cli, EntriesGiveWhatTheWindowShows)
{
    std::vector<std::string> args;
    for (const auto& c : entryCases)
        args.push_back(c.entry);
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 1);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), std::size(entryCases));
    const auto err = lines(run.err);
    std::size_t errLine = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& c = entryCases[i];
        EXPECT_EQ(out[i], c.output) << "entry '" << c.entry << "'";
        if (c.errorPart == nullptr)
            continue;
        ASSERT_LT(errLine, err.size());
        const std::string expectedStart =
            "vibroconv-cli: entry " + std::to_string(i + 1) + " '" + c.entry + "': ";
        EXPECT_EQ(err[errLine].rfind(expectedStart, 0), 0u) << err[errLine];
        EXPECT_NE(err[errLine].find(c.errorPart), std::string::npos) << err[errLine];
        ++errLine;
    }
    EXPECT_EQ(errLine, err.size());
}

TEST(Cli, CapitalExponentReadsLikeTheNumber)
{
    const CliRun upper = runCli({"5E3"});
    const CliRun plain = runCli({"5000"});
    EXPECT_EQ(upper.status, 0);
    EXPECT_EQ(upper.out, plain.out);
    EXPECT_EQ(upper.out.size(), 244u); // 5e242: 243 digits written out in full
}

TEST(Cli, StandardInputAgreesWithArguments)
{
    std::vector<std::string> args;
    std::string input;
    for (const auto& c : entryCases) {
        args.push_back(c.entry);
        input += std::string(c.entry) + "\n";
    }
    const CliRun fromArgs = runCli(args);
    const CliRun fromInput = runCli({}, input);
    EXPECT_EQ(fromInput.status, fromArgs.status);
    EXPECT_EQ(fromInput.out, fromArgs.out);
    EXPECT_EQ(fromInput.err, fromArgs.err);
}

TEST(Cli, OutputLinesStayAlignedWithInputLines)
{
    // Windows line ends, an empty line, a control byte, a line over the length limit and a
    // last line without "\n": one output line each.
    const std::string longLine(2 << 20, '1');
    const std::string input = "20\r\n\n\x01\n" + longLine + "\n100";
    const CliRun run = runCli({}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(lines(run.out), (std::vector<std::string>{"0.000000499999999502977", "", "", "",
                                                        "0.00499999997514887"}));
    const auto err = lines(run.err);
    ASSERT_EQ(err.size(), 3u);
    EXPECT_NE(err[0].find("entry 2 '': empty entry"), std::string::npos);
    EXPECT_NE(err[1].find("entry 3 '\\x01': not a number"), std::string::npos);
    EXPECT_NE(err[2].find("entry 4 "), std::string::npos);
    EXPECT_NE(err[2].find("entry too long"), std::string::npos);
}

TEST(Cli, AnswersEachLineAsItArrives)
{
    // Standard input stays open: each answer must come before the next entry is typed.
    Conversation tool;
    tool.say("20\n");
    EXPECT_EQ(tool.answer(), "0.000000499999999502977");
    tool.say("x\n");
    EXPECT_EQ(tool.answer(), "");
    tool.say("100\n");
    EXPECT_EQ(tool.answer(), "0.00499999997514887");
    // A line that has only begun to arrive does not hold back the answer before it.
    tool.say("20\n10");
    EXPECT_EQ(tool.answer(), "0.000000499999999502977");
    tool.say("0\n");
    EXPECT_EQ(tool.answer(), "0.00499999997514887");
}

TEST(Cli, MemoryStaysFlatOnLongInput)
{
    // Two million entries (about 11 MB): output streams out while input streams in.
    std::string input;
    for (int i = 0; i < 2000000; ++i)
        input += std::to_string(i % 1600 / 10.0).substr(0, 5) + "\n";
    const CliRun run = runCli({}, input);
    EXPECT_EQ(run.status, 1); // "0" is among them: the warning
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2000000);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's own bookkeeping grows with every allocation ever made.
    GTEST_SKIP() << "resident memory is not the program's own under the address sanitizer";
#else
    EXPECT_LT(run.maxResidentKiB, 32 * 1024) << "KiB";
#endif
}

TEST(Cli, OneProcessorOrTwoGiveTheSameOutput)
{
    // Large enough for the blocks to be cut into pieces for two lanes where two processors
    // are allowed, with entries without a result in many pieces, so that the messages show
    // each piece's line numbers.
    std::string input;
    for (int i = 0; i < 300000; ++i)
        input += i % 9973 == 5 ? "x\n" : std::to_string(i % 1700 / 10.0).substr(0, 5) + "\n";
    const CliRun two = runCli({}, input);
    const CliRun one = runCli({}, input, nullptr, nullptr, true);
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(one.status, two.status);
    EXPECT_TRUE(one.out == two.out);
    EXPECT_EQ(one.err, two.err);
    EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 300000);
}

TEST(Cli, RepeatedLinesGiveWhatTheyGaveTheFirstTime)
{
    // Lines seen before are answered from what they gave then. With more distinct lines
    // than are kept, long ones among them, and lines without a result, every line must
    // still get its own answer: each output line of the mixed input equals that line's
    // answer in a run where every distinct line comes once.
    std::vector<std::string> distinct;
    for (int i = 0; i < 12000; ++i)
        distinct.push_back(std::to_string(i / 100.0).substr(0, 6));
    distinct.push_back("20.0000000000000000000000000001"); // longer than a kept line
    distinct.push_back("-60");                             // the warning
    distinct.push_back("x");
    const auto answers = [](const std::vector<std::string>& args, const std::string& input) {
        return lines(runCli(args, input).out);
    };
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--eval", "%1 * 0.1 / %1 * 3", "-"}}) {
        std::string once;
        for (const auto& line : distinct)
            once += line + "\n";
        const std::vector<std::string> single = answers(args, once);
        ASSERT_EQ(single.size(), distinct.size());
        std::string mixed;
        std::vector<std::string> expected;
        std::uint32_t state = 1;
        for (int i = 0; i < 100000; ++i) {
            state = state * 1664525u + 1013904223u;
            const std::size_t k = (state >> 8) % distinct.size();
            mixed += distinct[k] + "\n";
            expected.push_back(single[k]);
        }
        const CliRun run = runCli(args, mixed);
        EXPECT_TRUE(lines(run.out) == expected) << (args.empty() ? "conversion" : "formula");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'),
                  std::count_if(expected.begin(), expected.end(),
                                [](const std::string& a) { return a.empty(); }));
    }
}

TEST(Cli, ExitStatus)
{
    EXPECT_EQ(runCli({"20", "100"}).status, 0);
    EXPECT_EQ(runCli({}, "20\n100\n").status, 0);
    EXPECT_EQ(runCli({}, "").status, 0);
    EXPECT_EQ(runCli({"20", "x"}).status, 1);

    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"},
                                                 {"--eval"},
                                                 {"--eval", "1", "--to-db"},
                                                 {"--to-db", "--eval", "1"}}) {
        const CliRun run = runCli(args);
        if (args.size() == 3 && args[0] == "--eval") {
            EXPECT_EQ(run.status, 1); // after the formula, "--to-db" is an argument
            continue;
        }
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_NE(run.err.find("--help"), std::string::npos);
        EXPECT_TRUE(run.out.empty());
    }
    const CliRun help = runCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--to-db"), std::string::npos);
    EXPECT_EQ(runCli({"--version"}).status, 0);
}

TEST(Cli, ExactPrintsTheShortestRoundTripText)
{
    const CliRun run = runCli({"--exact", "20", "100"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(lines(run.out),
              (std::vector<std::string>{"4.999999995029773e-07", "0.004999999975148868"}));
    // The shortest text reads back to the very value the window shows as 15 digits.
    EXPECT_EQ(std::strtod("4.999999995029773e-07", nullptr), 4.9999999950297735e-07);
}

TEST(Cli, ToDecibelsInvertsTheConversion)
{
    const CliRun run =
        runCli({"--to-db", "0.000000499999999502977", "0.0529626859416643", "0.00000005"});
    EXPECT_EQ(run.status, 0);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), 3u);
    const double expected[] = {20.0, 120.5, 0.0};
    for (std::size_t i = 0; i < 3; ++i) {
        const double value = std::strtod(out[i].c_str(), nullptr);
        EXPECT_NEAR(value, expected[i], std::max(1.0, expected[i]) * 1e-12) << out[i];
    }

    // A velocity not above 0 has no level, and the message says so.
    const CliRun bad = runCli({"--to-db", "0", "-1", "-0"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "\n\n\n");
    EXPECT_EQ(bad.err, "vibroconv-cli: entry 1 '0': a velocity must be greater than 0\n"
                       "vibroconv-cli: entry 2 '-1': a velocity must be greater than 0\n"
                       "vibroconv-cli: entry 3 '-0': a velocity must be greater than 0\n");
}

TEST(Cli, EvalPrintsTheValueOrTheMessage)
{
    const struct
    {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--eval", "2+3*4"}, 0, "14\n", ""},
        {{"--eval", "%1*%2", "3", "4"}, 0, "12\n", ""},
        {{"--eval", "%1", "5E3"}, 0, "5000\n", ""},
        {{"--exact", "--eval", "2/3"}, 0, "0.6666666666666666\n", ""},
        {{"--eval", "1/0"},
         1,
         "",
         "vibroconv-cli: Ошибка вычисления в элементе MathEval\n"
         "vibroconv-cli: Обнаружена в позиции 3\n"},
        {{"--eval", "2 3"},
         1,
         "",
         "vibroconv-cli: Ошибка синтаксиса в элементе MathEval\n"
         "vibroconv-cli: Обнаружена в позиции 3\n"},
        {{"--eval", "%1", "abc"}, 1, "", "vibroconv-cli: argument 1 'abc': not a number\n"},
        {{"--eval", "-1"}, 0, "-1\n", ""},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.back();
        EXPECT_EQ(run.out, c.out) << c.args.back();
        EXPECT_EQ(run.err, c.err) << c.args.back();
    }
}

TEST(Cli, EvalTakesTheWordAfterItAsTheFormula)
{
    const struct
    {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* errPart;
    } cases[] = {
        {{"--eval", "-2*3"}, 0, "-6\n", ""},
        {{"--eval=-2*3"}, 0, "-6\n", ""},
        {{"--eval", "--3"}, 1, "", "Ошибка синтаксиса"}, // the engine's answer, not an option
        {{"--eval", "--help"}, 1, "", "Ошибка синтаксиса"},
        {{"--eval", "%1*2", "--", "-4"}, 0, "-8\n", ""},
        {{"--exact", "--eval", "%1", "-1"}, 0, "-1\n", ""},
        {{"--", "--exact"}, 1, "\n", "entry 1 '--exact': not a number"},
        {{"/?"}, 1, "\n", "entry 1 '/?': not a number"}, // help only on Windows
        {{"-5", "--exact", "20"}, 1, "\n4.999999995029773e-07\n", "entry 1 '-5'"},
        {{"-x"}, 1, "\n", "entry 1 '-x': not a number"},
        {{"--bogus"}, 2, "", "vibroconv-cli: unknown option '--bogus'\n"},
        {{"--help=x"}, 2, "", "option '--help=x' takes no value"},
        {{"--eval"}, 2, "", "--eval needs a FORMULA"},
        {{"5", "--eval", "%1"}, 2, "", "after --eval FORMULA"},
        {{"--eval", "%1", "1", "-"}, 2, "", "must be the only ARG"},
        {{"--to-db", "--eval", "1"}, 2, "", "cannot be used together"},
        {{"--version"}, 0, "vibroconv-cli " VIBROCONV_VERSION "\n", ""},
        {{"--ex", "20"}, 0, "4.999999995029773e-07\n", ""}, // a prefix of one option
        {{"--e", "1"}, 2, "", "option '--e' is ambiguous; possibilities: '--eval' '--exact'\n"},
        {{"--e=1"}, 2, "", "option '--e=1' is ambiguous; possibilities: '--eval' '--exact'\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args);
        const std::string shown = c.args.front() + " " + c.args.back();
        EXPECT_EQ(run.status, c.status) << shown;
        EXPECT_EQ(run.out, c.out) << shown;
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << shown << ": " << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("\nvibroconv-cli: Try 'vibroconv-cli --help'.\n"),
                      std::string::npos);
        }
        // Every line on standard error says whose it is.
        for (std::size_t line = 0; line < run.err.size(); line = run.err.find('\n', line) + 1)
            EXPECT_EQ(run.err.compare(line, 15, "vibroconv-cli: "), 0) << shown << ": " << run.err;
    }
}

TEST(Cli, FailedWritesEndWithAMessage)
{
    // A full disk: nothing reported as success.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"20"},
                                                 {"--eval", "1+1"},
                                                 {"--help"},
                                                 {"--version"},
                                                 {},
                                                 {"--eval", "%1+%2", "-"}}) {
        const CliRun run = runCli(args, "1 2\n20 3\n", nullptr, "/dev/full");
        EXPECT_EQ(run.status, 2) << (args.empty() ? "(stdin)" : args.front());
        EXPECT_EQ(run.err, "vibroconv-cli: write error: No space left on device\n");
    }
}

TEST(Cli, UnreadableInputEndsWithAMessage)
{
    // A directory as standard input cannot be read: not an empty input.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"--eval", "%1", "-"}}) {
        const CliRun run = runCli(args, {}, "/");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "vibroconv-cli: read error: Is a directory\n");
    }
}

// Starts the tool on input that never ends, reads its first output line and closes its
// output: the tool must end by itself, quietly, as a filter ends in "tool | head -1".
// With `ignorePipeSignal` the tool starts with SIGPIPE ignored, as some callers leave it.
void expectQuietEndOnClosedOutput(const std::vector<std::string>& args,
                                  const std::string& inputLine, bool ignorePipeSignal)
{
    ignorePipeSignalInTheTest(); // this test writes into the tool's input after it ends
    int in[2], out[2], err[2], report[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0 || pipe(report) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        ::signal(SIGPIPE, ignorePipeSignal ? SIG_IGN : SIG_DFL);
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        execute(VIBROCONV_CLI, args);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    fcntl(in[1], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    std::string chunk;
    while (chunk.size() < 256 * 1024) // more than a pipe holds: the tool reads large batches
        chunk += inputLine;
    const auto feed = [&] { (void)!write(in[1], chunk.data(), chunk.size()); };
    feed();
    std::string first;
    char c = 0;
    pollfd answer{out[0], POLLIN, 0};
    while (poll(&answer, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n')
        first.push_back(c);
    close(out[0]);
    // Keep the input coming; the tool's next write finds its reader gone. Ten seconds
    // without an end means it never noticed.
    int status = 0;
    pid_t ended = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < deadline) {
        feed();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    close(in[1]);
    char message[256];
    const ssize_t errLength = read(err[0], message, sizeof message);
    close(err[0]);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(ended, 0) << "the tool went on after its output was closed";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
    EXPECT_LE(errLength, 0) << std::string(message, errLength > 0 ? errLength : 0);
}

TEST(Cli, ClosedOutputEndsQuietly)
{
    for (bool ignorePipeSignal : {false, true}) {
        SCOPED_TRACE(ignorePipeSignal ? "SIGPIPE ignored" : "SIGPIPE default");
        expectQuietEndOnClosedOutput({}, "20\n", ignorePipeSignal);
        expectQuietEndOnClosedOutput({"--eval", "%1*%2", "-"}, "20 3\n", ignorePipeSignal);
    }
}

struct LineCase
{
    const char* line;
    const char* output;    // the result line; empty for no result
    const char* errorPart; // a part of the error line, for no result
};

TEST(Cli, EvalOnStandardInputGivesOneLineEach)
{
    const char* const formula = "sqrt(%1) + %2 ^ 2";
    const LineCase cases[] = {
        {"16 3", "13", nullptr},
        {"  16\t3  ", "13", nullptr},
        {"16 3 99", "13", nullptr}, // an extra field is an argument the formula does not read
        {"2.25 1e1", "101.5", nullptr},
        {"-1 0", "", "Ошибка вычисления в элементе MathEval Обнаружена в позиции"},
        {"16", "", "Ошибка синтаксиса в элементе MathEval Обнаружена в позиции"},
        {"", "", "Ошибка синтаксиса"},
        {"16 abc", "", "argument 2 'abc': not a number"},
        {"16 5e", "", "argument 2 '5e': not a number (unfinished)"},
        {"1e400 1", "", "argument 1 '1e400': number beyond the range"},
        {"4 1,5", "", "argument 2 '1,5': not a number"},
        {"4\x01 1", "", "argument 1 '4\\x01': not a number"},
        {"0.5E1 0", "2.23606797749979", nullptr},
    };
    std::string input;
    for (const auto& c : cases)
        input += std::string(c.line) + "\n";
    const CliRun run = runCli({"--eval", formula, "-"}, input);
    EXPECT_EQ(run.status, 1);
    const auto out = lines(run.out);
    ASSERT_EQ(out.size(), std::size(cases));
    const auto err = lines(run.err);
    std::size_t errLine = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(out[i], c.output) << "line '" << c.line << "'";
        if (c.errorPart == nullptr)
            continue;
        ASSERT_LT(errLine, err.size());
        const std::string expectedStart = "vibroconv-cli: line " + std::to_string(i + 1) + ": ";
        EXPECT_EQ(err[errLine].rfind(expectedStart, 0), 0u) << err[errLine];
        EXPECT_NE(err[errLine].find(c.errorPart), std::string::npos) << err[errLine];
        ++errLine;
    }
    EXPECT_EQ(errLine, err.size());
}

TEST(Cli, EvalOnStandardInputAgreesWithEvalOnArguments)
{
    const char* const formulas[] = {"0.00000005* exp( %1 * 0.1151292546 )",
                                    "sqrt(%1) * sin(%2) ^ 3 + %1 / %2", "%1 div %2", "%0 + 1"};
    const char* const argumentLines[] = {"20 1", "120.5 -0.5", "0.3 3", "1e-300 7", "5 0"};
    for (const char* formula : formulas) {
        std::string input, expectedOut;
        int expectedStatus = 0;
        for (const char* argumentLine : argumentLines) {
            input += std::string(argumentLine) + "\n";
            std::vector<std::string> args{"--eval", formula};
            std::istringstream fields(argumentLine);
            for (std::string field; fields >> field;)
                args.push_back(field);
            const CliRun once = runCli(args);
            expectedOut += once.out.empty() ? "\n" : once.out;
            expectedStatus = std::max(expectedStatus, once.status);
        }
        const CliRun batch = runCli({"--eval", formula, "-"}, input);
        EXPECT_EQ(batch.out, expectedOut) << formula;
        EXPECT_EQ(batch.status, expectedStatus) << formula;
    }
}

TEST(Cli, EvalOnStandardInputAnswersEachLineAsItArrives)
{
    Conversation tool({"--eval", "%1 * %2", "-"});
    tool.say("6 7\n");
    EXPECT_EQ(tool.answer(), "42");
    tool.say("x\n");
    EXPECT_EQ(tool.answer(), "");
    tool.say("1.5 -2\n");
    EXPECT_EQ(tool.answer(), "-3");
}

TEST(Cli, EvalOnStandardInputKeepsMemoryFlat)
{
    std::string input;
    for (int i = 0; i < 1000000; ++i)
        input += std::to_string(i % 1600 / 10.0).substr(0, 5) + " 2\n";
    const CliRun run = runCli({"--eval", "%1 ^ %2", "-"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1000000);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(run.maxResidentKiB, 32 * 1024) << "KiB";
#endif
}

TEST(Cli, LoneDashReadsStandardInput)
{
    const std::string input = "20\nabc\n100\n";
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--exact"}, {"--to-db"}}) {
        const CliRun plain = runCli(options, input);
        for (const std::vector<std::string>& dash :
             {std::vector<std::string>{"-"}, std::vector<std::string>{"--", "-"}}) {
            std::vector<std::string> args = options;
            args.insert(args.end(), dash.begin(), dash.end());
            const CliRun run = runCli(args, input);
            EXPECT_EQ(run.status, plain.status);
            EXPECT_EQ(run.out, plain.out);
            EXPECT_EQ(run.err, plain.err);
        }
    }
    // Among other entries "-" is an entry, an unfinished one.
    const CliRun mixed = runCli({"20", "-"}, "100\n");
    EXPECT_EQ(mixed.status, 1);
    EXPECT_EQ(mixed.out, "0.000000499999999502977\n\n");
    EXPECT_EQ(mixed.err, "vibroconv-cli: entry 2 '-': not a number (unfinished)\n");
}

TEST(Cli, ByteOrderMarkAtTheStartIsNoPartOfTheFirstLine)
{
    const std::string mark = "\xEF\xBB\xBF";
    const CliRun marked = runCli({}, joined({mark, "20\r\n100\r\n"}));
    EXPECT_EQ(marked.status, 0);
    EXPECT_EQ(marked.out, "0.000000499999999502977\n0.00499999997514887\n");
    EXPECT_EQ(marked.err, "");
    const CliRun eval = runCli({"--eval", "%1 * %2", "-"}, joined({mark, "3 4\n"}));
    EXPECT_EQ(eval.out, "12\n");
    EXPECT_EQ(eval.err, "");
    // Anywhere else it is a character of its line.
    const CliRun later = runCli({}, joined({"20\n", mark, "100\n"}));
    EXPECT_EQ(later.status, 1);
    EXPECT_EQ(later.err, joined({"vibroconv-cli: entry 2 '", mark, "100': not a number\n"}));
}

TEST(Cli, MessagesQuoteAtMostSixtyCharacters)
{
    // Not a number; as long as one argument may be (128 KiB) and a line of input less than
    // the longest (1 MiB).
    const std::string entry = joined({std::string(100000, '7'), "x"});
    const std::string shown = joined({"'", std::string(60, '7'), "\xE2\x80\xA6'"});
    const std::string controls(1 << 20, '\x1B');
    std::string escaped = "'";
    for (int i = 0; i < 60; ++i)
        escaped += "\\x1B";
    escaped += "\xE2\x80\xA6'";
    const struct
    {
        std::vector<std::string> args;
        std::string input;
        std::string err;
    } cases[] = {
        {{entry}, "", joined({"vibroconv-cli: entry 1 ", shown, ": not a number\n"})},
        {{}, joined({entry, "\n"}), joined({"vibroconv-cli: entry 1 ", shown, ": not a number\n"})},
        {{},
         joined({std::string(3 << 20, '7'), "\n"}),
         joined({"vibroconv-cli: entry 1 ", shown, ": entry too long\n"})},
        {{},
         joined({controls, "\n"}),
         joined({"vibroconv-cli: entry 1 ", escaped, ": not a number\n"})},
        {{"--to-db", entry}, "", joined({"vibroconv-cli: entry 1 ", shown, ": not a number\n"})},
        {{"--eval", "%1", entry},
         "",
         joined({"vibroconv-cli: argument 1 ", shown, ": not a number\n"})},
        {{"--eval", "%1", "-"},
         joined({"1 ", entry, "\n"}),
         joined({"vibroconv-cli: line 1: argument 2 ", shown, ": not a number\n"})},
        {{joined({"--", std::string(100000, '7')})},
         "",
         joined({"vibroconv-cli: unknown option '--", std::string(58, '7'),
                 "\xE2\x80\xA6'\nvibroconv-cli: Try 'vibroconv-cli --help'.\n"})},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, c.input);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(Cli, ControlCharactersAndStrayBytesAreEscaped)
{
    const CliRun run = runCli({"\xC2\x9B"
                               "31m",
                               "\xFF\xFE", "\xD0\xB6"});
    EXPECT_EQ(run.err, "vibroconv-cli: entry 1 '\\xC2\\x9B31m': not a number\n"
                       "vibroconv-cli: entry 2 '\\xFF\\xFE': not a number\n"
                       "vibroconv-cli: entry 3 '\xD0\xB6': not a number\n");
}

TEST(Cli, FormulaLimitsAreNamed)
{
    const std::string tooLong(40000, '0');
    const std::string tooLongMessage = "formula too long: 40000 characters, at most 32765";
    const std::string tooDeep = joined({std::string(200, '('), "1", std::string(200, ')')});
    const std::string tooDeepMessage =
        "formula nested too deep at position 201: at most 199 brackets or calls inside one "
        "another";
    const struct
    {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {{"--eval", std::string(32765, '0')}, "", 0, "0\n", ""},
        {{"--eval", tooLong}, "", 1, "", joined({"vibroconv-cli: ", tooLongMessage, "\n"})},
        {{"--eval", joined({std::string(199, '('), "1", std::string(199, ')')})}, "", 0, "1\n", ""},
        {{"--eval", tooDeep}, "", 1, "", joined({"vibroconv-cli: ", tooDeepMessage, "\n"})},
        {{"--eval", tooLong, "-"},
         "1\n2\n",
         1,
         "\n\n",
         joined({"vibroconv-cli: line 1: ", tooLongMessage,
                 "\nvibroconv-cli: line 2: ", tooLongMessage, "\n"})},
        {{"--eval", tooDeep, "-"},
         "1\n",
         1,
         "\n",
         joined({"vibroconv-cli: line 1: ", tooDeepMessage, "\n"})},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

#ifdef VIBROCONV_CLI_AT_53_BITS
TEST(Cli, ProcessStartedAt53BitsPrintsTheSameBytes)
{
    // The test copy really starts at 53-bit precision, and so does each of its threads,
    // though its main thread sets 64-bit precision before it starts one.
    EXPECT_EQ(runCli({}, {}, nullptr, nullptr, false, VIBROCONV_START_PRECISION_PROBE).out,
              "27f 27f\n");

    // Levels from -1000 to 7000 dB with four decimals, enough lines for two lanes; pairs
    // of arguments for a formula of many functions.
    std::string levels, pairs;
    for (long i = 0; i <= 40000; ++i) {
        const long tenThousandths = -10000000 + i * 2011;
        const long whole = tenThousandths / 10000;
        const long fraction = std::labs(tenThousandths % 10000);
        std::string fractionText = std::to_string(fraction);
        fractionText.insert(0, 4 - fractionText.size(), '0');
        const std::string level = joined({tenThousandths < 0 && whole == 0 ? "-" : "",
                                          std::to_string(whole), ".", fractionText});
        levels += joined({level, "\n"});
        pairs += joined({level, " ", std::to_string(i % 97), ".25\n"});
    }
    const std::string none;
    const struct
    {
        std::vector<std::string> args;
        const std::string& input;
    } runs[] = {
        {{}, levels},
        {{"--exact"}, levels},
        {{"--to-db", "-"}, levels},
        {{"--eval", "sin(%1) * exp(%2 / 10) + ln(abs(%1) + 1) ^ 0.5 - atan(%2, %1)", "-"}, pairs},
        {{"--exact", "--eval", "%1 / 7 + %2 * 0.1 + sqrt(abs(%1))", "-"}, pairs},
        {{"20", "77.7", "92.94", "4500.499799", "6165", "-0"}, none},
        {{"--eval", "cos(%1) + lg(%2)", "12.345", "0.0067"}, none},
    };
    for (const auto& [args, input] : runs) {
        const CliRun expected = runCli(args, input);
        const CliRun at53 = runCli(args, input, nullptr, nullptr, false, VIBROCONV_CLI_AT_53_BITS);
        EXPECT_EQ(at53.status, expected.status);
        EXPECT_TRUE(at53.out == expected.out) << "the standard output differs";
        EXPECT_TRUE(at53.err == expected.err) << "the standard error differs";
    }
}
#endif

// ---- The levels' options -----------------------------------------------------------------

TEST(CliLevels, TheExamplesPrintWhatTheHelpSays)
{
    const struct
    {
        std::vector<std::string> args;
        const char* input;
        const char* out;
    } cases[] = {
        {{"--ref", "1e-9", "--unit", "mm/s"}, "100\n", "0.1\n"},
        {{"--ref", "1um/s2", "--unit", "mm/s", "--freq", "100"}, "140\n", "15.9154943091895\n"},
        // The definition, and the tool's own formula with its digits.
        {{"--ref", "50nm/s"}, "100\n120\n", "0.005\n0.05\n"},
        {{"--ref", "din-v"}, "100\n", "0.005\n"},
        {{"--unit", "m/s"}, "100\n", "0.00499999997514887\n"},
        // A velocity level re 1 nm/s in mm/s; an acceleration of 9.81 m/s2 peak at 100 Hz as
        // a velocity level re 5e-8 m/s.
        {{"--ref", "iso-v", "--unit", "mm/s"}, "80\n", "0.01\n"},
        {{"--to-db", "--unit", "m/s2", "--amplitude", "peak", "--freq", "100", "--ref", "din-v"},
         "9.81\n",
         "106.880082737076\n"},
        // An octave-band table of acceleration levels to velocity levels, as CSV.
        {{"--ref", "iso-a", "--to-ref", "din-v", "--csv"},
         "85 63\n90\t125\n 88, 250\n",
         "acceleration level (dB re 1e-6 m/s2),frequency (Hz),velocity level (dB re 5e-8 m/s)\n"
         "85,63,59.0701915570457\n90,125,58.1188022859562\n88,250,50.0982023726766\n"},
        {{"--ref", "iso-v", "--unit", "um", "--freq", "100", "--amplitude", "peak", "--tsv"},
         "",
         "velocity level (dB re 1e-9 m/s)\tdisplacement peak at 100 Hz (um)\n"},
        {{"--ref", "iso-a", "--unit", "um", "--freq", "100", "--csv"},
         "120\n",
         "acceleration level (dB re 1e-6 m/s2),displacement RMS at 100 Hz (um)\n"
         "120,2.53302959105844\n"},
        {{"--decimal-comma", "--csv", "--ref", "iso-v", "--unit", "mm/s"},
         "100,5\n",
         "velocity level (dB re 1e-9 m/s);velocity RMS (mm/s)\n100,5;0,105925372517729\n"},
        {{"--decimal-comma", "--ref", "2,54e-8", "--to-ref", "iso-v"},
         "0,5\n",
         "28,5966743323988\n"},
        {{"--exact", "--ref", "iso-v"}, "20\n", "1e-08\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, c.input);
        EXPECT_EQ(run.status, 0) << c.args[1] << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.args[1];
        EXPECT_EQ(run.err, "");
    }
    // Entries on the command line are lines too.
    const CliRun arguments = runCli({"--ref", "iso-a", "--unit", "mm/s", "140 100", "140,1000"});
    EXPECT_EQ(arguments.out, "15.9154943091895\n1.59154943091895\n");
}

TEST(CliLevels, WithoutTheirOptionsNothingChanges)
{
    // The tool's own conversion with a table, or in its own unit: the digits it prints
    // without them.
    const CliRun plain = runCli({"20", "100", "77.7"});
    EXPECT_EQ(runCli({"--unit", "m/s", "20", "100", "77.7"}).out, plain.out);
    EXPECT_EQ(runCli({"--csv", "20"}).out,
              "velocity level (dB re 5e-8 m/s by the tool's formula),velocity RMS (m/s)\n"
              "20,0.000000499999999502977\n");
    EXPECT_EQ(runCli({"--to-db", "--unit", "mm/s", "0.000499999999502977"}).out, "20\n");
    // Its threshold and messages too.
    const CliRun below = runCli({"--unit", "mm/s", "-5"});
    EXPECT_EQ(below.out, "\n");
    EXPECT_EQ(below.err, "vibroconv-cli: line 1, column 1 '-5': " + std::string(warning) + "\n");
}

TEST(CliLevels, BadLinesGiveEmptyLinesAndSayWhere)
{
    const std::string longLine(2 << 20, '1');
    const struct
    {
        std::vector<std::string> args;
        std::string input;
        const char* err;
    } cases[] = {
        {{"--ref", "iso-v"}, "abc\n", "line 1, column 1 'abc': not a number"},
        {{"--ref", "iso-v"}, "1e400\n", "line 1, column 1 '1e400': number beyond the range"},
        {{"--ref", "iso-v"}, "\n", "line 1 '': empty line"},
        {{"--ref", "iso-v"}, "100 63\n", "line 1, column 2 '63': one column expected"},
        {{"--ref", "iso-v"}, "100,,\n", "line 1, column 2 '': empty column"},
        {{"--ref", "iso-v"}, "6400\n", "line 1 '6400': result beyond the range of 64-bit reals"},
        {{"--ref", "iso-v"}, "-6400\n", "line 1 '-6400': result below the range of 64-bit reals"},
        {{"--ref", "iso-v"}, longLine + "\n", "line 1 '1111"},
        {{"--ref", "iso-a", "--unit", "mm/s"},
         "140\n",
         "line 1 '140': column 2 missing: the frequency in Hz, to convert acceleration into "
         "velocity (or give --freq)"},
        {{"--ref", "iso-a", "--unit", "mm/s"},
         "140 0\n",
         "line 1, column 2 '0': the frequency must"},
        {{"--ref", "iso-a", "--unit", "mm/s"}, "140 -1\n", "line 1, column 2 '-1': the frequency"},
        {{"--ref", "iso-a", "--unit", "mm/s"}, "140 x\n", "line 1, column 2 'x': not a number"},
        {{"--ref", "iso-a", "--unit", "mm/s"}, "140 63 8\n", "line 1, column 3 '8': two columns"},
        {{"--to-db", "--ref", "iso-v"},
         "0\n",
         "line 1, column 1 '0': a value must be greater than 0"},
        {{"--to-db", "--ref", "iso-v"}, "-1e-3\n", "line 1, column 1 '-1e-3': a value must be"},
        {{"--ref", "iso-v"}, "100.5.5\n", "line 1, column 1 '100.5.5': not a number"},
        {{"--ref", "iso-v"},
         std::string(100, '7') + "x\n",
         "line 1, column 1 "
         "'777777777777777777777777777777777777777777777777777777777777\xE2\x80\xA6'"},
        {{"--ref", "iso-v"}, "1\x1b[2J\n", "line 1, column 1 '1\\x1B[2J': not a number"},
    };
    for (const auto& c : cases) {
        // Between two good lines: the output stays aligned, the message names line 2.
        const std::string good = c.args[1] == "iso-a" ? "140 100\n" : "100\n";
        const CliRun run = runCli(c.args, good + c.input + good);
        std::string expected = c.err;
        expected.replace(expected.find("line 1"), 6, "line 2");
        EXPECT_EQ(run.status, 1) << c.err;
        const auto out = lines(run.out);
        ASSERT_EQ(out.size(), 3u) << c.err;
        EXPECT_EQ(out[1], "") << c.err;
        EXPECT_NE(out[0], "");
        EXPECT_EQ(out[0], out[2]);
        EXPECT_EQ(run.err.rfind("vibroconv-cli: " + expected, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

TEST(CliLevels, UsageErrorsSayWhatIsWrong)
{
    const struct
    {
        std::vector<std::string> args;
        const char* errPart;
    } cases[] = {
        {{"--ref", "isov"},
         "--ref 'isov': not a reference name or a number with a unit; names: tool din-v iso-v "
         "ansi-v vdb iso-a jis-a ansi-a old-a iso-d\n"},
        {{"--ref", "0"}, "--ref '0': a reference must be greater than 0"},
        {{"--to-ref", "1e-9 furlong/s"},
         "--to-ref '1e-9 furlong/s': unknown unit; units: velocity:"},
        {{"--unit", "km/h"},
         "--unit 'km/h': unknown unit; units: velocity: m/s mm/s um/s nm/s in/s uin/s; "
         "acceleration: m/s2 mm/s2 um/s2 g; displacement: m mm um nm pm mil\n"},
        {{"--amplitude", "max"}, "--amplitude 'max': not rms, peak or pp"},
        {{"--ref", "iso-a", "--unit", "mm/s", "--freq", "0"}, "--freq '0': the frequency must be"},
        {{"--ref", "iso-a", "--unit", "mm/s", "--freq", "1k"}, "--freq '1k': not a number"},
        {{"--ref", "iso-v", "--unit", "mm/s", "--freq", "100"},
         "nothing to convert between at a frequency (velocity to velocity)"},
        {{"--ref"}, "--ref needs a value"},
        {{"--unit="}, "--unit needs a value"},
        {{"--csv", "--tsv"}, "--csv and --tsv cannot be used together"},
        {{"--to-ref", "iso-v", "--to-db"}, "cannot be used together"},
        {{"--to-ref", "iso-v", "--unit", "mm/s"}, "--unit has no use with --to-ref"},
        {{"--to-ref", "iso-v", "--amplitude", "peak"}, "--amplitude has no use with --to-ref"},
        {{"--ref", "iso-v", "--eval", "1"}, "--eval cannot be used with the levels' options"},
        {{"--to", "1"}, "ambiguous; possibilities: '--to-db' '--to-ref'"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, "100\n");
        EXPECT_EQ(run.status, 2) << c.errPart;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Try 'vibroconv-cli --help'"), std::string::npos);
    }
}

TEST(CliLevels, StreamLikeTheToolsConversion)
{
    // Each answer before the next line is typed.
    Conversation tool({"--ref", "iso-a", "--unit", "mm/s"});
    tool.say("140 100\n");
    EXPECT_EQ(tool.answer(), "15.9154943091895");
    tool.say("x 1\n");
    EXPECT_EQ(tool.answer(), "");
    tool.say("140 1000\n");
    EXPECT_EQ(tool.answer(), "1.59154943091895");

    // Octave bands over a long input: the same output on one processor or two, repeated
    // lines answered as the first time, and memory flat.
    std::string input;
    for (int i = 0; i < 1000000; ++i)
        input += i % 99991 == 7 ? "x 63\n"
                                : std::to_string(40 + i % 1200 / 10.0).substr(0, 5) + " " +
                                      std::to_string(1 << (i % 11)) + "\n";
    const std::vector<std::string> args{"--ref", "iso-a", "--to-ref", "din-v", "--tsv"};
    const CliRun two = runCli(args, input);
    const CliRun one = runCli(args, input, nullptr, nullptr, true);
    EXPECT_EQ(two.status, 1);
    EXPECT_TRUE(one.out == two.out);
    EXPECT_EQ(one.err, two.err);
    EXPECT_EQ(std::count(two.out.begin(), two.out.end(), '\n'), 1000001);
    EXPECT_EQ(lines(two.out)[2], "40.10\t2\t44.1364026328377");
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(two.maxResidentKiB, 32 * 1024) << "KiB";
#endif
}

#ifdef VIBROCONV_CLI_AT_53_BITS
TEST(CliLevels, StartedAt53BitsPrintTheSameBytes)
{
    std::string input;
    for (int i = 0; i < 20000; ++i)
        input += std::to_string(-300 + i * 0.0731) + " " + std::to_string(1 + i % 4000) + "\n";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--ref", "iso-a", "--unit", "mm/s"},
          {"--to-db", "--unit", "g", "--ref", "iso-v", "--amplitude", "pp"},
          {"--ref", "vdb", "--to-ref", "iso-d", "--csv"},
          {"--unit", "in/s", "--ref", "1g"}}) {
        const CliRun expected = runCli(args, input);
        const CliRun at53 = runCli(args, input, nullptr, nullptr, false, VIBROCONV_CLI_AT_53_BITS);
        EXPECT_EQ(at53.status, expected.status);
        EXPECT_TRUE(at53.out == expected.out) << args[1];
        EXPECT_TRUE(at53.err == expected.err) << args[1];
    }
}
#endif

} // namespace
