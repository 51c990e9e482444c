// The formula component through its points: set-up, calculate fired along a link,
// arguments pulled through the data inputs, the outputs deferred, the message box.
#include "components/TKMathEval.h"

#include "core/MessageBox.h"
#include "core/TArrayValue.h"
#include "core/TMatrixValue.h"
#include "core/TextNumbers.h"
#include "expr/ErrorMessage.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

// The factor 0.1151292546 is close to ln(10)/20, so a step of 20 in %1 multiplies the result by
// about ten: %1 = 20 gives exp(2.302585092), just under 10, and so a result just under 5e-7. The
// blanks are part of the text and count in the error position expected below.
const std::string schemeFormula = "0.00000005* exp( %1 * 0.1151292546 )";

// A data provider with one operation per kind of answer.
class Source : public TObject
{
public:
    void real(TData& d, std::uint16_t)
    {
        ++calls;
        makeReal(d, value);
    }
    void text(TData& d, std::uint16_t)
    {
        ++calls;
        makeString(d, textValue);
    }
    void empty(TData& d, std::uint16_t)
    {
        ++calls;
        makeEmpty(d);
    }
    void unanswered(TData& d, std::uint16_t)
    {
        ++calls;
        d.kind = kindUnanswered;
    }
    // The parameter form: answers twice the real it is given.
    void twice(TData& d, std::uint16_t)
    {
        ++calls;
        // The parameter arrives in the record that also carries the answer away, so it has to be
        // read before makeReal overwrites it.
        lastParameter = toReal(d);
        makeReal(d, lastParameter * 2);
    }
    void array(TData& d, std::uint16_t)
    {
        ++calls;
        // Dereferences arrayValue: a test must set the pointer before the first pull and keep the
        // array alive while formulas read it.
        makeArrayRef(d, *arrayValue);
    }
    void matrix(TData& d, std::uint16_t)
    {
        ++calls;
        makeMatrixRef(d, *matrixValue);
    }
    // Passes on an error the way another formula component would.
    void failing(TData& d, std::uint16_t)
    {
        ++calls;
        // The kind stays empty; the text in strValue and the code in intValue are what make this
        // answer an error. Even code 0 is reported, as PassedOnErrors checks.
        makeEmpty(d);
        d.strValue = "MathEval Exception";
        d.intValue = passedCode;
    }

    double value = 0;
    std::string textValue;
    double lastParameter = 0;
    std::int32_t passedCode = 1;
    const TArrayValue* arrayValue = nullptr;
    const TMatrixValue* matrixValue = nullptr;
    // One counter shared by the operations above. Moving a link to another operation does not
    // reset it.
    int calls = 0;
};

// An input that records what it is fired with.
class Probe : public TObject
{
public:
    // Stores a copy, so later changes to the fired record do not alter what a test reads.
    void input(TData& d, std::uint16_t) { got.push_back(d); }
    std::vector<TData> got;
};

struct Box
{
    std::string text;
    std::string caption;
};

// Holds one component and the probes around it. A test calls setUp, links data inputs to a
// provider, fires, and then reads the results, the boxes or the component's error state.
class Formula : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Linked inputs are not asked while dispatch is off, so it has to be on before a test
        // fires anything.
        setDispatch(true);
        // The hook collects the boxes, which lets a test check both that one appeared and that
        // none did.
        previousHook_ =
            setMessageBoxHook([this](const std::string& text, const std::string& caption) {
                boxes.push_back({text, caption});
            });
    }
    void TearDown() override
    {
        // The hook captured `this`. Without putting the earlier one back, a box raised after this
        // test would write into a destroyed fixture.
        setMessageBoxHook(previousHook_);
        setDispatch(false);
    }

    // The conversion scheme's set-up, with `formula` and `result` linked to the probe.
    void setUp(const std::string& formula, std::int32_t args = 2)
    {
        // Sizes argLinks, so it has to run before a test installs a link on argLinks[0] or
        // argLinks[1].
        m.setArgCount(args);
        m.setFormula(formula);
        m.realResult = true;
        m.setInitialResult(0.0);
        m.setUseDegrees(false);
        // A repeated setUp on the same component replaces this link and does not add a second one:
        // one evaluation still records one result.
        installLink(m.result, &Probe::input, &results, 0);
    }

    // Fires `calculate` along a link, as the scheme's hub does, and returns the record.
    TData fire(TData d = {})
    {
        TK_Event trigger;
        installLink(trigger, &TKMathEval::calculate, &m, 3);
        // By the time fireOutput returns, the deferred result has been fired too, so the probes
        // can be read at once.
        fireOutput(trigger, d);
        return d;
    }

    // Needs at least one recorded result, since back() of an empty vector is undefined. After a
    // failed evaluation it still gives the value of an earlier one.
    double lastValue() const { return results.got.back().realValue; }

    TKMathEval m;
    Probe results;
    Probe errors;
    std::vector<Box> boxes;

private:
    MessageBoxHook previousHook_;
};

TEST_F(Formula, CreationLeavesEverythingZero)
{
    TKMathEval fresh;
    EXPECT_EQ(fresh.argCount(), 0);
    // Zero here, but -1 once the component is set up. A position of 0 alone therefore does not
    // tell a fresh component from an error at the start of the text.
    EXPECT_EQ(fresh.pos(), 0);
    EXPECT_EQ(fresh.errorCode(), 0);
    // A factor of zero is neither radians (1.0) nor degrees, so setUseDegrees belongs to every
    // set-up below.
    EXPECT_EQ(fresh.engine().angleFactor(), 0.0);
    EXPECT_FALSE(fresh.realResult);
    EXPECT_TRUE(fresh.engine().formula().empty());
    EXPECT_FALSE(fresh.result.linked());
    EXPECT_FALSE(fresh.error.linked());
}

TEST_F(Formula, SetUp)
{
    setUp("1", 3);
    EXPECT_EQ(m.argCount(), 3);
    EXPECT_EQ(m.argLinks.size(), 3u);
    EXPECT_EQ(m.engine().formula(), "1");
    EXPECT_EQ(m.pos(), -1);
    EXPECT_EQ(m.errorCode(), errNone);
    EXPECT_EQ(m.engine().angleFactor(), 1.0);
    // Setting the initial result also replaces the last result, so the next %0 starts from it.
    m.setInitialResult(2.5);
    EXPECT_EQ(m.lastResult(), 2.5);
    EXPECT_EQ(m.engine().initialResult(), 2.5);
    // Expects pi/180 divided in long double and rounded to double once; dividing two doubles could
    // differ in the last bit.
    m.setUseDegrees(true);
    EXPECT_EQ(m.engine().angleFactor(),
              static_cast<double>(3.14159265358979323846264338327950288L / 180.0L));
    // A negative count is taken as zero and drops the existing links.
    m.setArgCount(-4);
    EXPECT_EQ(m.argCount(), 0);
    EXPECT_TRUE(m.argLinks.empty());
}

struct SchemeRow
{
    double argument;
    double value;     // bit for bit
    const char* text; // realToText of the value
};

TEST_F(Formula, SchemeFormulaBitForBit)
{
    // The texts carry 15 significant digits, fewer than a double may need. Two neighbouring
    // doubles can share a text, which is why the bits are checked separately. The last argument is
    // so close to zero that the result is almost the bare factor 5e-8.
    const SchemeRow rows[] = {
        {20, 4.9999999950297735e-07, "0.000000499999999502977"},
        {0.5, 5.2962686257548277e-08, "0.0000000529626862575483"},
        {100, 0.0049999999751488677, "0.00499999997514887"},
        {120.5, 0.052962685941664325, "0.0529626859416643"},
        {1.0000000000000002e-7, 5.0000000575646289e-08, "0.0000000500000005756463"},
    };
    setUp(schemeFormula);
    Source input;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    for (const auto& row : rows) {
        input.value = row.argument;
        // Emptied for each row, so that the size check below proves this row fired exactly one
        // result.
        results.got.clear();
        fire();
        ASSERT_EQ(results.got.size(), 1u) << row.argument;
        EXPECT_EQ(results.got[0].kind, kindReal);
        // Comparing bits accepts no rounding difference at all, and would also tell 0.0 from -0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(lastValue()),
                  std::bit_cast<std::uint64_t>(row.value))
            << row.argument << " gives " << realToText(lastValue());
        EXPECT_EQ(realToText(lastValue()), row.text) << row.argument;
        EXPECT_EQ(m.pos(), -1);
        EXPECT_EQ(m.errorCode(), errNone);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Formula, SchemeFormulaAboveTheRangeIsACalculationError)
{
    setUp(schemeFormula);
    Source input;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    // 6160 * 0.1151292546 is about 709.2, just below 709.78, where exp leaves the range of a
    // double. 6170 gives about 710.3, just above it.
    input.value = 6160;
    fire();
    ASSERT_EQ(results.got.size(), 1u);
    input.value = 6170;
    fire();
    // Still the one result from 6160: a failed evaluation fires nothing through `result`.
    EXPECT_EQ(results.got.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    // The product with 5e-8 would fit a double again, so the error belongs to exp itself. 36 is
    // the length of the formula: the closing bracket had already been read when the error was
    // raised.
    EXPECT_EQ(boxes[0].text, errorMessage(errCalc, 36));
    EXPECT_EQ(m.pos(), 36);
}

TEST_F(Formula, ResultRecordCarriesTheValue)
{
    setUp("1 + 1");
    const TData d = fire();
    // deferOutput wrote the value into the caller's record; the loop removed the mark.
    EXPECT_EQ(d.kind, kindReal);
    EXPECT_EQ(d.realValue, 2.0);
}

TEST_F(Formula, CalculateDefersItsOutput)
{
    setUp("1 + 1");
    TData d;
    // Called directly, with no firing loop around it, so the mark for the deferred output is still
    // in the record afterwards.
    m.calculate(d, 0);
    EXPECT_TRUE(results.got.empty()); // nothing fired from inside calculate
    EXPECT_EQ(d.kind, kindReal | pendingFlag);
    EXPECT_EQ(d.pendingEvent, &m.result);
    EXPECT_EQ(d.realValue, 2.0);
}

TEST_F(Formula, IntegerResultRoundsHalfToEven)
{
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Values beyond 32 bits do
    // not saturate: 4294967298 is 2^32 + 2 and leaves 2, and 1e300 leaves 0.
    const std::pair<double, std::int32_t> rows[] = {{2.5, 2}, {3.5, 4},          {-2.5, -2},
                                                    {7.4, 7}, {4294967298.0, 2}, {1e300, 0}};
    setUp("%1");
    // Has to follow setUp, which switches realResult on.
    m.realResult = false;
    Source input;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    for (const auto& [argument, expected] : rows) {
        input.value = argument;
        results.got.clear();
        fire();
        ASSERT_EQ(results.got.size(), 1u);
        EXPECT_EQ(results.got[0].kind, kindInteger);
        EXPECT_EQ(results.got[0].intValue, expected) << argument;
    }
}

// The formula, the error code and the position expected for it. Positions count from zero and may
// equal the length of the text.
struct MessageRow
{
    std::string formula;
    std::int16_t code;
    std::int16_t position;
};

TEST_F(Formula, MessageBoxWhenErrorIsUnlinked)
{
    // The position tells how far the text had been read, not where the faulty part begins. "1/0"
    // fails at its end, 3. In "1/0 + 5" the plus and the blank after it have been read before the
    // division fails, which gives 6. In "2#" reading stops at the unknown character, 1.
    const MessageRow rows[] = {
        {"1/0", errCalc, 3},   {"2+", errSyntax, 2},    {"", errSyntax, 0},
        {"2 3", errSyntax, 3}, {"1/0 + 5", errCalc, 6}, {"2#", errSyntax, 1},
    };
    for (const auto& row : rows) {
        // A new component per row, so no code or position is left over from the row before. Its
        // `error` stays unlinked, which is what brings up the box.
        TKMathEval one;
        one.setArgCount(2);
        one.setFormula(row.formula);
        one.realResult = true;
        one.setInitialResult(0);
        one.setUseDegrees(false);
        installLink(one.result, &Probe::input, &results, 0);
        boxes.clear();
        TK_Event trigger;
        installLink(trigger, &TKMathEval::calculate, &one, 0);
        TData d;
        fireOutput(trigger, d);
        ASSERT_EQ(boxes.size(), 1u) << row.formula;
        EXPECT_EQ(boxes[0].caption, "String-Debug");
        EXPECT_EQ(boxes[0].text, errorMessage(row.code, row.position)) << row.formula;
        EXPECT_EQ(one.errorCode(), row.code);
        EXPECT_EQ(one.pos(), row.position);
    }
    // Although `result` was linked for each row, none of the failures fired it.
    EXPECT_TRUE(results.got.empty());
}

TEST_F(Formula, MessageTexts)
{
    // Windows-1251: "Ошибка вычисления в элементе MathEval\r\nОбнаружена в позиции 3".
    EXPECT_EQ(errorMessage(errCalc, 3),
              "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2\xFB\xF7\xE8\xF1\xEB\xE5\xED\xE8\xFF \xE2 "
              "\xFD\xEB\xE5\xEC\xE5\xED\xF2\xE5 MathEval\r\n"
              "\xCE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED\xE0 \xE2 \xEF\xEE\xE7\xE8\xF6\xE8\xE8 3");
    // "Ошибка синтаксиса в элементе MathEval\r\nОбнаружена в позиции 0".
    EXPECT_EQ(errorMessage(errSyntax, 0),
              "\xCE\xF8\xE8\xE1\xEA\xE0 \xF1\xE8\xED\xF2\xE0\xEA\xF1\xE8\xF1\xE0 \xE2 "
              "\xFD\xEB\xE5\xEC\xE5\xED\xF2\xE5 MathEval\r\n"
              "\xCE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED\xE0 \xE2 \xEF\xEE\xE7\xE8\xF6\xE8\xE8 0");
    // The text for position 0 ends in the single digit \"0\", so its size minus one is where the
    // number starts. Cutting there leaves the whole number, sign included.
    EXPECT_EQ(errorMessage(errSyntax, -1).substr(errorMessage(errSyntax, 0).size() - 1), "-1");
    // A passed-on code without a table entry gets the calculation text.
    EXPECT_EQ(errorMessage(7, 2), errorMessage(errCalc, 2));
}

TEST_F(Formula, ErrorOutputInsteadOfTheBox)
{
    const MessageRow rows[] = {{"1/0", errCalc, 3}, {"2+", errSyntax, 2}};
    for (const auto& row : rows) {
        TKMathEval one;
        one.setArgCount(0);
        one.setFormula(row.formula);
        one.realResult = true;
        one.setInitialResult(0);
        one.setUseDegrees(false);
        installLink(one.result, &Probe::input, &results, 0);
        // With `error` linked, the code goes out as an integer and no box appears. The position is
        // not in the fired record; it is read from the component.
        installLink(one.error, &Probe::input, &errors, 0);
        errors.got.clear();
        TK_Event trigger;
        installLink(trigger, &TKMathEval::calculate, &one, 0);
        TData d;
        fireOutput(trigger, d);
        ASSERT_EQ(errors.got.size(), 1u);
        EXPECT_EQ(errors.got[0].kind, kindInteger);
        EXPECT_EQ(errors.got[0].intValue, row.code);
        EXPECT_EQ(one.pos(), row.position);
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(results.got.empty());
}

TEST_F(Formula, RunningTotalThroughArgumentZero)
{
    // %0 stands for the previous result. It starts from the 0.0 that setUp stores, so three
    // evaluations give 1, 2 and 3.
    setUp("%0 + 1");
    for (double expected : {1.0, 2.0, 3.0}) {
        fire();
        EXPECT_EQ(lastValue(), expected);
    }
}

TEST_F(Formula, AfterAFailureArgumentZeroIsTheInitialResult)
{
    setUp("%0 + 1/%1");
    // Has to come after setUp, which stores an initial result of 0.0.
    m.setInitialResult(10);
    Source input;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    input.value = 1;
    fire();
    EXPECT_EQ(lastValue(), 11);
    fire();
    EXPECT_EQ(lastValue(), 12);
    input.value = 0;
    fire(); // division by zero
    EXPECT_EQ(m.errorCode(), errCalc);
    // The length of the formula: %1 is its last part and was read before the division failed.
    EXPECT_EQ(m.pos(), 9);
    input.value = 2;
    fire();
    // 10 + 1/2. Had the last good result, 12, survived the failure, this would be 12.5.
    EXPECT_EQ(lastValue(), 10.5);
}

TEST_F(Formula, UnlinkedArgumentsTakeTheIncomingData)
{
    // Neither argument is linked, so %2 takes the data that came with calculate, converted to a
    // real whatever its kind.
    setUp("%2");
    TData seven;
    makeReal(seven, 7);
    fire(seven);
    EXPECT_EQ(lastValue(), 7);
    fire();
    EXPECT_EQ(lastValue(), 0); // no data: 0.0
    TData text;
    makeString(text, "2.5");
    fire(text);
    EXPECT_EQ(lastValue(), 2.5);
}

TEST_F(Formula, UnlinkedArgumentsWalkTheIncomingChain)
{
    setUp("%2 * 10 + %1 + %2");
    TData second;
    makeReal(second, 4);
    TData first;
    makeReal(first, 3);
    // fire copies the head only. The copy still points at `second`, which must therefore outlive
    // the call.
    first.next = &second;
    fire(first);
    // %2 is pulled first and takes the head (3); %1 takes the next value (4).
    EXPECT_EQ(lastValue(), 37);
}

TEST_F(Formula, PlainArgumentIsPulledOncePerEvaluation)
{
    // All three uses of %1 share one pull, 3 * 3 + 3 = 12. The value is kept for that evaluation
    // only, so the second fire pulls again.
    setUp("%1 * %1 + %1");
    Source input;
    input.value = 3;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 12);
    EXPECT_EQ(input.calls, 1);
    fire();
    EXPECT_EQ(input.calls, 2);
}

TEST_F(Formula, ArgumentKinds)
{
    setUp("%1 + 0");
    Source input;
    // The comma neither ends the number nor spoils it: \"1,5\" is read as 15.
    input.textValue = "1,5";
    installLink(m.argLinks[0], &Source::text, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 15); // toReal of a string: no number check
    // Installing a link on an input that already has one replaces it, so the next fire asks the
    // new operation.
    installLink(m.argLinks[0], &Source::empty, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 0);
    // An unanswered provider counts as unlinked: the incoming data is used.
    installLink(m.argLinks[0], &Source::unanswered, &input, 0);
    TData nine;
    makeInteger(nine, 9);
    fire(nine);
    EXPECT_EQ(lastValue(), 9);
}

TEST_F(Formula, DispatchOffReadsLinkedInputsAsEmpty)
{
    setUp("%1 + 1");
    Source input;
    input.value = 5;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    // Turned off for this one call. The provider is not asked, the argument reads as 0.0, and the
    // result is 0 + 1.
    setDispatch(false);
    TData d;
    m.calculate(d, 0);
    setDispatch(true);
    EXPECT_EQ(input.calls, 0);
    // Read from the component, because no loop runs here to fire the deferred output.
    EXPECT_EQ(m.lastResult(), 1);
}

TEST_F(Formula, PassedOnErrors)
{
    // What goes out is the low 16 bits of the code, so 0x10001 becomes 1. Negative codes are
    // replaced by errCalc. Code 0 still counts as an error and is sent as it is.
    const std::pair<std::int32_t, std::int16_t> rows[] = {
        {0, 0}, {1, 1}, {7, 7}, {0x10001, 1}, {-1, errCalc}, {-5, errCalc}};
    for (const auto& [passed, reported] : rows) {
        TKMathEval one;
        one.setArgCount(1);
        one.setFormula("2 * %1 + 1");
        one.realResult = true;
        one.setInitialResult(0);
        one.setUseDegrees(false);
        Source input;
        input.passedCode = passed;
        installLink(one.argLinks[0], &Source::failing, &input, 0);
        installLink(one.error, &Probe::input, &errors, 0);
        errors.got.clear();
        TK_Event trigger;
        installLink(trigger, &TKMathEval::calculate, &one, 0);
        TData d;
        fireOutput(trigger, d);
        ASSERT_EQ(errors.got.size(), 1u) << passed;
        EXPECT_EQ(errors.got[0].intValue, reported) << passed;
        // In \"2 * %1 + 1\" the plus and the blank after it have been read before the error is
        // raised, so the position is 9 and not 6, where %1 ends.
        EXPECT_EQ(one.pos(), 9) << passed;
    }
}

TEST_F(Formula, ParameterArguments)
{
    // `twice` doubles its parameter: %1(3) is 6, and %1(%1(1)) is %1(2), which is 4. That makes 10
    // in three pulls, one for each pair of brackets.
    setUp("%1(3) + %1(%1(1))");
    Source input;
    installLink(m.argLinks[0], &Source::twice, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 10);
    EXPECT_EQ(input.calls, 3); // never cached
    installLink(m.argLinks[0], &Source::empty, &input, 0);
    fire();
    // An empty answer is an error in the parameter form, while a plain %1 reads it as 0.0.
    // Position 5 is just past the first closing bracket.
    EXPECT_EQ(m.errorCode(), errCalc);
    EXPECT_EQ(m.pos(), 5);
}

TEST_F(Formula, ArrayItems)
{
    TArrayValue values;
    values.items.resize(3);
    makeReal(values.items[0], 1.5);
    makeInteger(values.items[1], 20);
    makeString(values.items[2], "300");
    Source input;
    input.arrayValue = &values;
    // Indexes are rounded half to even: 1.6 picks item 2 and 0.5 picks item 0. Items of the three
    // kinds are read as numbers. Unlike a plain argument, an indexed one is pulled at each use,
    // hence five calls.
    setUp("%1[0] + %1[1] + %1[2] + %1[1.6] + %1[0.5]");
    installLink(m.argLinks[0], &Source::array, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 1.5 + 20 + 300 + 300 + 1.5);
    EXPECT_EQ(input.calls, 5);

    // A missing or wrong closing bracket is a syntax error. An index outside the array, a second
    // index, or a failure inside the index is a calculation error. For \"%1[0, 0]\" the position 5
    // is just past the comma.
    const MessageRow errorRows[] = {
        {"%1[3]", errCalc, 5},   {"%1[-1]", errCalc, 6},  {"%1[1e300]", errCalc, 9},
        {"%1[0", errSyntax, 4},  {"%1[0)", errSyntax, 5}, {"%1[0, 0]", errCalc, 5},
        {"%1[1/0]", errCalc, 7},
    };
    for (const auto& row : errorRows) {
        // Changing the formula leaves the link to the array in place.
        m.setFormula(row.formula);
        fire();
        EXPECT_EQ(m.errorCode(), row.code) << row.formula;
        EXPECT_EQ(m.pos(), row.position) << row.formula;
    }
}

TEST_F(Formula, MatrixItems)
{
    TMatrixValue values(2, 3);
    TData item;
    makeReal(item, 4);
    values.setItem(0, 1, item);
    // `item` is reused for the next place, so the sum below relies on setItem having stored its
    // own copy of the 4.
    makeString(item, "50");
    values.setItem(1, 2, item);
    Source input;
    input.matrixValue = &values;
    // The row comes first. 0.6 rounds to row 1 and 2.5 to column 2, so the last term reads the
    // \"50\" again.
    setUp("%1[0, 1] + %1[1, 2] + %1[0.6, 2.5]");
    installLink(m.argLinks[0], &Source::matrix, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 4 + 50 + 50);

    const MessageRow errorRows[] = {
        {"%1[0, 0]", errCalc, 8},                             // present but empty
        {"%1[2, 0]", errCalc, 8},                             // outside
        {"%1[0, 1", errSyntax, 7},     {"%1[0]", errCalc, 5}, // a matrix is no array
        {"%1[1e300, 1]", errCalc, 12}, {"%1[0, 1 + ]", errSyntax, 11},
    };
    for (const auto& row : errorRows) {
        m.setFormula(row.formula);
        fire();
        EXPECT_EQ(m.errorCode(), row.code) << row.formula;
        EXPECT_EQ(m.pos(), row.position) << row.formula;
    }
}

TEST_F(Formula, StaleArrayReferenceIsNoArray)
{
    std::int32_t stale = 0;
    {
        TArrayValue gone;
        // Only the number is kept; the array ends with this block. find has to answer null for it
        // rather than lead to the dead object.
        stale = gone.handle();
    }
    EXPECT_EQ(TArrayValue::find(stale), nullptr);
    EXPECT_EQ(TArrayValue::find(0), nullptr);
    EXPECT_EQ(TMatrixValue::find(-7), nullptr);
}

TEST_F(Formula, ArgumentAboveTheCount)
{
    // With one argument allowed, %2 is a syntax error. It does not fall back to the incoming data
    // as an unlinked argument within the count does.
    setUp("%2 + 1", 1);
    fire();
    EXPECT_EQ(m.errorCode(), errSyntax);
    EXPECT_EQ(m.pos(), 3); // the blank after the number is consumed with it
}

TEST_F(Formula, UseDegrees)
{
    // The factor works both ways: sin takes 90 as degrees and gives 1, and arcsin(1) gives 90, not
    // pi/2.
    setUp("sin(%1) + arcsin(1)");
    m.setUseDegrees(true);
    Source input;
    input.value = 90;
    installLink(m.argLinks[0], &Source::real, &input, 0);
    fire();
    EXPECT_EQ(lastValue(), 91);
}

TEST_F(Formula, TooLongFormulaIsRefused)
{
    // Blanks up to one short of the limit plus a digit give a text of exactly the greatest length,
    // which is still accepted.
    std::string longest(FormulaEngine::maxFormulaLength - 1, ' ');
    longest += "1";
    setUp(longest);
    fire();
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(lastValue(), 1);

    setUp(std::string(FormulaEngine::maxFormulaLength + 1, '1'));
    // One character more is refused and the formula is left empty, not cut short. Evaluating it
    // then gives the same error as an empty formula.
    EXPECT_TRUE(m.engine().formula().empty());
    fire();
    EXPECT_EQ(m.errorCode(), errSyntax);
    EXPECT_EQ(m.pos(), 0);
}

// A provider that fires calculate of the component it serves: the inner call is ignored.
class Reentrant : public TObject
{
public:
    void answer(TData& d, std::uint16_t)
    {
        TData inner;
        makeReal(inner, 99);
        formula->calculate(inner, 0);
        // Taken before the outer answer is written. The starting value 99 would remain if this
        // provider had never been asked.
        innerKind = inner.kind;
        makeReal(d, 4);
    }
    TKMathEval* formula = nullptr;
    std::uint8_t innerKind = 99;
};

TEST_F(Formula, ReentrantCalculateIsIgnored)
{
    setUp("%1 + %2");
    Reentrant input;
    input.formula = &m;
    installLink(m.argLinks[0], &Reentrant::answer, &input, 0);
    TData data;
    makeReal(data, 10); // argument 2, unlinked, takes the data of the outer calculate
    fire(data);
    // A plain kindReal with no pendingFlag: the inner call left its record alone. The outer
    // evaluation goes on to 4 + 10.
    EXPECT_EQ(input.innerKind, kindReal); // nothing deferred into the inner record
    ASSERT_EQ(results.got.size(), 1u);
    EXPECT_EQ(lastValue(), 14);
}

// A provider that changes a setting of the component it serves while it is asked.
class Meddler : public TObject
{
public:
    void answer(TData& d, std::uint16_t)
    {
        // Runs in the middle of an evaluation and keeps the code that the refused setting returns.
        codes.push_back(change(*formula));
        makeReal(d, 4);
    }
    TKMathEval* formula = nullptr;
    std::int16_t (*change)(TKMathEval&) = nullptr;
    std::vector<std::int16_t> codes;
};

TEST_F(Formula, SettingsCannotChangeDuringAnEvaluation)
{
    std::int16_t (*const changes[])(TKMathEval&) = {
        [](TKMathEval& f) { return f.setArgCount(0); },
        [](TKMathEval& f) { return f.setFormula("1/0"); },
        [](TKMathEval& f) { return f.setInitialResult(7); },
        [](TKMathEval& f) { return f.setUseDegrees(true); },
        [](TKMathEval& f) {
            return f.setUp({0, "9", 1.0, true}, false);
        },
    };
    for (const auto change : changes) {
        // Needed in every round, because the last line of the round lets the change through. It
        // also drops the use of links to the previous round's provider before new ones are
        // installed.
        setUp("%1 * 3 + %2 / 8 + %1(2)");
        results.got.clear();
        Meddler input;
        input.formula = &m;
        input.change = change;
        installLink(m.argLinks[0], &Meddler::answer, &input, 0);
        installLink(m.argLinks[1], &Meddler::answer, &input, 0);
        fire();
        fire();
        // Two evaluations with three pulls each: %1, %2 and %1(2).
        ASSERT_EQ(input.codes.size(), 6u);
        for (const std::int16_t code : input.codes)
            EXPECT_EQ(code, errBusy);
        ASSERT_EQ(results.got.size(), 2u);
        // 4 * 3 + 4 / 8 + 4. The equal second result shows that a refused change is not put off
        // and applied after the first evaluation.
        EXPECT_EQ(results.got[0].realValue, 16.5);
        EXPECT_EQ(results.got[1].realValue, results.got[0].realValue);
        EXPECT_EQ(m.argLinks.size(), 2u);
        EXPECT_EQ(m.engine().formula(), "%1 * 3 + %2 / 8 + %1(2)");
        EXPECT_TRUE(m.realResult);
        EXPECT_EQ(m.engine().angleFactor(), 1.0);
        EXPECT_EQ(change(m), errNone); // outside an evaluation it takes
    }
}

} // namespace
