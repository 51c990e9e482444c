// The real message boxes of the Win32 window layer, seen from a test: what a box showed and
// the window that owned it. The box is modal, so it is read and answered from a timer that
// its own message loop runs.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

struct ShownBox
{
    bool seen = false;
    std::wstring caption;
    std::wstring text;
    HWND owner = nullptr;
    int buttons = 0;    // push buttons
    bool icon = false;  // an icon beside the text
    bool modal = false; // its owner took no input while it was open
};

// Runs `action`; the first message box it opens on this thread is read and closed with OK.
ShownBox answerBox(const std::function<void()>& action);
