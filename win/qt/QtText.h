// Texts across the window layer's edge on Qt: Windows-1251 bytes to Qt's UTF-16, and the
// UTF-16 units the layer reads and gives a window's text in (the layer converts those).
#pragma once

#include <string>
#include <string_view>

class QString;

namespace flowkit {

QString toQt(const std::string& cp1251);

QString unitsToQt(std::u16string_view units);
std::u16string unitsOf(const QString& text);

} // namespace flowkit
