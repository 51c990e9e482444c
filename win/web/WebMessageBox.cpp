// The wait is emscripten's Asyncify: the program's stack is put aside while the box is up,
// and the page goes on with its own events (dom.js holds back those of the program's
// windows until the program is back).
#include "win/web/WebMessageBox.h"

#include "core/Cp1251.h"
#include "core/LineBreaks.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_ASYNC_JS(void, vcShowMessageBox, (const char16_t* text, int textLength,
                                     const char16_t* caption, int captionLength), {
    await Module.vibroconvPage.messageBox(
        Module.vibroconvPage.units(text, textLength),
        Module.vibroconvPage.units(caption, captionLength));
});
// clang-format on

namespace flowkit {

void showWebMessageBox(const std::string& text, const std::string& caption)
{
    const std::u16string shown = cp1251ToUtf16(toLf(text));
    const std::u16string title = cp1251ToUtf16(caption);
    vcShowMessageBox(shown.data(), int(shown.size()), title.data(), int(title.size()));
}

} // namespace flowkit
