/*
 * A form's top-level widget, which leaves the decision on a close event to its window's events,
 * and the accessibility factory that the first widget made installs.
 */
#include "win/qt/FormWidget.h"

#include "win/Native.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>

namespace flowkit {

namespace {

// A form is a window to assistive technology, named by its caption.
QAccessibleInterface* formAccessible(const QString&, QObject* object)
{
    auto* form = dynamic_cast<FormWidget*>(object);
    // Null for any other object leaves it to Qt's other factories.
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

FormWidget::FormWidget() : QWidget(nullptr, Qt::Window)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formAccessible);
        return true;
    }();
    (void)factoryInstalled;
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // With no window attached there is nothing to ask, and the close is accepted.
    if (qtWindow() && !qtWindow()->events().closeRequested())
        event->ignore();
    else
        event->accept();
}

} // namespace flowkit
