// Where an edit box's caret stood before the user's input: for the box's change report,
// whose owner may undo what the input did and put the caret back where the user left it.
//
// The box calls inputBegins and inputEnds around each message of the user's input it
// handles (NativeEvents::inputBegins), and textChanged on every change of its text, the
// program's own included; a message handled inside another one is part of it.
// An event that moves the caret and leaves the text as it was is a move of the user's:
// the program moves the caret only together with a change of the text, or from outside
// the box's events. A caret is a position in the box's text, the start of the selection
// when there is one. Every platform's box uses it alike.
#pragma once

namespace flowkit {

class CaretWatch
{
public:
    void inputBegins(int caret);
    void textChanged();
    // Ends an event. True when it was the outermost one and it moved the caret while the
    // text stayed as it was.
    bool inputEnds(int caret);

    // During an event, where the caret stood just before it; between events, where the
    // last one left it.
    int caretBefore() const { return depth_ > 0 ? before_ : after_; }

private:
    int depth_ = 0;
    int before_ = 0;
    int after_ = 0;
    bool changed_ = false;
};

} // namespace flowkit
