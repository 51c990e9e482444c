/*
 * Turns the layer's colours into Qt palette entries and puts them on single widgets. A system
 * colour is mapped to a palette role and looked up in the application's palette separately for
 * each colour group; another colour is the same in every group. The widget keeps the colours found
 * at that moment, so applyPalette has to run again to pick up a new desktop palette.
 */
#include "win/qt/DesktopPalette.h"

#include "win/SystemColors.h"
#include "win/qt/Edges.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace flowkit {

namespace {

QPalette::ColorRole toQtRole(PaletteRole role)
{
    switch (role) {
    case PaletteRole::base:
        return QPalette::Base;
    case PaletteRole::text:
        return QPalette::Text;
    case PaletteRole::windowText:
        return QPalette::WindowText;
    case PaletteRole::midlight:
        return QPalette::Midlight;
    case PaletteRole::window:
        break;
    }
    return QPalette::Window;
}

// A system colour from the desktop's palette, in the colour group asked for.
QColor toQColor(TColor color, QPalette::ColorGroup group)
{
    if (isSystemColor(color))
        return QApplication::palette().color(group, toQtRole(paletteRole(color)));
    return QColor::fromRgb(QRgb(0xFF000000u | colorToRgb(color)));
}

} // namespace

void applyPalette(QWidget* widget, TColor background, TColor text, bool thinBorderInWindowText)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor back = toQColor(background, group);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
    }
    // Disabled is left out, so disabled text keeps the colours the widget's palette already had.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor shown = toQColor(text, group);
        palette.setColor(group, QPalette::Text, shown);
        palette.setColor(group, QPalette::WindowText,
                         thinBorderInWindowText ? thinBorderColor() : shown);
    }
    widget->setPalette(palette);
    // Without this Qt does not fill a plain child widget with its Window colour before it paints.
    widget->setAutoFillBackground(true);
}

long long desktopPaletteKey()
{
    return QApplication::palette().cacheKey();
}

void applyInactiveSelection(QWidget* box, bool hide)
{
    QPalette p = box->palette();
    // With hide on, the widget's own inactive colours cannot be the source, since an earlier call
    // with hide off may have replaced them with the active ones.
    const QPalette app;
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role,
                   hide ? app.color(QPalette::Inactive, role) : p.color(QPalette::Active, role));
    box->setPalette(p);
}

} // namespace flowkit
