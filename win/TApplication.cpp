#include "TApplication.h"

#include "MessageBox.h"
#include "TControlImpl.h"
#include "TFontRec.h"
#include "TForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace flowkit {

namespace {

TApplication* theApplication = nullptr;

// The icon group read last, kept while the application lives: the main form and the
// application ask for the same group one after the other.
struct LoadedIcon
{
    std::string name;
    QIcon icon;
};
std::unique_ptr<LoadedIcon> lastIcon;

// Messages the window system gives while it looks for a display. They are held back: when
// no display can be opened, one line of our own replaces them and the process ends; when
// one can, they are passed on.
struct StartupMessages
{
    static inline std::vector<std::pair<QtMsgType, QString>> held;
    static inline std::string program;

    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtFatalMsg) {
            held.emplace_back(type, text);
            return;
        }
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (platform && *platform)
            std::fprintf(
                stderr, "%s: cannot open a window: the window system \"%s\" could not be started\n",
                program.c_str(), platform);
        else if ((!display || !*display) && (!wayland || !*wayland))
            std::fprintf(stderr,
                         "%s: cannot open a window: there is no display (DISPLAY and "
                         "WAYLAND_DISPLAY are not set)\n",
                         program.c_str());
        else
            std::fprintf(stderr, "%s: cannot open a window: the display \"%s\" cannot be reached\n",
                         program.c_str(), display && *display ? display : wayland);
        std::_Exit(1);
    }
};

std::string programName(int argc, char** argv)
{
    std::string name = argc > 0 && argv[0] ? argv[0] : "vibroconv";
    const auto slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Fixed colours so that the tool looks the same on every desktop.
QPalette fixedPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(0xE3, 0xE3, 0xE3));
    p.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Dark, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Shadow, QColor(0x69, 0x69, 0x69));
    p.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x6D, 0x6D, 0x6D));
    return p;
}

// A modal box without owner: the text, the caption, an OK button and no icon.
void showQtMessageBox(const std::string& text, const std::string& caption)
{
    QMessageBox box(QMessageBox::NoIcon, toQt(caption), toQt(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon()); // a plain button, whatever the desktop's theme adds
    box.exec();
}

} // namespace

QIcon loadIcon(const std::string& name)
{
    QIcon icon;
    if (name.empty())
        return icon;
    if (lastIcon && lastIcon->name == name)
        return lastIcon->icon;
    const QDir group(QStringLiteral(":/icons/") + toQt(name));
    for (const QString& file : group.entryList(QDir::Files, QDir::Name)) {
        // Read as PNG without asking the image plugins: probing them would load the gif,
        // ico and jpeg readers (and their libraries) for nothing.
        QImageReader reader(group.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (theApplication)
        lastIcon = std::make_unique<LoadedIcon>(LoadedIcon{name, icon});
    return icon;
}

struct TApplication::Impl
{
    std::unique_ptr<QApplication> app;
    MessageBoxHook previousHook;
    TForm* mainForm = nullptr;
    std::string title;
    bool hasIcon = false;
    bool windowExists = false;
    bool visible = false;
    bool running = false;
    bool terminated = false;
    int windowGeneration = 0; // a quit message belongs to the window it was posted for
};

TApplication::TApplication(int& argc, char** argv) : d_(std::make_unique<Impl>())
{
    StartupMessages::program = programName(argc, argv);
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessages::handle);
    d_->app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const auto& [type, text] : std::exchange(StartupMessages::held, {}))
        qt_message_output(type, QMessageLogContext(), text);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(fixedPalette());
    // Only the main form's close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    d_->previousHook = setMessageBoxHook(showQtMessageBox);
    theApplication = this;
}

TApplication::~TApplication()
{
    lastIcon.reset(); // its pixmaps go before the window system
    setMessageBoxHook(std::move(d_->previousHook));
    theApplication = nullptr;
}

TApplication* TApplication::instance()
{
    return theApplication;
}

void TApplication::createWindow()
{
    if (d_->windowExists)
        return;
    d_->windowExists = true;
    d_->terminated = false;
    ++d_->windowGeneration;
}

bool TApplication::hasWindow() const
{
    return d_->windowExists;
}

void TApplication::setTitle(const std::string& caption)
{
    // Kept only: the desktop's task bar shows the main form's own caption, which is the
    // same. (Qt's application display name would be appended to every other window's
    // title, message boxes included.)
    d_->title = caption;
}

std::string TApplication::title() const
{
    return d_->title;
}

void TApplication::setIcon(const std::string& name)
{
    const QIcon icon = loadIcon(name);
    if (icon.isNull())
        return;
    QApplication::setWindowIcon(icon);
    d_->hasIcon = true;
}

bool TApplication::hasIcon() const
{
    return d_->hasIcon;
}

void TApplication::setVisible(bool on)
{
    d_->visible = on;
}

bool TApplication::visible() const
{
    return d_->visible;
}

TForm* TApplication::mainForm() const
{
    return d_->mainForm;
}

void TApplication::formCreated(TForm* form)
{
    if (!d_->mainForm)
        d_->mainForm = form;
}

void TApplication::formDestroyed(TForm* form)
{
    if (d_->mainForm != form)
        return;
    d_->mainForm = nullptr;
    // Without a message loop running, the application window goes with the main form; a
    // later main form gets a new one.
    if (!d_->running)
        d_->windowExists = false;
}

void TApplication::run()
{
    d_->running = true;
    createWindow();
    while (!d_->terminated)
        QApplication::exec();
    d_->terminated = true;
    d_->running = false;
    d_->windowExists = false;
}

void TApplication::terminate()
{
    // The quit message: taken from the queue like any other.
    QMetaObject::invokeMethod(
        d_->app.get(),
        [this, generation = d_->windowGeneration] {
            if (generation != d_->windowGeneration || !d_->windowExists)
                return;
            d_->terminated = true;
            QApplication::exit(0);
        },
        Qt::QueuedConnection);
}

bool TApplication::running() const
{
    return d_->running;
}

bool TApplication::terminated() const
{
    return d_->terminated;
}

void TApplication::processMessages()
{
    QApplication::processEvents(QEventLoop::AllEvents);
}

int TApplication::screenWidth() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int TApplication::screenHeight() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void TApplication::setHintFont(const TFontRec& font)
{
    QToolTip::setFont(toQFont(font));
}

} // namespace flowkit
