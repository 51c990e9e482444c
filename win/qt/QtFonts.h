// Fonts on Qt: a font record made into a QFont, the glyphs a face has, and fontconfig's
// configuration read ahead.
#pragma once

#include "core/TFontRec.h"

#include <thread>

class QFont;

namespace flowkit {

// The record's face when `namedFace`, else the desktop's sans serif; at the record's size
// and style.
QFont toQFont(const TFontRec& font, bool namedFace);

// Reads fontconfig's configuration on a thread of its own, from `start` on; its end waits
// for that thread. fontconfig reads its configuration (dozens of XML files, several
// milliseconds) when a program first asks it for a font; read beside other work of the
// program's start, the first font finds it done. Where no thread can be started, fontconfig
// reads it when first asked, as it would anyway. fontconfig reads the environment
// throughout: nothing may change the environment from `start` to the end. The reading keeps
// a locale of its own, so that the program's locale may change meanwhile.
class FontConfigurationReader
{
public:
    FontConfigurationReader() = default;
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    // Starts the reading; once only, later calls do nothing.
    void start();
    // Waits until the reading is done (at once when it never started).
    void finish();

private:
    std::thread reader_;
};

} // namespace flowkit
