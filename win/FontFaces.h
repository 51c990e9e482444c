// Which face a control's text is drawn in: the face its font names where that face is
// installed and has a glyph for every character of the text; else the desktop's message
// font at the same size. So a Western edition of a bitmap face such as "MS Sans Serif",
// which has no Cyrillic letters, never shows a Russian caption as a row of bars, while a
// Cyrillic edition of it draws that caption itself. Decided by the glyphs the face has,
// not by the language of the system, and anew whenever the text changes (ControlEvents).
#pragma once

#include <string>
#include <string_view>

namespace flowkit {

// True when the face `face` draws `text` (Windows-1251): it is installed and has a glyph
// for each character of the text; control characters such as line breaks need none. What
// a window system tells of a face (glyphsOfFace) is asked once and kept.
bool faceDrawsText(const std::string& face, std::string_view text);

} // namespace flowkit
