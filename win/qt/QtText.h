// Texts across the window layer's edge: Windows-1251 bytes to Qt's UTF-16 and back (a
// character with no Windows-1251 form becomes "?"), and positions in a text counted either
// way.
#pragma once

#include <string>

class QString;

namespace flowkit {

QString toQt(const std::string& cp1251);
std::string fromQt(const QString& text);

// Positions in a text: a Qt position counts UTF-16 units with one for a line break; ours
// counts Windows-1251 characters (one for a pair of surrogates) and `breakWidth` for a
// line break ("\r\n" in a multi-line box). Both are clamped to the text.
int fromQtPosition(const QString& text, int position, int breakWidth);
int toQtPosition(const QString& text, int position, int breakWidth);

} // namespace flowkit
