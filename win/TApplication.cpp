// The application's behaviour, whatever the window system: the one object, the real
// message box, the application window's life, the message loop and its quit messages.
#include "win/TApplication.h"

#include "core/MessageBox.h"
#include "core/TFontRec.h"
#include "win/Native.h"
#include "win/TControlImpl.h"
#include "win/TForm.h"

#include <utility>

namespace flowkit {

namespace {

TApplication* theApplication = nullptr;

} // namespace

struct TApplication::Impl final : MainFormObserver, NativeApplicationEvents
{
    void mainFormClosed() override { quit(); }
    void mainFormDestroyed() override
    {
        // Without a message loop running, the application window goes with the main form;
        // a later main form gets a new one.
        if (!running)
            destroyWindow();
    }
    void mainFormCaption(const std::string& caption) override
    {
        if (windowExists)
            native->setCaption(caption);
    }

    // A quit message belongs to the application window it was posted for: one posted for
    // a window that has gone since ends no loop.
    void quitTaken(int generation) override
    {
        if (generation == windowGeneration && windowExists)
            endLoop();
    }
    // From the system: the main form decides.
    void closeRequested() override
    {
        if (TForm* main = TForm::mainForm())
            main->close();
    }

    void quit() { native->postQuit(windowGeneration); }
    void endLoop()
    {
        terminated = true;
        native->stopLoop();
    }
    void destroyWindow()
    {
        windowExists = false;
        native->destroyWindow();
    }

    std::unique_ptr<NativeApplication> native;
    MessageBoxHook previousHook;
    bool hasIcon = false;
    bool windowExists = false;
    bool running = false;
    bool terminated = false;
    int windowGeneration = 0;
};

void TApplication::setIdentity(const std::string& name, const std::string& desktopEntry)
{
    setProgramIdentity(name, desktopEntry);
}

TApplication::TApplication(int& argc, char** argv) : impl_(std::make_unique<Impl>())
{
    impl_->native = startWindowSystem(argc, argv, *impl_);
    // A modal box owned by the main form while there is one, so that the desktop keeps it
    // above that window and that window takes no input until it is closed; before any form
    // exists (the information switch) it has no owner.
    impl_->previousHook =
        setMessageBoxHook([this](const std::string& text, const std::string& caption) {
            const TForm* owner = TForm::mainForm();
            impl_->native->showMessageBox(text, caption, owner ? nativeOf(*owner) : nullptr);
        });
    TForm::setMainFormObserver(impl_.get());
    theApplication = this;
}

TApplication::~TApplication()
{
    TForm::setMainFormObserver(nullptr);
    setMessageBoxHook(std::move(impl_->previousHook));
    impl_->destroyWindow();
    theApplication = nullptr;
}

TApplication* TApplication::instance()
{
    return theApplication;
}

void TApplication::createWindow()
{
    if (impl_->windowExists || !impl_->native->createWindow())
        return;
    impl_->windowExists = true;
    impl_->terminated = false;
    ++impl_->windowGeneration;
}

void TApplication::setIcon(const std::string& name)
{
    if (impl_->native->setIcon(name))
        impl_->hasIcon = true;
}

bool TApplication::hasIcon() const
{
    return impl_->hasIcon;
}

TForm* TApplication::mainForm() const
{
    return TForm::mainForm();
}

void TApplication::run()
{
    impl_->running = true;
    createWindow();
    while (!impl_->terminated)
        if (impl_->native->runLoop())
            impl_->terminated = true;
    impl_->running = false;
    impl_->destroyWindow();
}

void TApplication::terminate()
{
    impl_->quit();
}

bool TApplication::running() const
{
    return impl_->running;
}

bool TApplication::terminated() const
{
    return impl_->terminated;
}

void TApplication::processMessages()
{
    if (impl_->native->processMessages())
        impl_->endLoop();
}

int TApplication::screenWidth() const
{
    return impl_->native->screenSize().width;
}

int TApplication::screenHeight() const
{
    return impl_->native->screenSize().height;
}

void TApplication::setHintFont(const TFontRec& font)
{
    impl_->native->setHintFont(font);
}

} // namespace flowkit
