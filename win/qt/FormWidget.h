// The top-level widget of a form: before it closes it asks the form, which may keep it
// open; to assistive technology it is a window, named by its caption.
#pragma once

#include "win/qt/QtWindow.h"

#include <QWidget>

namespace flowkit {

class FormWidget : public QWidget, public WindowWidget
{
public:
    // New and hidden; asks its window's events (NativeEvents::closeRequested).
    FormWidget();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace flowkit
