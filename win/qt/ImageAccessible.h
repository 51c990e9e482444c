// The image control as assistive technology sees it on Qt: a static text whose text (and
// value) is the text the picture shows, readable through the text interface like a
// label's.
#pragma once

namespace flowkit {

// Makes Qt's accessibility describe every ImageWidget so; once is enough.
void installImageAccessibility();

} // namespace flowkit
