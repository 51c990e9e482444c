// The widget of an image control on Qt: each paint copies the picture its window's events
// give, scaled to the display above 100 %; what the picture does not cover keeps the
// background colour. It also holds the text the picture shows, for assistive technology
// (ImageAccessible.h, which QtImage installs).
#pragma once

#include "win/qt/QtWindow.h"

#include <QFrame>
#include <QString>

namespace flowkit {

// The picture comes from its window's events.
class ImageWidget : public QFrame, public WindowWidget
{
public:
    explicit ImageWidget(QWidget* parent) : QFrame(parent) {}

    QString accessibleValue;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace flowkit
