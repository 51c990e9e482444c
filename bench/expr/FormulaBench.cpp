// Times TKMathEval::calculate (fired along a link, arguments pulled through linked data
// inputs, the result deferred to a linked input: the scheme's whole road through the
// component) on the scheme's formula and on longer ones, and muparser parsing and
// evaluating the same formulas in the same run. Our engine reads the text again on every
// evaluation, so the fair peer is muparser's SetExpr + Eval; muparser's Eval alone (its
// bytecode, parsed once) is shown as well. The ratios of the medians are printed at the end.
#include "FormulaEngine.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

struct FormulaPair
{
    const char* name;
    std::string ours;
    std::string muparser;
};

std::string longSum()
{
    std::string ours = "%1";
    std::string peer = "x1";
    for (int i = 1; i <= 20; ++i) {
        const std::string c = std::to_string(i) + ".25";
        const char* op = i % 2 == 0 ? " + " : " - ";
        ours += op + std::string(i % 3 == 0 ? "%2" : "%1") + " * " + c;
        peer += op + std::string(i % 3 == 0 ? "x2" : "x1") + " * " + c;
    }
    return ours + "|" + peer;
}

std::vector<FormulaPair> formulas()
{
    const std::string sum = longSum();
    const auto bar = sum.find('|');
    return {
        {"scheme", "0.00000005* exp( %1 * 0.1151292546 )", "0.00000005* exp( x1 * 0.1151292546 )"},
        {"polynomial", "((((%1 * 2 + 3) * %1 - 4) * %1 + 5) * %1 - 6) / (%1 + 7)",
         "((((x1 * 2 + 3) * x1 - 4) * x1 + 5) * x1 - 6) / (x1 + 7)"},
        {"trigonometry", "sqrt(%1 * %1 + %2 * %2) * sin(%1 / 3) + cos(%2) * cos(%2) - tg(0.3)",
         "sqrt(x1 * x1 + x2 * x2) * sin(x1 / 3) + cos(x2) * cos(x2) - tan(0.3)"},
        {"functions", "max(abs(%1 - 3), ln(%2 + 1), exp(-%1 / 10)) + min(%1, %2, 3.5) * arctg(%2)",
         "max(abs(x1 - 3), ln(x2 + 1), exp(-x1 / 10)) + min(x1, x2, 3.5) * atan(x2)"},
        {"long-sum", sum.substr(0, bar), sum.substr(bar + 1)},
    };
}

constexpr double argument1 = 20;
constexpr double argument2 = 1.75;

// The arguments, as the scheme's input box answers them.
class Arguments final : public ArgumentSource
{
public:
    TData pull(std::size_t index) override
    {
        TData d;
        makeReal(d, index == 0 ? argument1 : argument2);
        return d;
    }
    void ask(std::size_t, TData& d) override { d.kind = kindUnanswered; }
};

struct Component
{
    explicit Component(const std::string& formula) { m.setUp({2, formula, 0.0, false}); }
    double calculate() { return m.evaluate(arguments).value; }

    FormulaEngine m;
    Arguments arguments;
};

struct Peer
{
    Peer()
    {
        parser.DefineVar("x1", &x1);
        parser.DefineVar("x2", &x2);
    }
    double x1 = argument1;
    double x2 = argument2;
    mu::Parser parser;
};

void calculateBench(benchmark::State& state, std::string formula)
{
    Component c(formula);
    for (auto _ : state)
        benchmark::DoNotOptimize(c.calculate());
}

void muparserParseBench(benchmark::State& state, std::string formula)
{
    Peer p;
    for (auto _ : state) {
        p.parser.SetExpr(formula);
        benchmark::DoNotOptimize(p.parser.Eval());
    }
}

void muparserEvalBench(benchmark::State& state, std::string formula)
{
    Peer p;
    p.parser.SetExpr(formula);
    for (auto _ : state)
        benchmark::DoNotOptimize(p.parser.Eval());
}

// Keeps the medians and prints the ratios after the console output.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios(const std::vector<FormulaPair>& pairs) const
    {
        std::printf("\nmedian ns per call; ratio = calculate / muparser\n");
        std::printf("%-14s %12s %16s %10s %14s %10s\n", "formula", "calculate", "muparser parse",
                    "ratio", "muparser eval", "ratio");
        for (const auto& p : pairs) {
            const double ours = find(std::string("calculate/") + p.name);
            const double parse = find(std::string("muparser_parse_eval/") + p.name);
            const double eval = find(std::string("muparser_eval/") + p.name);
            std::printf("%-14s %12.1f %16.1f %10.2f %14.1f %10.2f\n", p.name, ours, parse,
                        ours / parse, eval, ours / eval);
        }
    }

private:
    double find(const std::string& name) const
    {
        const auto it = medians_.find(name);
        return it == medians_.end() ? NAN : it->second;
    }
    std::map<std::string, double> medians_;
};

} // namespace

int main(int argc, char** argv)
{
    const auto pairs = formulas();
    // Both engines must compute the same thing before their times mean anything.
    for (const auto& p : pairs) {
        Component c(p.ours);
        Peer peer;
        peer.parser.SetExpr(p.muparser);
        const double ours = c.calculate();
        const double theirs = peer.parser.Eval();
        std::printf("%-14s calculate %.17g  muparser %.17g%s\n", p.name, ours, theirs,
                    c.m.errorCode() != errNone ||
                            std::fabs(ours - theirs) > 1e-12 * std::fabs(theirs)
                        ? "  MISMATCH"
                        : "");
    }

    for (const auto& p : pairs) {
        benchmark::RegisterBenchmark((std::string("calculate/") + p.name).c_str(), calculateBench,
                                     p.ours)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("muparser_parse_eval/") + p.name).c_str(),
                                     muparserParseBench, p.muparser)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
        benchmark::RegisterBenchmark((std::string("muparser_eval/") + p.name).c_str(),
                                     muparserEvalBench, p.muparser)
            ->Repetitions(5)
            ->DisplayAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(pairs);
    benchmark::Shutdown();
    return 0;
}
