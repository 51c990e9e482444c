// The engine's state from one evaluation to the next, the arguments it reads, and an
// evaluation or a change of settings asked for while one is in progress.
#include "core/ExactPrecision.h"
#include "core/ExtendedFunctions.h"
#include "tests/expr/Tables.h"

#include <functional>
#include <stdexcept>
#include <vector>

using namespace flowkit;
using namespace exprtest;

namespace {

TEST(Engine, FreshEngine)
{
    FormulaEngine fresh;
    EXPECT_EQ(fresh.argCount(), 0);
    EXPECT_EQ(fresh.position(), 0);
    EXPECT_EQ(fresh.errorCode(), 0);
    EXPECT_EQ(fresh.angleFactor(), 0.0);
    EXPECT_TRUE(fresh.formula().empty());
    ListedArguments none({});
    const Evaluation e = fresh.evaluate(none);
    EXPECT_EQ(e.errorCode, errSyntax);
    EXPECT_EQ(e.position, 0);
}

TEST(Engine, RunningTotalAndReset)
{
    FormulaEngine engine;
    engine.setUp({1, "%0 + 1/%1", 10.0, false});
    std::vector<double> args = {1};
    ListedArguments source(args);
    EXPECT_EQ(engine.evaluate(source).value, 11);
    EXPECT_EQ(engine.evaluate(source).value, 12);
    EXPECT_EQ(engine.lastResult(), 12);
    args[0] = 0;
    const Evaluation failed = engine.evaluate(source);
    EXPECT_EQ(failed.errorCode, errCalc);
    EXPECT_EQ(failed.position, 9);
    EXPECT_EQ(engine.errorCode(), errCalc);
    EXPECT_EQ(engine.position(), 9);
    // After a failure '%0' reads the initial result again.
    EXPECT_EQ(engine.lastResult(), 10);
    args[0] = 2;
    EXPECT_EQ(engine.evaluate(source).value, 10.5);
    EXPECT_EQ(engine.position(), -1);
    EXPECT_EQ(engine.errorCode(), errNone);
}

struct ReadRow
{
    std::string formula;
    std::string log; // the reads, in order
};

TEST(Engine, ArgumentReads)
{
    const std::vector<double> args = {3, 4, 5};
    const ReadRow rows[] = {
        {"%1 * %1 + %1", "p1 "},
        {"%2 * 10 + %1 + %2", "p2 p1 "},
        {"%3 + %1(2) + %1(2)", "p3 a1 a1 "},
        {"%1[0] + %2", "a1 "}, // no array: stops before %2
        {"1/0 + %1", ""},      // stops before %1
        {"%1 / (%2 - 4) + %3", "p1 p2 "},
        {"max(%3, %1, %2) - %3", "p3 p1 p2 "},
        {"%2 + %1 2", "p2 p1 "},  // read before the text left over is seen
        {"(-8)^0.5^%3", "p3 "},   // the operand after a failed power is still read
        {"%1[%2, %3]", "p2 a1 "}, // the matrix is asked for after the first index
        {"sqrt(-%2) + %3", "p2 "},
    };
    for (const auto& row : rows) {
        FormulaEngine engine;
        engine.setUp({3, row.formula, 0.0, false});
        ListedArguments source(args);
        engine.evaluate(source);
        EXPECT_EQ(source.log, row.log) << row.formula;
    }
}

// A source that asks the engine it serves for another evaluation.
class Reentrant final : public ArgumentSource
{
public:
    TData pull(std::size_t) override
    {
        ListedArguments none({});
        inner = engine->evaluate(none);
        TData d;
        makeReal(d, 4);
        return d;
    }
    void ask(std::size_t, TData& d) override { d.kind = kindUnanswered; }

    FormulaEngine* engine = nullptr;
    Evaluation inner;
};

TEST(Engine, EvaluationInProgressRefusesAnother)
{
    FormulaEngine engine;
    engine.setUp({1, "%1 + 1", 0.0, false});
    Reentrant source;
    source.engine = &engine;
    const Evaluation outer = engine.evaluate(source);
    // The inner evaluation is refused with its own code and disturbs nothing.
    EXPECT_EQ(source.inner.errorCode, errBusy);
    EXPECT_FALSE(source.inner.ok());
    EXPECT_EQ(source.inner.position, -1);
    ASSERT_TRUE(outer.ok());
    EXPECT_EQ(outer.value, 5);
    EXPECT_EQ(engine.errorCode(), errNone);
    EXPECT_EQ(engine.position(), -1);
}

// A source that calls one of the setters of the engine it serves from inside every
// request, and otherwise answers as ListedArguments does.
class Meddling final : public ArgumentSource
{
public:
    Meddling(FormulaEngine& engine, std::function<std::int16_t(FormulaEngine&)> setter,
             std::span<const double> values)
        : engine_(engine), setter_(std::move(setter)), listed_(values)
    {
    }
    TData pull(std::size_t index) override
    {
        codes.push_back(setter_(engine_));
        return listed_.pull(index);
    }
    void ask(std::size_t index, TData& d) override
    {
        codes.push_back(setter_(engine_));
        listed_.ask(index, d);
    }

    std::vector<std::int16_t> codes;

private:
    FormulaEngine& engine_;
    std::function<std::int16_t(FormulaEngine&)> setter_;
    ListedArguments listed_;
};

TEST(Engine, SettingsCannotChangeDuringAnEvaluation)
{
    const std::string longText(FormulaEngine::maxFormulaLength + 1, '1');
    const std::pair<const char*, std::function<std::int16_t(FormulaEngine&)>> setters[] = {
        {"setArgCount(0)", [](FormulaEngine& e) { return e.setArgCount(0); }},
        {"setArgCount(50)", [](FormulaEngine& e) { return e.setArgCount(50); }},
        {"setFormula", [](FormulaEngine& e) { return e.setFormula("1/0 + %1 + %2 + %3"); }},
        {"setFormula(empty)", [](FormulaEngine& e) { return e.setFormula(""); }},
        {"setFormula(too long)", [&](FormulaEngine& e) { return e.setFormula(longText); }},
        {"setInitialResult", [](FormulaEngine& e) { return e.setInitialResult(7.0); }},
        {"setUseDegrees", [](FormulaEngine& e) { return e.setUseDegrees(true); }},
        {"setUp",
         [](FormulaEngine& e) {
             return e.setUp({0, "9", 1.0, true});
         }},
    };
    // Plain arguments, the parameter form and the indexed form (which fails: no array), in
    // formulas the kept program takes and in one only the one-pass reading takes.
    const char* formulas[] = {
        "%1 * 2 + %2(3) + sin(%1) + %0",
        "%2(%1) - %1 / 4",
        "%1[0] + %2",
        "2 ^ %1 ^ %2(1)",
    };
    const std::vector<double> args = {1.5, 2.5};
    for (const auto& [name, setter] : setters) {
        for (const Reading reading : {Reading::kept, Reading::onePass}) {
            for (const char* formula : formulas) {
                SCOPED_TRACE(std::string(name) + " in '" + formula + "', " +
                             (reading == Reading::kept ? "kept" : "one pass"));
                const FormulaSettings settings{3, formula, 0.25, false};
                FormulaEngine meddled;
                meddled.setUp(settings);
                FormulaEngine quiet;
                quiet.setUp(settings);
                // Twice: the second evaluation shows the engine intact after the first.
                for (int round = 0; round < 2; ++round) {
                    Meddling source(meddled, setter, args);
                    const Evaluation m = meddled.evaluate(source, reading);
                    ListedArguments plain(args);
                    const Evaluation q = quiet.evaluate(plain, reading);
                    ASSERT_FALSE(source.codes.empty());
                    for (const std::int16_t code : source.codes)
                        EXPECT_EQ(code, errBusy);
                    EXPECT_EQ(m.errorCode, q.errorCode);
                    EXPECT_EQ(m.position, q.position);
                    EXPECT_EQ(bits(m.value), bits(q.value));
                }
                EXPECT_EQ(meddled.argCount(), 3);
                EXPECT_EQ(meddled.formula(), formula);
                EXPECT_EQ(meddled.initialResult(), 0.25);
                EXPECT_EQ(meddled.angleFactor(), 1.0);
                EXPECT_EQ(bits(meddled.lastResult()), bits(quiet.lastResult()));
                EXPECT_FALSE(meddled.evaluating());
                // Outside an evaluation the setters work again.
                EXPECT_EQ(setter(meddled), errNone);
            }
        }
    }
}

// A source that throws when asked: the evaluation ends with the exception, and the engine
// is left as free as after any other evaluation.
class Throwing final : public ArgumentSource
{
public:
    TData pull(std::size_t) override { throw std::runtime_error("no value"); }
    void ask(std::size_t, TData&) override { throw std::runtime_error("no provider"); }
};

TEST(Engine, SourceThatThrowsLeavesTheEngineFree)
{
    for (const Reading reading : {Reading::kept, Reading::onePass}) {
        for (const char* formula : {"1 + %1", "2 * %1(3)"}) {
            SCOPED_TRACE(std::string(formula) +
                         (reading == Reading::kept ? ", kept" : ", one pass"));
            FormulaEngine engine;
            engine.setUp({1, formula, 0.0, false});
            Throwing throwing;
#if defined(__x86_64__) || defined(__i386__)
            // Started at 53-bit precision, the thread gets that word back.
            const std::uint16_t before = ExactPrecision::read();
            ExactPrecision::write(0x027F);
            EXPECT_THROW(engine.evaluate(throwing, reading), std::runtime_error);
            const std::uint16_t after = ExactPrecision::read();
            ExactPrecision::write(before);
            EXPECT_EQ(after, 0x027F);
#else
            EXPECT_THROW(engine.evaluate(throwing, reading), std::runtime_error);
#endif
            EXPECT_FALSE(engine.evaluating());
            EXPECT_EQ(engine.setFormula("%1 * 2"), errNone);
            const std::vector<double> args = {4};
            ListedArguments listed(args);
            const Evaluation e = engine.evaluate(listed, reading);
            EXPECT_EQ(e.errorCode, errNone);
            EXPECT_EQ(e.value, 8.0);
        }
    }
}

TEST(Engine, DegreesArePiOver180StoredIn64Bits)
{
    FormulaEngine engine;
    EXPECT_EQ(engine.setUseDegrees(true), errNone);
    EXPECT_EQ(engine.angleFactor(), static_cast<double>(fpu::pi() / 180.0_x));
    engine.setUseDegrees(false);
    EXPECT_EQ(engine.angleFactor(), 1.0);
}

TEST(Engine, TooLongFormulaIsRefused)
{
    FormulaEngine engine;
    engine.setUp({0, std::string(FormulaEngine::maxFormulaLength + 1, '1'), 0.0, false});
    EXPECT_TRUE(engine.formula().empty());
    ListedArguments none({});
    const Evaluation e = engine.evaluate(none);
    EXPECT_EQ(e.errorCode, errSyntax);
    EXPECT_EQ(e.position, 0);
    EXPECT_EQ(e.limit, FormulaLimit::length);
    // The empty formula fails alike, but no limit is behind it.
    engine.setFormula("");
    EXPECT_EQ(engine.evaluate(none).limit, FormulaLimit::none);
}

} // namespace
