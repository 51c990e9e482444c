/*
 * Has Qt render the control's widget and copies the picture row by row into a PixelImage without
 * gaps between rows.
 */
#include "tests/support/Grab.h"

#include "tests/support/qt/Widget.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstddef>

namespace flowkit {

PixelImage grab(const TControl& control)
{
    PixelImage out;
    QWidget* widget = widgetOf(control);
    if (!widget)
        return out;
    // Four bytes a pixel, so that the rows can be read as QRgb below.
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Row y starts at y * width: at width 100, row 2 fills pixels 200 to 299.
        std::copy(line, line + image.width(),
                  out.pixels.begin() + std::ptrdiff_t(y) * image.width());
    }
    return out;
}

} // namespace flowkit
