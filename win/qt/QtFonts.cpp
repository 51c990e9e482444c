#include "win/qt/QtFonts.h"

#include "win/Native.h"
#include "win/qt/QtText.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include <algorithm>

namespace flowkit {

QFont toQFont(const TFontRec& rec, bool namedFace)
{
    QFont font(namedFace ? toQt(rec.name)
                         : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    font.setPointSize(std::max<int>(rec.size, 1));
    font.setBold(rec.style & fsBold);
    font.setItalic(rec.style & fsItalic);
    font.setUnderline(rec.style & fsUnderline);
    font.setStrikeOut(rec.style & fsStrikeOut);
    return font;
}

// Installed: a family of the font database by that name. Its glyphs: those of the font Qt
// takes for the family itself, without the faces it falls back to.
std::bitset<256> glyphsOfFace(const std::string& name)
{
    std::bitset<256> glyphs;
    const QString family = toQt(name);
    if (family.isEmpty() || !QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return glyphs;
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    for (int c = 0x20; c <= 0xFF; ++c) {
        const QString character = toQt(std::string(1, char(c)));
        glyphs.set(std::size_t(c), character.size() == 1 && raw.supportsCharacter(character[0]));
    }
    return glyphs;
}

} // namespace flowkit
