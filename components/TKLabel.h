// The label component: a static text. Its control exists from construction, so that
// auto-size and text alignment take effect as soon as they are set; the caption is set
// last during initialisation, and with auto-size on the label then takes the size of it.
#pragma once

#include "components/TKWin.h"

#include <string>

namespace flowkit {

class TStaticText;

class TKLabel : public TKWin
{
public:
    explicit TKLabel(TKWin* parent);
    ~TKLabel() override;

    // Settings, besides the common ones.
    std::string caption;

    // Take effect at once.
    void setAutoSize(bool on);
    void setTextAlignment(int alignment);

    TStaticText& label() const;

protected:
    std::unique_ptr<TControl> createWindow(TControl* parentWindow) override;
    void applySettings() override;
};

} // namespace flowkit
