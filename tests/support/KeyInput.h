// Keys sent to a control as the keyboard sends them, and the clipboard's text: for
// programs that drive the window layer without a person at the keyboard (tests, fuzzing).
// Each key is a press and a release delivered at once to the control's widget, through
// the same handling a real key goes through (shortcuts, undo, the control's own events).
#pragma once

#include <cstdint>
#include <string_view>

namespace flowkit {

class TControl;

enum class Key : std::uint8_t
{
    backspace,
    deleteKey,
    insert,
    left,
    right,
    home,
    end,
    enter,     // the keypad's
    returnKey, // the main block's
    tab,
    up,
    down,
    pageUp,
    pageDown,
};

// Modifier bits.
constexpr unsigned keyShift = 1;
constexpr unsigned keyControl = 2;

void pressKey(TControl& control, Key key, unsigned modifiers = 0);

// The letter key 'A'..'Z' (as for the shortcuts Ctrl+A, Ctrl+V...); no character is typed
// with it.
void pressLetter(TControl& control, char letter, unsigned modifiers);

// Types the characters of `text` (Windows-1251), each as the key that gives it.
void typeText(TControl& control, std::string_view text);

// The clipboard's text (Windows-1251); an empty text empties it.
void setClipboardText(std::string_view text);

} // namespace flowkit
