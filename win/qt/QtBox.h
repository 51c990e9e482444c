// What both edit boxes on Qt share: their line breaks ("\n", as Qt holds them), read-only,
// and the selection's colours without the focus. QtLineBox and QtMemoBox are the two kinds.
#pragma once

#include "win/qt/QtWindow.h"

#include <memory>

namespace flowkit {

class QtBox : public QtWindow, public NativeBox
{
public:
    using QtWindow::QtWindow;

    std::u16string_view lineBreak() const override { return u"\n"; }
    void setReadOnly(bool on) override;
    bool readOnly() const override;
    void setHideSelection(bool on) override;
};

// The two kinds (createBox chooses).
std::unique_ptr<NativeBox> createLineBox(QtWindow& parent, NativeEvents& events);
std::unique_ptr<NativeBox> createMemoBox(QtWindow& parent, NativeEvents& events);

} // namespace flowkit
