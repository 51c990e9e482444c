// The memo component: what its inputs do to the box and what they report.
#include "components/TKMainForm.h"
#include "components/TKMemo.h"

#include <gtest/gtest.h>

#include <string>

using namespace flowkit;

namespace {

// Counts how often the memo reports a change.
class Counter : public TObject
{
public:
    // The value that comes with the report is ignored; only the number of calls matters.
    void got(TData&, std::uint16_t) { ++count; }
    int count = 0;
};

} // namespace

TEST(Memo, EveryClearAndAppendReportsAChangeEvenWhenTheBoxWasAlreadyEmpty)
{
    TKMainForm main;
    main.initialize();
    TKMemo memo(&main);
    memo.initialize();
    Counter counter;
    installLink(memo.changed, &Counter::got, &counter, 0);
    TK_Event clear;
    installLink(clear, &TKMemo::clear, &memo, 0);
    TK_Event append;
    installLink(append, &TKMemo::appendLine, &memo, 0);
    // Goes through a linked event instead of calling the memo directly, so each step takes the
    // route a link in a scheme takes. Dispatch has to be on for that.
    const auto fire = [](const TK_Event& input, const std::string& text) {
        TData d;
        makeString(d, text);
        fireOutput(input, d);
    };

    setDispatch(true);
    const struct
    {
        // A clear step takes no notice of its text; `after` is the whole content expected, with CR
        // LF between lines and none after the last.
        const TK_Event* input;
        const char* text;
        const char* after;
    } steps[] = {
        {&clear, "", ""},
        {&clear, "", ""}, // empty already: still reported
        {&append, "one", "one"},
        {&append, "two", "one\r\ntwo"},
        {&clear, "", ""},
        {&clear, "", ""},
        {&append, "three", "three"},
    };
    int reports = 0;
    for (const auto& step : steps) {
        fire(*step.input, step.text);
        // The expected count rises by one per step, so a missing report and a doubled one both
        // fail at the step that caused them.
        EXPECT_EQ(counter.count, ++reports) << step.after;
        EXPECT_EQ(memo.memo().text(), step.after);
    }
    setDispatch(false);
}
