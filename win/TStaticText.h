// A static text (label). Created flat; not a tab stop. Its caption is shown as plain text.
#pragma once

#include "win/TControl.h"

#include <memory>
#include <string>

namespace flowkit {

class NativeLabel;

class TStaticText : public TControl
{
public:
    explicit TStaticText(TControl* parent);

    void setCaption(const std::string& caption);
    std::string caption() const;
    // On: the text takes the size of its caption whenever the caption or the font changes.
    void setAutoSize(bool on);
    bool autoSize() const;
    void setAlignment(Alignment alignment);

private:
    // The native label while it is there.
    NativeLabel* nativeLabel() const;

    struct LabelEvents;
    LabelEvents& events_;           // owned by TControl
    NativeLabel* window_ = nullptr; // likewise
};

} // namespace flowkit
