#include "QtText.h"

#include "Cp1251.h"

#include <QString>

#include <algorithm>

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

int fromQtPosition(const QString& text, int position, int breakWidth)
{
    position = std::clamp(position, 0, int(text.size()));
    int out = 0;
    for (int i = 0; i < position; ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // both units become one "?"
            ++out;
        } else {
            out += text[i] == QLatin1Char('\n') ? breakWidth : 1;
        }
    }
    return out;
}

int toQtPosition(const QString& text, int position, int breakWidth)
{
    int counted = 0;
    int i = 0;
    while (i < text.size() && counted < position) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const int width = text[i] == QLatin1Char('\n') ? breakWidth : 1;
        if (counted + width > position)
            break; // inside a line break: stay before it
        counted += width;
        i += pair ? 2 : 1;
    }
    return i;
}

} // namespace flowkit
