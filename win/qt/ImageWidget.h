// The widget of an image control on Qt: each paint copies the picture its window's events
// give, scaled to the display above 100 %; what the picture does not cover keeps the
// background colour. It also holds the text the picture shows, for assistive technology
// (ImageAccessible.h, which QtImage installs).
#pragma once

#include <QFrame>
#include <QString>

namespace flowkit {

class NativeEvents;

class ImageWidget : public QFrame
{
public:
    explicit ImageWidget(QWidget* parent) : QFrame(parent) {}

    // Where the picture comes from, until forget().
    void setEvents(NativeEvents* events) { events_ = events; }
    void forget() { events_ = nullptr; }

    QString accessibleValue;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NativeEvents* events_ = nullptr;
};

} // namespace flowkit
