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
#include <QtGlobal>

namespace flowkit {

namespace {

// The reading of fontconfig's configuration while the application is being built.
FontConfigurationReader* startingReader = nullptr;

class QtApplication final : public NativeApplication
{
public:
    QtApplication(int& argc, char** argv, NativeApplicationEvents& events) : events_(events)
    {
        {
            // fontconfig's configuration, which the first font needs, is read beside Qt's
            // start. Both read the environment, and Qt changes it where the desktop gave a
            // launch feedback: it takes DESKTOP_STARTUP_ID out as it connects to the display.
            // There the reading is left to the first font, as it would be anyway.
            // Where no display can be opened the process ends inside Qt's start; it lets the
            // reading finish first, as fontconfig may be writing its caches.
            FontConfigurationReader fontConfiguration;
            if (!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
                fontConfiguration.start();
            startingReader = &fontConfiguration;
            holdStartupMessages(argc, argv, [] {
                if (startingReader != nullptr)
                    startingReader->finish();
            });
            app_ = std::make_unique<QApplication>(argc, argv);
            releaseStartupMessages();
            startingReader = nullptr;
        }
        // Qt's accessibility starts at the first accessible change, connecting to the session
        // bus and waiting for it; started here, before any window is built. Where no session
        // bus is named, the D-Bus library forks a helper to look for one, and a fork costs by
        // what the program holds then: its page tables copied, and each page it writes again
        // afterwards faulted to be copied. Before the windows are built that is the least.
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
