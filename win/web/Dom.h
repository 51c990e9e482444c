// The page's side of the native windows: the operations on the elements of the page that
// win/web/dom.js implements, and the handles that name those elements. Texts cross as
// UTF-16 units with their length; colours as TColor (the script turns system colours into
// the page's own); lengths in CSS pixels, which are pixels at 96 dots per inch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace flowkit {

class NativeEvents;

// What an element stands for.
enum class DomKind : int
{
    form,
    lineBox,
    memoBox,
    label,
    image,
};

// What the page reports of an element (dom.js calls vibroconvEvent with these).
enum class DomEvent : int
{
    resized,
    mouseEntered,
    mouseLeft,
    focusGained,
    textChanged,   // a: 1 for an edit
    navigationKey, // a: NavigationKey, b: Shift, c: Ctrl or Alt; answers 1 when taken
    inputBegins,
    inputEnds,
    activated,
    closeRequested,
    paint,
};

// A new element of `kind` inside `parent`'s (0: a form of the page), reporting to `events`.
int domCreate(DomKind kind, int parent, NativeEvents& events);
// Takes the element and those inside it off the page.
void domDestroy(int handle);
// The events of the element, null once it has gone.
NativeEvents* domEventsOf(int handle);

std::u16string domText(int handle);

} // namespace flowkit

extern "C" {
// Implemented by dom.js; `text` points at `length` UTF-16 units.
int vcCreate(int kind, int parent);
void vcDestroy(int handle);
int vcExists(int handle);
void vcSetBounds(int handle, int left, int top, int width, int height);
void vcSetEdge(int handle, int width);
void vcSetColors(int handle, std::uint32_t background, std::uint32_t text);
void vcSetFont(int handle, const char16_t* face, int faceLength, int size, int style, int named);
void vcSetText(int handle, const char16_t* text, int length);
int vcTextLength(int handle);
void vcReadText(int handle, char16_t* out, int length);
void vcSetVisible(int handle, int on);
int vcShowing(int handle);
void vcSetEnabled(int handle, int on);
int vcEnabled(int handle);
void vcSetCursor(int handle, int cursor);
void vcSetHint(int handle, const char16_t* text, int length);
void vcSetAccessibleName(int handle, const char16_t* text, int length);
void vcSetAccessibleValue(int handle, const char16_t* text, int length);
void vcSetTabStop(int handle, int on);
// how: 0 the program's, 1 as Tab gives it, 2 as Shift+Tab gives it.
void vcFocus(int handle, int how);
int vcFocused(int handle);
void vcInvalidate(int handle);
int vcClientWidth(int handle);
int vcClientHeight(int handle);

int vcSelectionFrom(int handle);
int vcSelectionTo(int handle);
void vcSetSelection(int handle, int from, int to);
void vcSetMaxLength(int handle, int length);
void vcSetReadOnly(int handle, int on);
int vcReadOnly(int handle);
void vcSetAlignment(int handle, int alignment);
void vcSetHideSelection(int handle, int on);
void vcSetWordWrap(int handle, int on);
void vcSetScrollBars(int handle, int bars);

int vcFittedWidth(int handle);
int vcFittedHeight(int handle);

// The picture's pixels (0xFFRRGGBB), `width` x `height` device pixels.
void vcPutPixels(int handle, const std::uint32_t* pixels, int width, int height);
double vcPixelRatio();

void vcSetBorderStyle(int handle, int style);
int vcSetIcon(int handle, const char* name);
void vcActivate(int handle);

int vcScreenWidth();
int vcScreenHeight();
void vcSetHintFont(const char16_t* face, int faceLength, int size);

// Called by dom.js.
int vibroconvEvent(int handle, int event, int a, int b, int c);
}
