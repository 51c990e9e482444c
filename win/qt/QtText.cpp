#include "win/qt/QtText.h"

#include "core/Cp1251.h"
#include "win/TextPositions.h"

#include <QString>

#include <string_view>

namespace flowkit {

QString toQt(const std::string& cp1251)
{
    const std::u16string text = cp1251ToUtf16(cp1251);
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

std::string fromQt(const QString& text)
{
    return utf16ToCp1251(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

namespace {

std::u16string_view unitsOf(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

} // namespace

int fromQtPosition(const QString& text, int position, int breakWidth)
{
    return fromUnitPosition(unitsOf(text), position, breakWidth);
}

int toQtPosition(const QString& text, int position, int breakWidth)
{
    return toUnitPosition(unitsOf(text), position, breakWidth);
}

} // namespace flowkit
