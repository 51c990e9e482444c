// The base of every visual component: the settings they all have and the window they own.
// The settings are stored first and applied by initialize(), which also creates the
// window when the component has not created it before.
#pragma once

#include "components/StoredStyles.h"
#include "core/TColor.h"
#include "core/TFontRec.h"
#include "core/TK_Event.h"
#include "win/TControl.h"

#include <memory>
#include <string>

namespace flowkit {

class TKWin : public TObject
{
public:
    ~TKWin() override;

    // Settings; changing one after initialize() takes no effect until the next one.
    int left = 0; // relative to the parent's client area; a main form: on the screen
    int top = 0;
    int width = 0; // outer size
    int height = 0;
    TColor color = clBtnFace;
    TFontRec font{"MS Sans Serif", 8, 0, 0, 1};
    bool parentFont = false; // on: the parent's font in place of `font`
    int look3D = lookKeep;   // lookSunken, lookFlat or lookKeep
    bool visible = true;
    bool enabled = true;
    int cursor = cursorNone;
    int tabOrder = 0; // 0: creation order
    std::string hint; // tooltip text; empty: none
    // What assistive technology calls the window, usually its label's caption; empty: none.
    std::string accessibleName;

    // Creates the window if there is none yet and applies the settings to it.
    void initialize();
    // The tooltip step: a non-empty hint is registered with the tooltip manager.
    virtual void finish();

    // Changes the position and size, at once when the window exists.
    void setBounds(int newLeft, int newTop, int newWidth, int newHeight);

    TKWin* parent() const { return parent_; }
    // The component's window; null until it is created.
    TControl* window() const { return window_.get(); }
    // The font in use: the parent's with parentFont on.
    const TFontRec& effectiveFont() const;

protected:
    explicit TKWin(TKWin* parent);
    // Makes the window; called once, by ensureWindow().
    virtual std::unique_ptr<TControl> createWindow(TControl* parentWindow) = 0;
    void ensureWindow();
    // Applies the settings above to the window; a component applies its own after these.
    virtual void applySettings();

private:
    TKWin* parent_;
    std::unique_ptr<TControl> window_;
};

} // namespace flowkit
