// A top-level window; with a fixed border it cannot be resized by the user. Its outer size
// is its client size plus the frame: where the window system tells the frame (Win32), the
// real one; where it cannot (Qt), a 3-pixel frame on each side and a 19-pixel title bar
// (formFrameWidth, formTitleHeight).
#pragma once

#include "win/TControl.h"

#include <functional>
#include <string>

namespace flowkit {

class NativeForm;

constexpr int formFrameWidth = 3;
constexpr int formTitleHeight = 19;

// What the main form tells the program's window system (the application implements it).
class MainFormObserver
{
public:
    // The main form has accepted a request to close.
    virtual void mainFormClosed() = 0;
    virtual void mainFormDestroyed() = 0;
    // The main form's caption, which the taskbar entry shows, has been set.
    virtual void mainFormCaption(const std::string& caption) = 0;

protected:
    ~MainFormObserver() = default;
};

class TForm : public TControl
{
public:
    // Created hidden. The first form created while there is no main form becomes it.
    TForm();
    ~TForm() override;

    // The main form, or null while there is none.
    static TForm* mainForm();
    // The one observer of the main form; null: none.
    static void setMainFormObserver(MainFormObserver* observer);

    // Its bounds (TControl::setBounds) are its outer size; the client area is smaller by
    // the frame and the title bar.
    //
    // Sizes the form so that its client area is `width` x `height` pixels at 96 dots per
    // inch, whatever the frame of its border style takes and whatever the display's
    // scaling; the position stays.
    void setClientSize(int width, int height);

    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const;
    // Loads the icon group `name` of the program's resources (see TApplication::setIcon).
    void setIcon(const std::string& name);
    bool hasIcon() const;

    void show();
    // Asks the form to close, as the user's close button does.
    void close();

    // Keyboard navigation among the form's tab stops (see Navigation.h); off at first.
    void setKeyboardNavigation(bool on);

    // Asked before the form closes; false keeps it open. When it closes and it is the main
    // form, its observer hears of it (the application then ends the message loop).
    std::function<bool()> onCloseQuery;

private:
    bool closeQuery();
    // The native form while it is there.
    NativeForm* nativeForm() const;

    struct FormEvents;
    FormEvents& events_;           // owned by TControl
    NativeForm* window_ = nullptr; // likewise
};

} // namespace flowkit
