#include "components/TKMemo.h"

#include "win/TMemo.h"

namespace flowkit {

TKMemo::TKMemo(TKWin* parent) : TKWin(parent)
{
    look3D = lookSunken;
    color = clWindow;
}

TKMemo::~TKMemo() = default;

std::unique_ptr<TControl> TKMemo::createWindow(TControl* parentWindow)
{
    auto box = std::make_unique<TMemo>(parentWindow);
    box->setHideSelection(false);
    return box;
}

TMemo& TKMemo::memo() const
{
    return static_cast<TMemo&>(*window());
}

void TKMemo::applySettings()
{
    TKWin::applySettings();
    TMemo& box = memo();
    const ScrollBars bars = scrollBarsOf(scrollBars);
    box.setScrollBars(bars);
    // Without a horizontal scroll bar long lines wrap at the right edge.
    box.setWordWrap(bars != ScrollBars::horizontal && bars != ScrollBars::both);
    box.setReadOnly(readOnly);
    box.setText(text);
}

void TKMemo::appendLine(TData& d, std::uint16_t)
{
    const std::string s = readInputText(d, lineText);
    if (window()) {
        const std::string old = memo().text();
        // A new line only after a last line that has text; an empty last line takes s.
        const bool lastLineEmpty = old.empty() || old.back() == '\n';
        memo().setText(lastLineEmpty ? old + s : old + "\r\n" + s);
    }
    deferOutput(d, changed);
}

void TKMemo::clear(TData& d, std::uint16_t)
{
    if (window())
        memo().setText({});
    deferOutput(d, changed);
}

} // namespace flowkit
