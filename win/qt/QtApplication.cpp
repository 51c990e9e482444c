// The program's window system on Qt: the QApplication (started with the display's
// messages held back, StartupMessages.h), its event loop, and the program's icon. Qt shows
// the forms themselves in the taskbar: there is no application window to make.
#include "win/FontFaces.h"
#include "win/qt/IconGroup.h"
#include "win/qt/QtFonts.h"
#include "win/qt/QtMessageBox.h"
#include "win/qt/QtWindow.h"
#include "win/qt/StartupMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>

namespace flowkit {

namespace {

class QtApplication final : public NativeApplication
{
public:
    QtApplication(int& argc, char** argv, NativeApplicationEvents& events) : events_(events)
    {
        holdStartupMessages(argc, argv);
        app_ = std::make_unique<QApplication>(argc, argv);
        releaseStartupMessages();
        // Accessibility started before any window is built, so that its look for the session
        // bus (a fork of the D-Bus library's helper where none is named) copies the least.
        (void)QAccessible::isActive();
        // One style on every desktop; the colours are the desktop's (see SystemColors.h).
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Only the main form's close ends the program.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    bool createWindow() override { return true; }
    void destroyWindow() override {}
    void setCaption(const std::string&) override {}

    bool setIcon(const std::string& name) override
    {
        const QIcon icon = loadIcon(name);
        if (icon.isNull())
            return false;
        QApplication::setWindowIcon(icon);
        return true;
    }

    bool runLoop() override
    {
        QApplication::exec();
        return false;
    }
    void stopLoop() override { QApplication::exit(0); }
    bool processMessages() override
    {
        QApplication::processEvents(QEventLoop::AllEvents);
        return false;
    }
    // The quit message: taken from the queue like any other.
    void postQuit(int generation) override
    {
        QMetaObject::invokeMethod(
            app_.get(), [this, generation] { events_.quitTaken(generation); },
            Qt::QueuedConnection);
    }

    Extent screenSize() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? Extent{screen->geometry().width(), screen->geometry().height()} : Extent{};
    }

    void setHintFont(const TFontRec& font) override
    {
        QToolTip::setFont(toQFont(font, faceDrawsText(font.name, {})));
    }

    void showMessageBox(const std::string& text, const std::string& caption,
                        NativeWindow* owner) override
    {
        const QtWindow* window = qtWindowOf(owner);
        showQtMessageBox(text, caption, window ? window->widget() : nullptr);
    }

private:
    NativeApplicationEvents& events_;
    std::unique_ptr<QApplication> app_;
};

} // namespace

std::unique_ptr<NativeApplication> startWindowSystem(int& argc, char** argv,
                                                     NativeApplicationEvents& events)
{
    return std::make_unique<QtApplication>(argc, argv, events);
}

void setProgramIdentity(const std::string& name, const std::string& desktopEntry)
{
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntry));
}

} // namespace flowkit
