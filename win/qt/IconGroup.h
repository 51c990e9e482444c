// The icon groups of the program's resources: every image in ":/icons/<name>/", in all its
// sizes, is one icon.
#pragma once

#include <string>

class QIcon;

namespace flowkit {

// A null icon when there is no such group or it holds no image.
QIcon loadIcon(const std::string& name);

} // namespace flowkit
