// The top-level window of a form. Before it closes it asks its close query, which may keep
// it open. Qt stays in FormWidget.cpp: the form knows its window as a plain QWidget.
#pragma once

#include <functional>

class QWidget;

namespace flowkit {

// A new, hidden top-level window without a close query.
QWidget* createFormWidget();

// Called when the window is asked to close (by the user or the program); false keeps it
// open, true lets it close. Empty: it closes.
void setCloseQuery(QWidget* formWidget, std::function<bool()> query);

} // namespace flowkit
