// A window of the window layer: a top-level form or a child control on one. Positions,
// sizes, colours, fonts, visibility, the 3-D look, tab stops and the events every control
// reports. Texts are Windows-1251.
//
// A control keeps every setting as it is given and owns its native window (win/Native.h)
// and the events object that window reports to; its kind makes the window in its
// constructor, which is then given every setting kept so far. The control destroys the
// window once, when it goes, and its events after it. Without a window (its parent's has
// gone) a control keeps its settings and answers them.
#pragma once

#include "core/TColor.h"
#include "core/TFontRec.h"
#include "win/ControlStyles.h"

#include <functional>
#include <memory>
#include <string>

namespace flowkit {

class ControlEvents;
class NativeWindow;
class TForm;

class TControl
{
public:
    virtual ~TControl();
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    TControl* parent() const;
    // The form the control sits on; a form is its own.
    TForm* form() const;

    // Position relative to the parent's client area (a form: on the screen) and outer size.
    void setBounds(int left, int top, int width, int height);
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    // The size of the area inside the border or edge, in the pixels the control paints:
    // at a display scaling above 100 % (Win32) more than the sizes above, which stay
    // pixels at 96 dots per inch.
    int clientWidth() const;
    int clientHeight() const;

    void setColor(TColor color); // background
    TColor color() const;
    // The named face where it is installed and has a glyph for every character of the
    // control's text, else the desktop's message font at the same size (FontFaces.h).
    void setFont(const TFontRec& font);
    const TFontRec& font() const;
    void setLook(Look look);
    Look look() const;
    // Visible: shown with its parent (a form: on the screen).
    void setVisible(bool on);
    bool visible() const;
    bool showing() const; // really on the screen now
    void setEnabled(bool on);
    bool enabled() const;
    void setCursor(Cursor cursor);
    void setHint(const std::string& text); // tooltip; empty: none
    std::string hint() const;
    // What assistive technology (a screen reader) calls the control; empty: none.
    void setAccessibleName(const std::string& name);
    std::string accessibleName() const;

    // Keyboard focus. Tab stops are visited in ascending tab order, in creation order among
    // equal ones (see TForm::setKeyboardNavigation).
    void setTabStop(bool on);
    bool tabStop() const;
    void setTabOrder(int order);
    int tabOrder() const;
    void setFocus();
    bool focused() const;

    // Asks for a repaint at the next paint.
    void invalidate();

    // Events. onResize follows every change of the client size, the program's own
    // included, before the call that made it returns.
    std::function<void()> onResize;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseLeave;

    // Inside the window layer only.
    struct Impl;
    friend Impl& implOf(const TControl& control);

protected:
    explicit TControl(TControl* parent);
    Impl& impl() const { return *impl_; }
    // The native window of the parent, which a control's own is made in; null when there
    // is none (a form, or a control whose parent's window has gone).
    NativeWindow* parentWindow() const;
    // Takes `events`, what the control does with the events of its native window (its
    // kind's own included), as the control's own; returns them. Each kind's constructor
    // gives them before it makes the window.
    template <class Events> Events& adoptEvents(std::unique_ptr<Events> events)
    {
        Events& adopted = *events;
        setEvents(std::move(events));
        return adopted;
    }
    // Gives the control its native window, made by its kind's constructor, which keeps it
    // as its kind in `kind`, and applies every setting kept so far. The control owns the
    // window, and destroys it once, before its events, when it goes.
    template <class Kind> void attach(Kind*& kind, std::unique_ptr<Kind> window, bool createdSunken)
    {
        kind = window.get();
        attachWindow(std::move(window), createdSunken);
    }

private:
    void setEvents(std::unique_ptr<ControlEvents> events);
    void attachWindow(std::unique_ptr<NativeWindow> window, bool createdSunken);

    std::unique_ptr<Impl> impl_;
};

} // namespace flowkit
