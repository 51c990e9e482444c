// Arbitrary edit sequences into the number box: the real edit box component in number
// mode, on its real Qt line edit, fed with key events, selections and pastes decoded from
// the fuzzer's bytes. After every edit the box must hold a number text, an unfinished
// number or its last valid text, and every value it fires must be the reading of the
// text it shows.
#include "components/TKEdit.h"
#include "components/TKMainForm.h"
#include "core/NumberEntry.h"
#include "tests/support/KeyInput.h"
#include "win/TApplication.h"
#include "win/TEdit.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

using namespace flowkit;

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "edit repair: %s; box text '%s'\n", what, text.c_str());
    std::abort();
}

// Receives the box's `changed` output: the value must be the reading of the text shown.
class ChangeCheck : public TObject
{
public:
    explicit ChangeCheck(const TKEdit& box) : box_(box) {}
    void changed(TData& d, std::uint16_t)
    {
        const std::string text = box_.edit().text();
        const EntryReading reading = readEntry(text);
        if (reading.kind != EntryKind::number)
            fail("fired a value for a text that is no number", text);
        if (d.kind != kindReal || !(d.realValue == reading.value))
            fail("fired a value that is not the reading of the text", text);
    }

private:
    const TKEdit& box_;
};

struct Harness
{
    int argc = 1;
    char name[20] = "edit_repair_fuzz";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TKMainForm> form;
    std::unique_ptr<TKEdit> box;
    std::unique_ptr<ChangeCheck> check;
};

Harness* harness = nullptr;

// The bytes of one input, read from the front; past the end every read gives 0.
class Bytes
{
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::string take(std::size_t n)
    {
        n = std::min(n, size_ - pos_);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The characters an entry is made of, and those the repair must refuse.
const char entryCharacters[] = "0123456789.-+eE, x";

// One edit decoded from the bytes.
void edit(Bytes& in)
{
    TEdit& box = harness->box->edit();
    const std::uint8_t op = in.next();
    switch (op % 12) {
    case 0:
    case 1:
    case 2:
    case 3:
        typeText(box, std::string(1, entryCharacters[in.next() % (sizeof entryCharacters - 1)]));
        break;
    case 4: // any Windows-1251 character, control characters and Cyrillic included
        typeText(box, std::string(1, char(in.next())));
        break;
    case 5:
        pressKey(box, Key::backspace, in.next() & 1 ? keyControl : 0);
        break;
    case 6:
        pressKey(box, Key::deleteKey, in.next() & 1 ? keyControl : 0);
        break;
    case 7: { // caret moves, with Shift a selection
        static const Key keys[] = {Key::left, Key::right, Key::home, Key::end};
        const std::uint8_t m = in.next();
        unsigned modifiers = 0;
        if (m & 4)
            modifiers |= keyShift;
        if (m & 8)
            modifiers |= keyControl;
        pressKey(box, keys[m & 3], modifiers);
        break;
    }
    case 8: { // a selection anywhere, through the window layer
        const int start = in.next();
        const int length = in.next() % 8;
        box.setSelection(start % (int(box.text().size()) + 2), length);
        break;
    }
    case 9: { // a paste of up to 4095 bytes at the caret, over the selection
        const std::size_t length = ((std::size_t(in.next()) << 8) | in.next()) % 4096;
        setClipboardText(in.take(length));
        pressLetter(box, 'V', keyControl);
        break;
    }
    case 10: { // the edit shortcuts of a line edit
        const std::uint8_t which = in.next() % 12;
        static const struct
        {
            char letter;
            unsigned modifiers;
        } letters[] = {
            {'A', keyControl}, {'Z', keyControl}, {'Y', keyControl}, {'Z', keyControl | keyShift},
            {'X', keyControl}, {'C', keyControl}, {'K', keyControl}, {'U', keyControl},
        };
        if (which < std::size(letters))
            pressLetter(box, letters[which].letter, letters[which].modifiers);
        else if (which == 8)
            pressKey(box, Key::insert, keyShift);
        else if (which == 9)
            pressKey(box, Key::deleteKey, keyShift);
        else
            pressKey(box, which == 10 ? Key::returnKey : Key::enter);
        break;
    }
    case 11: // a digit: the commonest key
        typeText(box, std::string(1, char('0' + in.next() % 10)));
        break;
    }
}

void checkInvariants()
{
    const TKEdit& component = *harness->box;
    const TEdit& box = component.edit();
    const std::string text = box.text();
    const EntryKind kind = readEntry(text).kind;
    if (kind != EntryKind::number && kind != EntryKind::unfinished &&
        text != component.lastValidText)
        fail("the box holds a text that cannot become a number", text);
    const EntryKind last = readEntry(component.lastValidText).kind;
    if (last != EntryKind::number && last != EntryKind::empty)
        fail("the last valid text is no number", component.lastValidText);
    if (!component.changeGuard)
        fail("the guard is left cleared: the next change of the user would be lost", text);
    if (box.selStart() < 0 || box.selStart() + box.selLength() > int(text.size()))
        fail("the selection lies outside the text", text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    harness = new Harness;
    harness->app = std::make_unique<TApplication>(harness->argc, harness->argv);
    harness->form = std::make_unique<TKMainForm>();
    harness->form->width = 332;
    harness->form->height = 224;
    harness->form->initialize();
    harness->box = std::make_unique<TKEdit>(harness->form.get());
    TKEdit& box = *harness->box;
    box.left = 8;
    box.top = 24;
    box.width = 121;
    box.height = 21;
    box.numberMode = true;
    box.initialize();
    harness->check = std::make_unique<ChangeCheck>(box);
    installLink(box.changed, &ChangeCheck::changed, harness->check.get(), 0);
    box.finish();
    harness->form->finish();
    setDispatch(true);
    harness->form->startAction();
    box.edit().setFocus();
    return 0;
}

// Back to the state after start-up: empty, nothing valid yet, the guard cleared for the
// program's own change that empties the box (which also drops the box's undo history), and
// nothing on the clipboard. Done at the end of every input too, so that an input frees what
// it allocated and the leak check only runs when something really stayed behind.
void reset()
{
    TKEdit& component = *harness->box;
    component.changeGuard = false;
    component.edit().setText({});
    component.lastValidText = std::string();
    component.lastValidCaret = 0;
    component.caretMoved = false;
    setClipboardText({});
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    reset();
    Bytes in(data, size);
    while (!in.empty()) {
        edit(in);
        checkInvariants();
    }
    // Painting and the other posted events, after the longer inputs only: they cost more
    // than the edits themselves.
    if (size > 64)
        harness->app->processMessages();
    reset();
    return 0;
}
