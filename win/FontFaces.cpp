/*
 * Checks a text byte by byte against the face's glyph set, which is cached by face name until the
 * program ends.
 */
#include "win/FontFaces.h"

#include "win/Native.h"

#include <bitset>
#include <map>

namespace flowkit {

bool faceDrawsText(const std::string& face, std::string_view text)
{
    static std::map<std::string, std::bitset<256>> known;
    auto found = known.find(face);
    if (found == known.end())
        found = known.emplace(face, glyphsOfFace(face)).first;
    // Tested before the loop, because an empty text would otherwise pass for a face that is
    // missing.
    if (found->second.none())
        return false; // not installed
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code != 0x7F && !found->second.test(code))
            return false;
    }
    return true;
}

} // namespace flowkit
