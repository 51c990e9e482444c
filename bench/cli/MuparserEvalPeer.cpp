// What `vibroconv-cli --eval FORMULA -` does, done with muparser: the formula is parsed once,
// then for each line of standard input its blank-separated fields are %1, %2, ... and the
// value is printed with 15 significant digits (std::to_chars). A line that does not give a
// value gives an empty line. The peer of scripts/bench-cli-eval.
//
// Usage: muparser_eval_peer FORMULA < lines
#include <muParser.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int maxArguments = 9;

// The formula with %1 .. %9 written as the variables a1 .. a9.
std::string muparserFormula(const char* formula)
{
    std::string out;
    for (const char* c = formula; *c; ++c) {
        if (*c == '%' && c[1] >= '1' && c[1] <= '9') {
            out += 'a';
            out += *++c;
        } else {
            out += *c;
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: muparser_eval_peer FORMULA < lines\n", stderr);
        return 2;
    }
    std::array<double, maxArguments> arguments{};
    mu::Parser parser;
    try {
        for (int i = 0; i < maxArguments; ++i) {
            // Appended rather than "a" + std::to_string(...): GCC 12 at -O3 warns falsely
            // (-Wrestrict) about the inlined concatenation.
            std::string name(1, 'a');
            name += std::to_string(i + 1);
            parser.DefineVar(name, &arguments[static_cast<std::size_t>(i)]);
        }
        parser.SetExpr(muparserFormula(argv[1]));
        parser.Eval(); // parses once; later calls run the parsed form
    } catch (const mu::Parser::exception_type& error) {
        std::fprintf(stderr, "muparser_eval_peer: %s\n", error.GetMsg().c_str());
        return 2;
    }

    std::vector<char> out(1 << 16);
    std::size_t used = 0;
    const auto flush = [&] {
        std::fwrite(out.data(), 1, used, stdout);
        used = 0;
    };
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, stdin)) >= 0) {
        const char* p = line;
        const char* end = line + length;
        std::size_t count = 0;
        bool ok = true;
        while (p < end) {
            while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
                ++p;
            if (p == end)
                break;
            double value = 0;
            const auto read = std::from_chars(p, end, value);
            if (read.ec != std::errc() || count == maxArguments) {
                ok = false;
                break;
            }
            arguments[count++] = value;
            p = read.ptr;
        }
        if (used + 64 > out.size())
            flush();
        if (ok) {
            try {
                const double value = parser.Eval();
                used = static_cast<std::size_t>(std::to_chars(out.data() + used,
                                                              out.data() + out.size(), value,
                                                              std::chars_format::general, 15)
                                                    .ptr -
                                                out.data());
            } catch (const mu::Parser::exception_type&) {
            }
        }
        out[used++] = '\n';
    }
    flush();
    std::free(line);
    return 0;
}
