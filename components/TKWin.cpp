/*
 * Carries stored settings over to a window that is created on demand. initialize() makes the
 * window if needed and applies the settings through a virtual call, so derived components can add
 * their own; finish() is a separate step for the tooltip.
 */
#include "components/TKWin.h"

#include "components/TKHintManager.h"

namespace flowkit {

TKWin::TKWin(TKWin* parent) : parent_(parent) {}

TKWin::~TKWin() = default;

void TKWin::ensureWindow()
{
    // A parent whose window does not exist yet passes null, just as having no parent does, so
    // parents need their window first.
    if (!window_)
        window_ = createWindow(parent_ ? parent_->window() : nullptr);
}

void TKWin::initialize()
{
    ensureWindow();
    applySettings();
}

void TKWin::applySettings()
{
    // Dereferenced unchecked: ensureWindow() must have run.
    TControl& w = *window_;
    w.setFont(effectiveFont());
    w.setColor(color);
    w.setLook(lookOf(look3D));
    w.setBounds(left, top, width, height);
    w.setEnabled(enabled);
    w.setCursor(cursorOf(cursor));
    w.setTabOrder(tabOrder);
    w.setAccessibleName(accessibleName);
    // A top-level window stays hidden here: its start action shows it.
    if (parent_)
        w.setVisible(visible);
}

void TKWin::finish()
{
    if (window_ && !hint.empty())
        if (TKHintManager* hints = TKHintManager::instance())
            hints->registerHint(*window_, hint);
}

void TKWin::setBounds(int newLeft, int newTop, int newWidth, int newHeight)
{
    // The fields are updated even without a window, so a later initialize() applies the new
    // bounds.
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    if (window_)
        window_->setBounds(left, top, width, height);
}

const TFontRec& TKWin::effectiveFont() const
{
    // Climbs until a component has parentFont off or no parent; the reference returned is to that
    // component's own font field.
    return parentFont && parent_ ? parent_->effectiveFont() : font;
}

} // namespace flowkit
