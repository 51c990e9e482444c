// Any byte string as the levels' command line takes it: its first line as the options
// (words split at blanks), the other lines as the input. No crash, no undefined
// behaviour, and the properties the command line relies on: a line that gives a result
// writes no message, one that gives none writes one message line that names it, a line's
// output (where lines give one each) is one line, and a total gives one line or a reason.
#include "cli/CommandLine.h"
#include "cli/LevelLines.h"
#include "cli/LevelOptions.h"
#include "core/ExactPrecision.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t lineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const flowkit::ExactPrecision pinned;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    std::vector<std::string> words{"vibroconv-cli"};
    for (std::size_t i = 0; i < lineEnd;) {
        const std::size_t end = std::min(text.find(' ', i), lineEnd);
        if (end > i)
            words.emplace_back(text.substr(i, end - i));
        i = end + 1;
    }
    if (words.size() > 24)
        return 0;
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const vibroconv::CommandLine line =
        vibroconv::readCommandLine(static_cast<int>(words.size()), argv.data());
    if (!line.error.empty() || !line.levels ||
        line.action == vibroconv::CommandLine::Action::evaluate ||
        line.action == vibroconv::CommandLine::Action::evaluateLines)
        return 0;
    const vibroconv::LevelOptions options = vibroconv::readLevelOptions(line);
    if (!options.error.empty())
        return 0;
    levels::EnergyTotal total;
    vibroconv::LevelLines runner(options.setup, options.layout, &total);
    (void)runner.header();
    const bool totals = options.layout.total != vibroconv::LevelTotal::none;
    const bool rowEach = !totals || (options.layout.total == vibroconv::LevelTotal::dailyExposure &&
                                     options.layout.separator != 0);
    std::string_view rest = lineEnd < text.size() ? text.substr(lineEnd + 1) : std::string_view{};
    unsigned long long number = 0;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string out, err;
        const bool ok =
            runner.run(rest.substr(0, end), vibroconv::LineFault::none, ++number, out, err);
        if (ok != err.empty())
            std::abort(); // a message exactly when there is no result
        if (!ok && (lineCount(err) != 1 || !err.starts_with("vibroconv-cli: line ")))
            std::abort();
        const bool headerLine = options.layout.header && number == 1;
        if (rowEach && !headerLine && lineCount(out) != 1)
            std::abort(); // each line its output line
        if (!rowEach && !headerLine && !out.empty())
            std::abort(); // a total writes nothing before its end
        rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
    }
    if (totals) {
        std::string out, err;
        const bool ok = runner.totalLine(total, out, err);
        if (ok != err.empty() || lineCount(err) > 1 || out.empty() || out.back() != '\n')
            std::abort();
    }
    return 0;
}
