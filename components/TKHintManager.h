// The tooltip manager: gives visual components the tooltips of their hint texts, in its
// own font. Its tooltips come into being only when a component registers a hint.
#pragma once

#include "core/TFontRec.h"
#include "core/TK_Event.h"

#include <string>

namespace flowkit {

class TControl;

class TKHintManager : public TObject
{
public:
    explicit TKHintManager(const TFontRec& font);
    ~TKHintManager() override;

    // The one manager, or null when none has been created.
    static TKHintManager* instance();

    void registerHint(TControl& control, const std::string& text);

private:
    TFontRec font_;
    bool fontApplied_ = false;
};

} // namespace flowkit
