#include "app/CommandLine.h"

#include "core/Cp1251.h"

#include <algorithm>

namespace vibroconv {

namespace {

// A character of code 32 or less ends a parameter, and between parameters it is a blank
// (the line is cut at its first NUL, so a blank is one of code 1 to 32).
bool endsParameter(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string rebuildCommandLine(int argc, const char* const* argv)
{
    std::string line;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = flowkit::utf8ToCp1251(argv[i] ? argv[i] : "");
        if (i > 0)
            line += ' ';
        const bool quoted = arg.find('"') != std::string::npos;
        if (arg.empty() || (!quoted && std::any_of(arg.begin(), arg.end(), endsParameter)))
            line += '"' + arg + '"';
        else
            line += arg;
    }
    return line;
}

std::string commandLineParameter(std::string_view line, int index)
{
    if (index < 0)
        return {};
    line = line.substr(0, line.find('\0'));
    const std::size_t n = line.size();
    std::size_t p = 0;
    std::string_view parameter;
    for (int k = 0; k <= index; ++k) {
        // Skip blanks, and empty quoted pairs as if they were blanks.
        for (;;) {
            while (p < n && endsParameter(line[p]))
                ++p;
            if (p + 1 < n && line[p] == '"' && line[p + 1] == '"') {
                p += 2;
                continue;
            }
            break;
        }
        const std::size_t start = p;
        while (p < n && !endsParameter(line[p])) {
            if (line[p] == '"') {
                p = line.find('"', p + 1);
                p = p == std::string_view::npos ? n : p + 1;
            } else {
                ++p;
            }
        }
        parameter = line.substr(start, p - start);
    }
    if (parameter.size() >= 2 && parameter.front() == '"' && parameter.back() == '"')
        parameter = parameter.substr(1, parameter.size() - 2);
    return std::string(parameter);
}

} // namespace vibroconv
