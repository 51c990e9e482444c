// The program's window system: it opens the desktop's display, runs the message loop and
// stands for the application window, the hidden window behind the taskbar entry that
// carries the program's caption and icon.
#pragma once

#include <memory>
#include <string>

namespace flowkit {

class TForm;
struct TFontRec;

class TApplication
{
public:
    // Opens the display and installs the real message box (showMessageBox). When no display
    // can be opened, says so in one line on standard error and ends the process with exit
    // code 1. The window system takes its own options (such as "-display NAME") out of
    // argc and argv; both must outlive the object. One object per process.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The one object, or null before it exists.
    static TApplication* instance();

    // Who the program is to the desktop, which matches its windows to its launcher by it:
    // `name`, the program's name (on X11 the windows' class), and `desktopEntry`, the name
    // of its desktop entry without ".desktop" (on Wayland the windows' application id).
    // Called before the constructor.
    static void setIdentity(const std::string& name, const std::string& desktopEntry);

    // The application window: the taskbar entry, which shows the main form's caption. It
    // exists from createWindow() until the message loop ends.
    void createWindow();
    // Loads the icon group `name` of the program's resources (all its sizes); an unknown
    // name leaves the icon as it was.
    void setIcon(const std::string& name);
    bool hasIcon() const;

    // The main form (TForm::mainForm). Closing it ends the message loop.
    TForm* mainForm() const;

    // Runs the message loop until terminate() is called: sets the running flag and makes
    // sure the application window exists; afterwards sets the terminated flag, clears the
    // running flag and tears the application window down.
    void run();
    // Posts the quit message: the loop ends once it has taken it.
    void terminate();
    bool running() const;
    bool terminated() const;
    // Handles every message that is waiting, then returns.
    void processMessages();

    // The primary screen's size in pixels.
    int screenWidth() const;
    int screenHeight() const;

    // The font of tooltips.
    void setHintFont(const TFontRec& font);

    // Inside the window layer only.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace flowkit
