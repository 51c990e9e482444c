#include "win/TApplication.h"

#include "core/LineBreaks.h"
#include "core/MessageBox.h"
#include "core/TFontRec.h"
#include "win/TForm.h"
#include "win/qt/IconGroup.h"
#include "win/qt/StartupMessages.h"
#include "win/qt/TControlImpl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>

#include <utility>

namespace flowkit {

namespace {

TApplication* theApplication = nullptr;

// A modal box: the text, the caption, an OK button and no icon. It is owned by the main
// form while there is one, so that the desktop keeps it above that window and shows one
// taskbar button for both; before any form exists (the information switch) it has no
// owner. Its lines are separated by plain line breaks, which is what screen readers read.
void showQtMessageBox(const std::string& text, const std::string& caption)
{
    const TForm* owner = TForm::mainForm();
    QMessageBox box(QMessageBox::NoIcon, toQt(caption), toQt(toLf(text)), QMessageBox::Ok,
                    owner ? implOf(*owner).widget : nullptr);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon()); // a plain button, whatever the desktop's theme adds
    box.exec();
}

} // namespace

struct TApplication::Impl final : MainFormObserver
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
    holdStartupMessages(argc, argv);
    d_->app = std::make_unique<QApplication>(argc, argv);
    releaseStartupMessages();

    // One style on every desktop; the colours are the desktop's (see SystemColors.h).
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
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

void TApplication::setIdentity(const std::string& name, const std::string& desktopEntry)
{
    QCoreApplication::setApplicationName(QString::fromStdString(name));
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntry));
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
    QToolTip::setFont(toQFont(font, {}));
}

} // namespace flowkit
