#include "tests/support/qt/Widget.h"

#include "core/Cp1251.h"
#include "win/qt/TControlImpl.h"

#include <QString>

namespace flowkit {

QWidget* widgetOf(const TControl& control)
{
    return implOf(control).widget;
}

std::string toCp1251(const QString& text)
{
    return utf16ToCp1251(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

} // namespace flowkit
