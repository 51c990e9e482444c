#include "app/CommandLine.h"
#include "app/InformationOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using vibroconv::commandLineParameter;
using vibroconv::rebuildCommandLine;

namespace {

std::string rebuild(const std::vector<std::string>& args)
{
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    return rebuildCommandLine(int(argv.size()), argv.data());
}

} // namespace

TEST(CommandLine, FirstParameter)
{
    const struct
    {
        std::string line;
        std::string first;
    } cases[] = {
        {"vibroconv", ""},
        {"", ""},
        {"vibroconv /ih", "/ih"},
        {"  vibroconv \t /ih  ", "/ih"},
        {"vibroconv \"/ih\"", "/ih"},      // enclosing quotes removed
        {"vibroconv \"\" /ih", "/ih"},     // an empty pair is skipped like a blank
        {"vibroconv \"\"\"\" /ih", "/ih"}, // two of them
        {"vibroconv \"\"/ih", "/ih"},      // also when it touches the parameter
        {"vibroconv /IH", "/IH"},
        {"vibroconv /ih2", "/ih2"},
        {"vibroconv x /ih", "x"},
        {"\"C:\\Program Files\\vibroconv.exe\" /ih", "/ih"},
        {"vibroconv \"a b\" /ih", "a b"}, // a quoted section holds blanks
        {"vibroconv \"/ih", "\"/ih"},     // unbalanced: runs to the end, kept
        {"vibroconv /ih\"", "/ih\""},
        {"vibroconv \"", "\""},           // one quote: too short to strip
        {"vibroconv \"/i\"h", "\"/i\"h"}, // does not end with a quote
        {"vibroconv /\"ih\"", "/\"ih\""}, // quotes inside stay
        {"vibroconv \"x y\"z w", "\"x y\"z"},
        {"\"\"\"\"\"\"", ""},           // only quotes
        {"vibroconv \"\"\"\"\"", "\""}, // an odd number leaves one
        {"vibroconv\x01/ih", "/ih"},    // every code from 1 to 32 is a blank
        {"vibroconv\xA0/ih", ""},       // 160 is no blank: one parameter
        {"vibroconv \xC4\xE1", "\xC4\xE1"},
        {std::string("vibroconv \0/ih", 14), ""}, // the line ends at NUL
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandLineParameter(c.line, 1), c.first) << c.line;
}

TEST(CommandLine, ProgramNameAndLaterParameters)
{
    const std::string line = "\"C:\\Program Files\\vibroconv.exe\" \"\" one \"two three\"";
    EXPECT_EQ(commandLineParameter(line, 0), "C:\\Program Files\\vibroconv.exe");
    EXPECT_EQ(commandLineParameter(line, 1), "one");
    EXPECT_EQ(commandLineParameter(line, 2), "two three");
    EXPECT_EQ(commandLineParameter(line, 3), "");
    EXPECT_EQ(commandLineParameter(line, 50), "");
    EXPECT_EQ(commandLineParameter(line, -1), "");
}

TEST(CommandLine, VeryLongLines)
{
    const std::string mega(1 << 20, 'x');
    EXPECT_EQ(commandLineParameter("vibroconv " + mega + " /ih", 1), mega);
    EXPECT_EQ(commandLineParameter("vibroconv " + mega + " /ih", 2), "/ih");
    EXPECT_EQ(commandLineParameter("vibroconv \"" + mega, 1), "\"" + mega);
    EXPECT_EQ(commandLineParameter(std::string(1 << 20, '"') + " /ih", 1), "");
    EXPECT_EQ(commandLineParameter(std::string(1 << 20, ' '), 1), "");
}

TEST(CommandLine, RebuiltFromArguments)
{
    const struct
    {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"vibroconv"}, "vibroconv"},
        {{}, ""},
        {{"/usr/bin/vibroconv", "/ih"}, "/usr/bin/vibroconv /ih"},
        {{"vibroconv", ""}, "vibroconv \"\""},
        {{"vibroconv", "a b"}, "vibroconv \"a b\""},
        {{"vibroconv", "tab\there"}, "vibroconv \"tab\there\""},
        {{"/opt/my tools/vibroconv", "/ih"}, "\"/opt/my tools/vibroconv\" /ih"},
        {{"vibroconv", "\"/ih\""}, "vibroconv \"/ih\""}, // quotes the user gave: as they are
        {{"vibroconv", "a \"b c\""}, "vibroconv a \"b c\""},
        {{"vibroconv", "дБ"}, "vibroconv \xE4\xC1"}, // Windows-1251 bytes
        {{"vibroconv", "\xFF"}, "vibroconv ?"},      // not UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(rebuild(c.args), c.line) << c.line;
}

TEST(CommandLine, SwitchFromArguments)
{
    const struct
    {
        std::vector<std::string> args;
        bool isSwitch;
    } cases[] = {
        {{"vibroconv", "/ih"}, true},
        {{"vibroconv", "\"/ih\""}, true},
        {{"vibroconv", "", "/ih"}, true}, // the empty argument is an empty quoted pair
        {{"/opt/my tools/vibroconv", "/ih"}, true},
        {{"vibroconv"}, false},
        {{"vibroconv", "/IH"}, false},
        {{"vibroconv", "/ih2"}, false},
        {{"vibroconv", "x", "/ih"}, false},
        {{"vibroconv", "/ih "}, false}, // a blank inside: quoted, and the blank stays
        {{"vibroconv", "\"\""}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandLineParameter(rebuild(c.args), 1) == "/ih", c.isSwitch) << rebuild(c.args);
}

TEST(InformationOptions, OnlyTheExactOptionsAnywhereAfterTheProgramName)
{
    using vibroconv::InformationOption;
    const struct
    {
        std::vector<std::string> args;
        InformationOption answer;
    } cases[] = {
        {{"vibroconv"}, InformationOption::none},
        {{"vibroconv", "--help"}, InformationOption::help},
        {{"vibroconv", "--version"}, InformationOption::version},
        {{"vibroconv", "/ih", "--version"}, InformationOption::version},
        {{"vibroconv", "--version", "--help"}, InformationOption::help},
        {{"vibroconv", "/ih"}, InformationOption::none},
        {{"vibroconv", "--HELP"}, InformationOption::none},
        {{"vibroconv", "-help"}, InformationOption::none},
        {{"vibroconv", "--help=x"}, InformationOption::none},
        {{"vibroconv", "\"--help\""}, InformationOption::none},
        {{"--help"}, InformationOption::none},          // the program's own name
        {{"vibroconv", "/?"}, InformationOption::help}, // on Windows
        {{"vibroconv", "/??"}, InformationOption::none},
    };
    for (const auto& c : cases) {
        std::vector<const char*> argv;
        for (const auto& a : c.args)
            argv.push_back(a.c_str());
        const bool slash = c.args.back() == "/?";
        EXPECT_EQ(vibroconv::informationOption(int(argv.size()), argv.data(), true), c.answer)
            << c.args.back();
        // Elsewhere "/?" is an argument like any other.
        EXPECT_EQ(vibroconv::informationOption(int(argv.size()), argv.data()),
                  slash ? InformationOption::none : c.answer)
            << c.args.back();
    }
}

// The Windows help names only what the Windows program takes, and comes in two forms: for
// a console, its lines within the width; for a message box, each paragraph on one line,
// which the box wraps to its own width. The words are the same.
TEST(InformationOptions, TheWindowsHelpFitsAConsoleAndAMessageBox)
{
    const std::string box = vibroconv::windowsHelpText(0);
    const std::string console = vibroconv::windowsHelpText(79);
    for (const std::string& text : {box, console}) {
        EXPECT_EQ(text.rfind("Usage: vibroconv [/ih]\n", 0), 0u) << text;
        EXPECT_NE(text.find("/?, -h, --help"), std::string::npos);
        EXPECT_EQ(text.find("-display"), std::string::npos);
        EXPECT_EQ(text.find("-platform"), std::string::npos);
    }
    EXPECT_NE(box.find("(5e-8 m/s * 10^(dB/20)) on every keystroke, shown as text and on a "
                       "seven-segment readout. Other arguments are ignored.\n"),
              std::string::npos)
        << box;
    std::size_t longest = 0;
    for (std::size_t start = 0, end; start < console.size(); start = end + 1) {
        end = console.find('\n', start);
        longest = std::max(longest, end - start);
    }
    EXPECT_LE(longest, 79u);
    EXPECT_GT(std::count(console.begin(), console.end(), '\n'),
              std::count(box.begin(), box.end(), '\n'));
    const auto words = [](std::string text) {
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    EXPECT_EQ(words(console), words(box));
}
