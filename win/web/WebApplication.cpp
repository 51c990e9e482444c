// The program's window system on the page: the browser's own event loop, which runs before
// the program starts and after its start returns; the page's icon; its modal box. The
// page shows the forms themselves: there is no application window to make.
#include "win/Native.h"
#include "win/web/Dom.h"
#include "win/web/WebMessageBox.h"
#include "win/web/WebWindow.h"

#include <emscripten/emscripten.h>

#include <vector>

namespace flowkit {

namespace {

class WebApplication final : public NativeApplication
{
public:
    explicit WebApplication(NativeApplicationEvents& events) : events_(events) {}

    bool createWindow() override { return true; }
    void destroyWindow() override {}
    // The main form's caption is the page's title already.
    void setCaption(const std::string&) override {}
    bool setIcon(const std::string& name) override { return vcSetIcon(0, name.c_str()) != 0; }

    // The browser runs the loop: a program's start returns to it, and nothing can wait
    // for it inside. Answered as the system's own quit.
    bool runLoop() override { return true; }
    void stopLoop() override {}
    bool processMessages() override { return false; }
    void postQuit(int generation) override
    {
        pending_.push_back(generation);
        emscripten_async_call(&WebApplication::takeQuit, this, 0);
    }

    Extent screenSize() const override { return {vcScreenWidth(), vcScreenHeight()}; }

    void setHintFont(const TFontRec& font) override
    {
        const std::u16string face = toPage(font.name);
        vcSetHintFont(face.data(), int(face.size()), font.size);
    }

    // The focus goes back to the owner's control that had it, as when a window is
    // activated again.
    void showMessageBox(const std::string& text, const std::string& caption,
                        NativeWindow* owner) override
    {
        showWebMessageBox(text, caption);
        if (owner && owner->exists())
            webWindowOf(*owner).events().activated();
    }

private:
    static void takeQuit(void* self)
    {
        auto* app = static_cast<WebApplication*>(self);
        const int generation = app->pending_.front();
        app->pending_.erase(app->pending_.begin());
        app->events_.quitTaken(generation);
    }

    NativeApplicationEvents& events_;
    std::vector<int> pending_;
};

} // namespace

std::unique_ptr<NativeApplication> startWindowSystem(int&, char**, NativeApplicationEvents& events)
{
    return std::make_unique<WebApplication>(events);
}

void setProgramIdentity(const std::string&, const std::string&) {}

// The page cannot tell which faces are installed: every text is drawn in the page's own
// sans serif at the record's size.
std::bitset<256> glyphsOfFace(const std::string&)
{
    return {};
}

} // namespace flowkit
