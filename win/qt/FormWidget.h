// The top-level widget of a form: before it closes it asks the form, which may keep it
// open; to assistive technology it is a window, named by its caption.
#pragma once

#include <QWidget>

namespace flowkit {

class NativeEvents;

class FormWidget : public QWidget
{
public:
    // New and hidden; asks `events` (NativeEvents::closeRequested) until forget().
    explicit FormWidget(NativeEvents& events);
    void forget() { events_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    NativeEvents* events_;
};

} // namespace flowkit
