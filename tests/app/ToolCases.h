// The tool's behaviour as tables of what a user types and what the window then shows: run
// by ToolTest.cpp on every window system the layer is built for, and by the page's test in
// the browser (tests/app/web/), which reads this file. So each row stays on one line in
// one form: braces around string literals, numbers and nullptr, nothing else.
//
// Keys as a person presses them: characters are typed; a name in braces is that key
// ({Backspace}, {Delete}, {Enter}, {Home}, {End}, {Left}, {Right}, {Shift+Left},
// {Shift+Right}, {Tab}, {Shift+Tab}, {Up}, {Down}, {PageUp}, {PageDown}, {Ctrl+A},
// {Ctrl+V}).
#pragma once

namespace vibroconv::toolcases {

// The result box's text before the first conversion, and that of 20 dB.
inline constexpr const char* noResult = "";
inline constexpr const char* result20 = "0.000000499999999502977";

// Each entry typed into the emptied box converts at once.
struct Converted
{
    const char* keys;
    const char* result; // null: that of 5000
};
inline constexpr Converted converted[] = {
    // clang-format off
    {"20", "0.000000499999999502977"},
    {"0.5", "0.0000000529626862575483"},
    {"100", "0.00499999997514887"},
    {"1e2", "0.00499999997514887"},
    {"120.5", "0.0529626859416643"},
    {"0.0000001", "0.0000000500000005756463"},
    {"5E3", nullptr},
    // clang-format on
};

// Every row starts from "20" converted; the result stays that of "20".
struct NotConverted
{
    const char* name;
    const char* keys;       // typed after "20"; every step on the way counts
    const char* inputAfter; // the input box afterwards
    int caretAfter;
    int warningLines; // lines in the memo afterwards
};
inline constexpr NotConverted notConverted[] = {
    // clang-format off
    {"zero", "{Ctrl+A}0", "0", 1, 1},
    {"minus zero", "{Ctrl+A}-0", "-0", 2, 1},
    {"negative", "{Ctrl+A}-5", "-5", 2, 1},
    // One line per change: each of the ten steps reads below the threshold.
    {"below the threshold", "{Ctrl+A}0.00000009", "0.00000009", 10, 10},
    {"each change below it warns again", "{Ctrl+A}-55", "-55", 3, 2},
    {"unfinished minus", "{Ctrl+A}-", "-", 1, 0},
    {"unfinished exponent", "e-", "20e-", 4, 0},
    {"emptied with Delete", "{Ctrl+A}{Delete}", "0", 0, 0},
    {"emptied with Backspace", "{Ctrl+A}{Backspace}", "0", 0, 0},
    {"letter", "x", "20", 2, 0},
    {"comma", ",", "20", 2, 0},
    {"second point", "..", "20.", 3, 0},
    {"leading blank", "{Home} ", "20", 0, 0}, // the caret stays where Home put it
    {"enter", "{Enter}", "20", 2, 0},
    // clang-format on
};

// A keystroke or paste that is refused restores the last valid text and leaves the caret
// where it stood just before it, so that the next key lands where the user put the caret.
struct Refused
{
    const char* name;
    const char* clipboard;
    const char* refused; // up to and including the refused change
    int caretAfter;      // after the refusal
    const char* then;    // typed next
    const char* inputAfter;
    const char* result;
};
inline constexpr Refused refused[] = {
    // clang-format off
    {"moved with Home and End", "", "{Ctrl+A}20{Home}1{End}a", 3, "5", "1205", "88913965176776900000000000000000000000000000000000000"},
    {"a paste in the middle", "ab", "{Ctrl+A}30{Home}{Right}{Ctrl+V}", 1, "5", "350", "15811388025.7902"},
    {"a selection replaced by a letter", "", "{Ctrl+A}123{Home}{Right}{Shift+Right}a", 1, "9", "1923", "70626870480799700000000000000000000000000000000000000000000000000000000000000000000000000"},
    {"a selection made backwards", "", "{Ctrl+A}123{Shift+Left}a", 2, "0", "1203", "70626873008227200000000000000000000000000000000000000"},
    {"not moved: where the last valid text left it", "", "{Ctrl+A}20a", 2, "5", "205", "889.139695960046"},
    {"refused twice", "", "{Ctrl+A}20{Home}aa", 0, "3", "320", "499999992.047636"},
    // clang-format on
};

// Pasted into the input box after "20": each is undone like a refused key (with a paste of
// 2^20 nines, which the tests make themselves, as the third).
inline constexpr const char* refusedPastes[] = {
    // clang-format off
    "abc",
    "1e400",
    "1\t2\x01\n3",
    // clang-format on
};

// The three tab stops, by name: "in" (the input box), "memo", "out" (the result box).
struct NavigationStep
{
    const char* from;
    const char* key;
    const char* to;
};
inline constexpr NavigationStep navigation[] = {
    // clang-format off
    {"in", "{Tab}", "memo"},
    {"memo", "{Tab}", "out"},
    {"out", "{Tab}", "in"},
    {"in", "{Shift+Tab}", "out"},
    {"in", "{Down}", "memo"},
    {"in", "{PageDown}", "memo"},
    {"out", "{Up}", "memo"},
    {"in", "{PageUp}", "out"},
    {"memo", "{Down}", "memo"}, // the memo keeps its arrow keys
    // clang-format on
};

} // namespace vibroconv::toolcases
