// The memo component: a multi-line text box that collects lines. `appendLine` adds the
// text of `lineText` (or of the incoming value) as a new last line, `clear` empties the box;
// both report through `changed`.
#pragma once

#include "components/TKWin.h"
#include "win/TMemo.h"

#include <string>

namespace flowkit {

class TKMemo : public TKWin
{
public:
    explicit TKMemo(TKWin* parent);
    ~TKMemo() override;

    // Settings, besides the common ones.
    std::string text;            // the initial text; lines separated by "\r\n"
    int scrollBars = scrollNone; // none: long lines wrap and the box never scrolls
    bool readOnly = false;

    // Inputs.
    void appendLine(TData& d, std::uint16_t index);
    void clear(TData& d, std::uint16_t index);
    // Data input of `appendLine`.
    TK_Event lineText;
    // Output: after every change the inputs make, with no value.
    TK_Event changed;

    TMemo& memo() const;

protected:
    std::unique_ptr<TControl> createWindow(TControl* parentWindow) override;
    void applySettings() override;
};

} // namespace flowkit
