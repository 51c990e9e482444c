#include "TApplication.h"

#include "MessageBox.h"
#include "TControlImpl.h"
#include "TFontRec.h"
#include "TForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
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

// The name in the first message that says a platform plugin could not be found, as in
// 'Could not find the Qt platform plugin "wayland" in ""'; empty when there is none.
QString missingPlugin(const std::vector<std::pair<QtMsgType, QString>>& messages)
{
    const QString marker = QStringLiteral("Could not find the Qt platform plugin \"");
    for (const auto& message : messages) {
        const qsizetype at = message.second.indexOf(marker);
        if (at < 0)
            continue;
        const qsizetype start = at + marker.size();
        const qsizetype end = message.second.indexOf(QLatin1Char('"'), start);
        if (end > start)
            return message.second.mid(start, end - start);
    }
    return {};
}

// The plugins the fatal message lists after "Available platform plugins are: ", comma
// separated; empty when it lists none.
QString availablePlugins(const QString& fatal)
{
    const QString marker = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = fatal.indexOf(marker);
    if (at < 0)
        return {};
    QString list = fatal.mid(at + marker.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    return list;
}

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
        const bool noDisplay = (!display || !*display) && (!wayland || !*wayland);
        const QString missing = missingPlugin(held);
        if (!missing.isEmpty()) {
            // Debian ships the Wayland plugins apart from the others.
            const QString package = missing.startsWith(QLatin1String("wayland"))
                                        ? QStringLiteral("; on Debian it comes with the "
                                                         "package qt6-wayland")
                                        : QString();
            const QString available = availablePlugins(text);
            std::fprintf(stderr,
                         "%s: cannot open a window: the Qt platform plugin \"%s\" is not "
                         "installed%s%s%s\n",
                         program.c_str(), missing.toLocal8Bit().constData(),
                         package.toLocal8Bit().constData(),
                         available.isEmpty() ? "" : "; installed are: ",
                         available.toLocal8Bit().constData());
        } else if (platform && *platform) {
            std::fprintf(stderr,
                         "%s: cannot open a window: the window system \"%s\" could not be "
                         "started%s\n",
                         program.c_str(), platform,
                         noDisplay ? " (there is no display: DISPLAY and WAYLAND_DISPLAY are "
                                     "not set)"
                                   : "");
        } else if (noDisplay) {
            std::fprintf(stderr,
                         "%s: cannot open a window: there is no display (DISPLAY and "
                         "WAYLAND_DISPLAY are not set)\n",
                         program.c_str());
        } else {
            std::fprintf(stderr, "%s: cannot open a window: the display \"%s\" cannot be reached\n",
                         program.c_str(), display && *display ? display : wayland);
        }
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

// A modal box: the text, the caption, an OK button and no icon. It is owned by the main
// form while there is one, so that the desktop keeps it above that window and shows one
// taskbar button for both; before any form exists (the information switch) it has no
// owner.
void showQtMessageBox(const std::string& text, const std::string& caption)
{
    const TForm* owner = TForm::mainForm();
    QMessageBox box(QMessageBox::NoIcon, toQt(caption), toQt(text), QMessageBox::Ok,
                    owner ? implOf(*owner).widget : nullptr);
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
    const QDir group(QStringLiteral(":/icons/") + toQt(name));
    for (const QString& file : group.entryList(QDir::Files, QDir::Name)) {
        // Read in the format its name gives, without guessing from the content: guessing
        // loads every image format plugin there is (gif, ico, jpeg, ...) at start-up.
        QImageReader reader(group.filePath(file), QFileInfo(file).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        QImage image;
        while (reader.read(&image))
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

struct TApplication::Impl : MainFormObserver
{
    explicit Impl(TApplication* owner) : owner(owner) {}

    void mainFormClosed() override { owner->terminate(); }
    void mainFormDestroyed() override
    {
        // Without a message loop running, the application window goes with the main form;
        // a later main form gets a new one.
        if (!running)
            windowExists = false;
    }

    TApplication* owner;
    std::unique_ptr<QApplication> app;
    MessageBoxHook previousHook;
    bool hasIcon = false;
    bool windowExists = false;
    bool running = false;
    bool terminated = false;
    int windowGeneration = 0; // a quit message belongs to the window it was posted for
};

TApplication::TApplication(int& argc, char** argv) : d_(std::make_unique<Impl>(this))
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
    TForm::setMainFormObserver(d_.get());
    theApplication = this;
}

TApplication::~TApplication()
{
    TForm::setMainFormObserver(nullptr);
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

TForm* TApplication::mainForm() const
{
    return TForm::mainForm();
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
