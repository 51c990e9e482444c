/*
 * Converts between Windows-1251 bytes, UTF-16 units and QString; the unit conversions copy by
 * explicit length, so a null character inside a text survives.
 */
#include "win/qt/QtText.h"

#include "core/Cp1251.h"

#include <QString>

namespace flowkit {

QString toQt(const std::string& cp1251)
{
    return unitsToQt(cp1251ToUtf16(cp1251));
}

QString unitsToQt(std::u16string_view units)
{
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
}

std::u16string unitsOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

} // namespace flowkit
