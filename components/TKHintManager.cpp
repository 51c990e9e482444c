/*
 * Tracks the manager constructed last and passes hint texts on to controls; the first non-empty
 * text also triggers the one attempt to set the hint font.
 */
#include "components/TKHintManager.h"

#include "win/TApplication.h"
#include "win/TControl.h"

namespace flowkit {

namespace {
TKHintManager* theManager = nullptr;
}

TKHintManager::TKHintManager(const TFontRec& font) : font_(font)
{
    theManager = this;
}

TKHintManager::~TKHintManager()
{
    // An older manager destroyed after a newer one was built must leave the newer one registered.
    if (theManager == this)
        theManager = nullptr;
}

TKHintManager* TKHintManager::instance()
{
    return theManager;
}

void TKHintManager::registerHint(TControl& control, const std::string& text)
{
    if (text.empty())
        return;
    if (!fontApplied_) {
        if (TApplication* app = TApplication::instance())
            app->setHintFont(font_);
        fontApplied_ = true;
    }
    control.setHint(text);
}

} // namespace flowkit
