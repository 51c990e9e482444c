#include "win/qt/FormWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QWidget>

namespace flowkit {

namespace {

class FormWidget : public QWidget
{
public:
    FormWidget() : QWidget(nullptr, Qt::Window) {}
    std::function<bool()> closeQuery;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (closeQuery && !closeQuery())
            event->ignore();
        else
            event->accept();
    }
};

// A form is a window to assistive technology, named by its caption.
QAccessibleInterface* formAccessible(const QString&, QObject* object)
{
    auto* form = dynamic_cast<FormWidget*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

QWidget* createFormWidget()
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formAccessible);
        return true;
    }();
    (void)factoryInstalled;
    return new FormWidget;
}

void setCloseQuery(QWidget* formWidget, std::function<bool()> query)
{
    if (auto* w = dynamic_cast<FormWidget*>(formWidget))
        w->closeQuery = std::move(query);
}

} // namespace flowkit
