// What a window system supplies to the window layer: the whole list.
//
// The layer's classes (TControl and its kinds, TApplication) keep all of their behaviour in
// win/*.cpp and reach the window system only through what is declared here; win/qt/ (Qt 6
// Widgets) and win/win32/ (the Win32 API) implement this header and nothing else of the
// layer. What the layer keeps is never asked of a window system: the settings as they were
// given, the tab stops and the focus rules, which face draws a text, the change reports of
// the boxes and where their caret stood, a label's size, the main form and the quit
// messages of the loop. A window system tells what happens in its windows through
// NativeEvents and NativeApplicationEvents, which the layer implements.
//
// Units: lengths are pixels at 96 dots per inch unless a comment says otherwise. A window's
// text (setText, text) and a box's positions are UTF-16 units as the system holds them; every
// other text is Windows-1251 bytes, as the layer holds it.
//
// Ownership: each control of the layer owns its native window and the events object it
// reports to, and destroys the window once, before those events. A native window can go
// before the object that stands for it (a parent's window takes its children along);
// exists() then answers false, and the layer asks nothing else of it. The layer keeps the
// settings it gives; a window it has just made is given those that differ from how its
// create function below makes it.
#pragma once

#include "core/PixelImage.h"
#include "core/TColor.h"
#include "core/TFontRec.h"
#include "win/ControlStyles.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace flowkit {

struct Bounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Extent
{
    int width = 0;
    int height = 0;
};

// The keys that may move the focus from one tab stop to another.
enum class NavigationKey : std::uint8_t
{
    tab,
    up,
    down,
    pageUp,
    pageDown,
};

// What a native window tells the control it stands for.
class NativeEvents
{
public:
    // The system has changed the client area's size (the user, a new display scaling).
    virtual void resized() = 0;
    virtual void mouseEntered() = 0;
    virtual void mouseLeft() = 0;
    virtual void focusGained() = 0;
    // The text the window shows has changed, by the program or by the user (boxes, labels).
    // `edit`: the system tells only of edits, and this was one, even one that left the
    // text as it was (a character typed over the same one); else the system may tell of a
    // change that changed nothing.
    virtual void textChanged(bool edit) = 0;
    // The window's font is new (made anew by the system for a new scaling, too).
    virtual void fontChanged() = 0;
    // A key that may move the focus, pressed in a tab stop. True when keyboard navigation
    // took it: it then goes no further.
    virtual bool navigationKey(NavigationKey key, bool shift, bool controlOrAlt) = 0;
    // Whether keyboard navigation takes the Tab key of this window; where the key also
    // comes as a character (Win32), that character then goes nowhere.
    virtual bool navigationOn() = 0;
    // Single-line boxes: a message of the user's input (a key, the mouse, the focus coming
    // or going, an edit command) begins, and ends; whatever it causes lies in between.
    virtual void inputBegins() = 0;
    virtual void inputEnds() = 0;
    // Forms: the window has become the active one, or has been given the focus itself. True
    // when a tab stop took the focus; false: the system keeps the focus as it is.
    virtual bool activated() = 0;
    // Forms: the user or the program asks the window to close; false keeps it open.
    virtual bool closeRequested() = 0;
    // Images: the picture to show, made at 96 dots per inch; no pixels: none.
    virtual PixelView picture() = 0;

protected:
    ~NativeEvents() = default;
};

// A native window of any kind.
class NativeWindow
{
public:
    // Destroys the window when it is still there, and its children with it. The window
    // reports nothing to its own events on the way (they may already be half gone); its
    // children still report to theirs.
    virtual ~NativeWindow() = default;
    virtual bool exists() const = 0;

    // Position relative to the parent's client area (a form: on the screen) and outer size.
    virtual void setBounds(Bounds bounds) = 0;
    virtual Bounds bounds() const = 0;
    // The client area's size in the pixels the window paints: at a display scaling above
    // 100 % Win32's are the display's, Qt's stay those at 96 dots per inch.
    virtual Extent clientSize() const = 0;
    // The 3-D edge around the client area: 2 pixels sunken, 1 a thin border, 0 none. A form
    // keeps the frame of its border style.
    virtual void setEdge(int width) = 0;
    // The background and the text colour (explicit or system colours, SystemColors.h).
    virtual void setColors(TColor background, TColor text) = 0;
    // The record's face when `namedFace`, else the desktop's message font; at the record's
    // size and style.
    virtual void setFont(const TFontRec& font, bool namedFace) = 0;
    // The text the window shows: a form's caption, a label's caption, a box's text (which
    // then has its caret at the start and nothing to undo).
    virtual void setText(std::u16string_view text) = 0;
    virtual std::u16string text() const = 0;
    virtual void setVisible(bool on) = 0;
    // On the screen now.
    virtual bool showing() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool enabled() const = 0;
    virtual void setCursor(Cursor cursor) = 0;
    // The tooltip; empty: none.
    virtual void setHint(const std::string& text) = 0;
    // What assistive technology calls the window; empty: what the system would say.
    virtual void setAccessibleName(const std::string& name) = 0;
    // A tab stop takes the focus, and its navigation keys go to NativeEvents::navigationKey.
    virtual void setTabStop(bool on) = 0;
    virtual void setFocus() = 0;
    // The focus as the Tab key (forward) or Shift+Tab gives it in one of the system's own
    // dialogs.
    virtual void focusByKeyboard(bool forward) = 0;
    virtual bool focused() const = 0;
    // A paint at the next chance.
    virtual void invalidate() = 0;
};

// A single-line or multi-line edit box.
class NativeBox : public virtual NativeWindow
{
public:
    // The selection in units of the box's text, from <= to; with nothing selected, both
    // are the caret.
    struct Selection
    {
        int from = 0;
        int to = 0;
    };
    virtual Selection selection() const = 0;
    virtual void setSelection(int from, int to) = 0;
    // How the box holds a line break: "\n" or "\r\n".
    virtual std::u16string_view lineBreak() const = 0;
    // The most characters the user can type in, a line break counting as the two
    // characters "\r\n"; 0 (multi-line boxes): no limit.
    virtual void setMaxLength(int length) = 0;
    virtual void setReadOnly(bool on) = 0;
    virtual bool readOnly() const = 0;
    virtual void setAlignment(Alignment alignment) = 0;
    // Off: the selection stays visible while the box has no focus.
    virtual void setHideSelection(bool on) = 0;
    // Multi-line boxes: long lines wrap at the right edge, or run on; the scroll bars.
    virtual void setWordWrap(bool on) = 0;
    virtual void setScrollBars(ScrollBars bars) = 0;
};

// A static text.
class NativeLabel : public virtual NativeWindow
{
public:
    virtual void setAlignment(Alignment alignment) = 0;
    // The outer size that fits the caption in the font, with the edge.
    virtual Extent fittedSize() const = 0;
};

// A window that shows NativeEvents::picture.
class NativeImage : public virtual NativeWindow
{
public:
    // The client area's size at 96 dots per inch.
    virtual Extent imageSize() const = 0;
    // What the picture shows, as text, for assistive technology: its value as a static
    // text, announced as a change.
    virtual void setAccessibleValue(const std::string& text) = 0;
};

// A top-level window. Its bounds are its outer size and place, the frame included.
class NativeForm : public virtual NativeWindow
{
public:
    // `mainForm`: the program's main form, which has a taskbar entry of its own.
    virtual void setBorderStyle(BorderStyle style, bool mainForm) = 0;
    // Sizes the window so that its client area is `size`; the position stays.
    virtual void setClientSize(Extent size) = 0;
    // The icon group `name` of the program's resources; false: there is none.
    virtual bool setIcon(const std::string& name) = 0;
    // To the front, the active window.
    virtual void activate() = 0;
    // Asks the window to close, as its close button does (NativeEvents::closeRequested).
    virtual void close() = 0;
};

// New windows: hidden forms with a sizeable border, the other kinds as visible children
// of `parent`'s window; enabled, the system's cursor, no hint, no accessible name, no tab
// stop, no edge, an empty text. Each reports to `events`, which outlives it.
std::unique_ptr<NativeForm> createForm(NativeEvents& events, bool mainForm);
std::unique_ptr<NativeBox> createBox(NativeWindow& parent, NativeEvents& events, bool multiLine);
std::unique_ptr<NativeLabel> createLabel(NativeWindow& parent, NativeEvents& events);
std::unique_ptr<NativeImage> createImage(NativeWindow& parent, NativeEvents& events);

// The characters of Windows-1251 the installed face `face` has glyphs for (indexed by
// their byte); none when it is not installed.
std::bitset<256> glyphsOfFace(const std::string& face);

// What the window system tells the application.
class NativeApplicationEvents
{
public:
    // A message of postQuit has been taken from the queue.
    virtual void quitTaken(int generation) = 0;
    // The system asks the program to close (Win32: its taskbar entry's close command).
    virtual void closeRequested() = 0;

protected:
    ~NativeApplicationEvents() = default;
};

// The window system of the program: its display, message loop and application window.
class NativeApplication
{
public:
    virtual ~NativeApplication() = default;

    // The application window: on Win32 the hidden owner of the forms that carries the
    // program's taskbar caption and icon; where the taskbar shows the forms themselves
    // (Qt), there is none to make. False when it cannot be made.
    virtual bool createWindow() = 0;
    virtual void destroyWindow() = 0;
    // The main form's caption, which the application window carries.
    virtual void setCaption(const std::string& caption) = 0;
    // The program's icon, all sizes of the icon group `name`; false: there is none.
    virtual bool setIcon(const std::string& name) = 0;

    // Handles messages until stopLoop() is called; true when the system's own quit
    // message ended it instead.
    virtual bool runLoop() = 0;
    virtual void stopLoop() = 0;
    // Handles every message that is waiting, then returns; true when one of them was the
    // system's quit message.
    virtual bool processMessages() = 0;
    // Posts a message that the loop takes like any other, and then reports to
    // NativeApplicationEvents::quitTaken.
    virtual void postQuit(int generation) = 0;

    // The primary screen's size.
    virtual Extent screenSize() const = 0;
    // The font of tooltips.
    virtual void setHintFont(const TFontRec& font) = 0;
    // A modal box: the text (lines separated by "\r\n"), the caption, an OK button and no
    // icon, owned by `owner` (none: no owner). Returns once the user has closed it.
    virtual void showMessageBox(const std::string& text, const std::string& caption,
                                NativeWindow* owner) = 0;
};

// Opens the display. When none can be opened, says so in one line on standard error and
// ends the process with exit code 1. The window system takes its own options out of argc
// and argv, which must outlive the object.
std::unique_ptr<NativeApplication> startWindowSystem(int& argc, char** argv,
                                                     NativeApplicationEvents& events);
// Who the program is to the desktop (TApplication::setIdentity).
void setProgramIdentity(const std::string& name, const std::string& desktopEntry);

} // namespace flowkit
