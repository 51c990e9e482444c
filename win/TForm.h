// A top-level window. Its outer size is its client size plus a 3-pixel frame on each side
// and a 19-pixel title bar; with a fixed border it cannot be resized by the user.
#pragma once

#include "TControl.h"

#include <functional>
#include <string>

namespace flowkit {

// Border styles of a form.
constexpr int borderNone = 0;     // no title bar, fixed
constexpr int borderSingle = 1;   // title bar, fixed, minimise box
constexpr int borderSizeable = 2; // title bar, sizing frame, minimise and maximise boxes
constexpr int borderDialog = 3;   // title bar, fixed, no minimise or maximise box

constexpr int formFrameWidth = 3;
constexpr int formTitleHeight = 19;

class TForm : public TControl
{
public:
    // Created hidden. The first form becomes the application's main form.
    TForm();
    ~TForm() override;

    // Outer size; the client area is smaller by the frame and the title bar.
    void setBounds(int left, int top, int width, int height) override;
    int width() const override;
    int height() const override;
    int clientWidth() const override;
    int clientHeight() const override;

    void setCaption(const std::string& caption);
    std::string caption() const;
    void setBorderStyle(int style);
    int borderStyle() const;
    // Loads the icon group `name` of the program's resources (see TApplication::setIcon).
    void setIcon(const std::string& name);
    bool hasIcon() const;

    void show();
    // Asks the form to close, as the user's close button does.
    void close();

    // Tab and Shift+Tab move the focus among the tab stops and wrap around; in a
    // single-line edit box Up and Page Up move to the previous, Down and Page Down to the
    // next tab stop. Not with Ctrl or Alt held.
    void setKeyboardNavigation(bool on);

    // Asked before the form closes; false keeps it open. When it closes and it is the main
    // form, the message loop is ended.
    std::function<bool()> onCloseQuery;

private:
    friend class TControl;
    friend class Navigation;
    void addTabStop(TControl* control);
    void removeTabStop(TControl* control);
    void focusNext(TControl* from, bool forward);

    struct FormData;
    std::unique_ptr<FormData> f_;
};

} // namespace flowkit
