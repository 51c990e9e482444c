/*
 * Finds the Qt widget behind a control through its native window, and converts Qt's UTF-16 text to
 * Windows-1251.
 */
#include "tests/support/qt/Widget.h"

#include "core/Cp1251.h"
#include "win/TControlImpl.h"
#include "win/qt/QtWindow.h"

#include <QString>

namespace flowkit {

QWidget* widgetOf(const TControl& control)
{
    const QtWindow* window = qtWindowOf(nativeOf(control));
    return window ? window->widget() : nullptr;
}

std::string toCp1251(const QString& text)
{
    // Passing the size keeps any embedded null characters.
    return utf16ToCp1251(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

} // namespace flowkit
