// Starts the window system once for every test of this executable: the application object
// of the Win32 window layer (the common controls, the real message box).
#include "tests/support/WindowTesting.h"
#include "tests/support/win32/Window.h"
#include "win/TApplication.h"
#include "win/TForm.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class WindowSystem : public ::testing::Environment
{
public:
    void SetUp() override { app_ = std::make_unique<flowkit::TApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "vibroconv_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<flowkit::TApplication> app_;
};

[[maybe_unused]] const auto* environment = ::testing::AddGlobalTestEnvironment(new WindowSystem);

} // namespace

namespace flowkit {

// Showing a form brings it to the front and activates it; what is checked here is that
// the system agreed.
bool activate(TForm& form)
{
    form.show();
    HWND window = windowOf(form);
    return window != nullptr && GetActiveWindow() == window;
}

// A picture of a window holds no caret: the system draws it over the window.
void stillCarets() {}

} // namespace flowkit
