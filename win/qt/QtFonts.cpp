#include "win/qt/QtFonts.h"

#include "win/Native.h"
#include "win/qt/QtText.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>

namespace flowkit {

namespace {

// The character a Windows-1251 byte stands for; a null character where it stands for none.
QChar windows1251Character(int code)
{
    const QString character = toQt(std::string(1, char(code)));
    return character.size() == 1 ? character[0] : QChar();
}

// The face fontconfig draws `family` in, where that face draws every character of
// Windows-1251; else empty.
QString faceDrawingFamily(const QString& family)
{
    const auto release = [](FcPattern* p) { FcPatternDestroy(p); };
    const std::unique_ptr<FcPattern, decltype(release)> pattern(FcPatternCreate(), release);
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(release)> match(
        FcFontMatch(nullptr, pattern.get(), &result), release);
    FcChar8* face = nullptr;
    FcCharSet* characters = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &face) != FcResultMatch ||
        FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters) != FcResultMatch)
        return {};
    for (int c = 0x20; c <= 0xFF; ++c) {
        const QChar character = windows1251Character(c);
        // Control characters (0x7F, and 0x98, which stands for none) are drawn by no face.
        if (!character.isNull() && character.category() != QChar::Other_Control &&
            !FcCharSetHasChar(characters, character.unicode()))
            return {};
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(face));
}

// The desktop's sans serif face: the face fontconfig draws the desktop's font in. Qt's own
// default without a desktop, "Sans Serif", names no face, and asked for by such a name Qt
// looks up fontconfig's list of faces for every script a text is in; asked for by the
// face's own name, it loads the face at once. Where that face lacks a character of
// Windows-1251, the desktop's font's own name, so that Qt finds a face for each script.
QString desktopFace()
{
    // Matched once for each desktop font, so that a font made after the desktop's font has
    // changed takes the new one.
    static QString family, face;
    const QString now = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (face.isEmpty() || now != family) {
        family = now;
        const QString drawing = faceDrawingFamily(now);
        face =
            !drawing.isEmpty() && QFontDatabase::families().contains(drawing, Qt::CaseInsensitive)
                ? drawing
                : now;
    }
    return face;
}

} // namespace

QFont toQFont(const TFontRec& rec, bool namedFace)
{
    QFont font(namedFace ? toQt(rec.name) : desktopFace());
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
        const QChar character = windows1251Character(c);
        glyphs.set(std::size_t(c), !character.isNull() && raw.supportsCharacter(character));
    }
    return glyphs;
}

} // namespace flowkit
