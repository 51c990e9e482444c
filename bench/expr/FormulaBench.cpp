// Times the formula engine against muparser, the peer engine, in the same run:
//  - kept: evaluating a formula kept as a program (read once), against muparser
//    evaluating an already parsed formula (its bytecode);
//  - one pass: the text read again and evaluated as it is read, against muparser parsing
//    and evaluating the same text.
//  - instructions: the processor's transcendental instructions a formula cannot do without
//    (its exponential, sines, square roots...) run alone on the same arguments, with
//    nothing else of the engine: the least any exact evaluation of that formula takes.
// Arguments come from a list of reals, as the command-line tool gives them. The ratios of
// the median CPU times (steadier than wall time on a shared machine) are printed at the end.
#include "core/ExtendedFunctions.h"
#include "expr/FormulaEngine.h"
#include "expr/Functions.h"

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
    // The formula's transcendental instructions alone, on arguments x1 and x2; null when
    // it has none (plain arithmetic only).
    Extended (*instructions)(Extended x1, Extended x2) = nullptr;
};

namespace op = fpu;

Extended schemeInstructions(Extended x1, Extended)
{
    return exponential(x1 * 0.1151292546_x);
}
Extended trigonometryInstructions(Extended x1, Extended x2)
{
    return op::squareRoot(x1) + op::sine(x1 / 3) + op::cosine(x2) + op::cosine(x2);
}
Extended functionsInstructions(Extended x1, Extended x2)
{
    return op::naturalLog(x2 + 1) + exponential(-x1 / 10) + op::arcTangent(x2, 1.0_x);
}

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
        {"scheme", "0.00000005* exp( %1 * 0.1151292546 )", "0.00000005* exp( x1 * 0.1151292546 )",
         schemeInstructions},
        {"polynomial", "((((%1 * 2 + 3) * %1 - 4) * %1 + 5) * %1 - 6) / (%1 + 7)",
         "((((x1 * 2 + 3) * x1 - 4) * x1 + 5) * x1 - 6) / (x1 + 7)"},
        {"trigonometry", "sqrt(%1 * %1 + %2 * %2) * sin(%1 / 3) + cos(%2) * cos(%2) - tg(0.3)",
         "sqrt(x1 * x1 + x2 * x2) * sin(x1 / 3) + cos(x2) * cos(x2) - tan(0.3)",
         trigonometryInstructions},
        {"functions", "max(abs(%1 - 3), ln(%2 + 1), exp(-%1 / 10)) + min(%1, %2, 3.5) * arctg(%2)",
         "max(abs(x1 - 3), ln(x2 + 1), exp(-x1 / 10)) + min(x1, x2, 3.5) * atan(x2)",
         functionsInstructions},
        {"long-sum", sum.substr(0, bar), sum.substr(bar + 1)},
    };
}

constexpr double argument1 = 20;
constexpr double argument2 = 1.75;

// The arguments from a list of reals.
class Arguments final : public ArgumentSource
{
public:
    TData pull(std::size_t index) override
    {
        TData d;
        makeReal(d, index == 0 ? argument1 : argument2);
        return d;
    }
    bool pullReal(std::size_t index, double& value) override
    {
        value = index == 0 ? argument1 : argument2;
        return true;
    }
    void ask(std::size_t, TData& d) override { d.kind = kindUnanswered; }
};

struct Engine
{
    explicit Engine(const std::string& formula) { m.setUp({2, formula, 0.0, false}); }
    double evaluate(Reading reading) { return m.evaluate(arguments, reading).value; }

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

void keptBench(benchmark::State& state, std::string formula)
{
    Engine e(formula);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.evaluate(Reading::kept));
}

void onePassBench(benchmark::State& state, std::string formula)
{
    Engine e(formula);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.evaluate(Reading::onePass));
}

void instructionsBench(benchmark::State& state, Extended (*instructions)(Extended, Extended))
{
    Extended x1 = argument1;
    Extended x2 = argument2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x1);
        benchmark::DoNotOptimize(x2);
        benchmark::DoNotOptimize(instructions(x1, x2));
    }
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
                medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios(const std::vector<FormulaPair>& pairs) const
    {
        std::printf("\nmedian CPU ns per evaluation\n");
        std::printf("%-14s %10s %14s %8s %13s %8s   %10s %16s %8s\n", "formula", "kept",
                    "muparser eval", "ratio", "instructions", "ratio", "one pass", "muparser parse",
                    "ratio");
        for (const auto& p : pairs) {
            const double kept = find(std::string("kept/") + p.name);
            const double eval = find(std::string("muparser_eval/") + p.name);
            const double alone = find(std::string("instructions/") + p.name);
            const double onePass = find(std::string("one_pass/") + p.name);
            const double parse = find(std::string("muparser_parse_eval/") + p.name);
            // A formula of plain arithmetic has no instructions of its own to time.
            char instructions[32] = "            -        -";
            if (p.instructions != nullptr)
                std::snprintf(instructions, sizeof instructions, "%13.1f %8.2f", alone,
                              alone / eval);
            std::printf("%-14s %10.1f %14.1f %8.2f %s   %10.1f %16.1f %8.3f\n", p.name, kept, eval,
                        kept / eval, instructions, onePass, parse, onePass / parse);
        }
        std::printf("kept/muparser eval should be at most 1; one pass/muparser parse at most "
                    "0.05 (20 times faster).\ninstructions: the formula's transcendental "
                    "instructions alone, against muparser's whole evaluation\n");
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
    // Both engines must compute the same thing before their times mean anything, and the
    // formulas must be kept as programs.
    for (const auto& p : pairs) {
        Engine e(p.ours);
        Peer peer;
        peer.parser.SetExpr(p.muparser);
        const double kept = e.evaluate(Reading::kept);
        const double onePass = e.evaluate(Reading::onePass);
        const double theirs = peer.parser.Eval();
        const bool mismatch = !e.m.keepsProgram() || e.m.errorCode() != errNone ||
                              kept != onePass ||
                              std::fabs(kept - theirs) > 1e-12 * std::fabs(theirs);
        std::printf("%-14s ours %.17g  muparser %.17g%s\n", p.name, kept, theirs,
                    mismatch ? "  MISMATCH" : "");
    }

    for (const auto& p : pairs) {
        const auto add = [&](const char* kind, auto function, const std::string& formula) {
            benchmark::RegisterBenchmark((std::string(kind) + "/" + p.name).c_str(), function,
                                         formula)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
        };
        add("kept", keptBench, p.ours);
        if (p.instructions != nullptr)
            benchmark::RegisterBenchmark((std::string("instructions/") + p.name).c_str(),
                                         instructionsBench, p.instructions)
                ->Repetitions(5)
                ->DisplayAggregatesOnly(true);
        add("muparser_eval", muparserEvalBench, p.muparser);
        add("one_pass", onePassBench, p.ours);
        add("muparser_parse_eval", muparserParseBench, p.muparser);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios(pairs);
    benchmark::Shutdown();
    return 0;
}
