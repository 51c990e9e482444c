#include "FormWidget.h"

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

} // namespace

QWidget* createFormWidget()
{
    return new FormWidget;
}

void setCloseQuery(QWidget* formWidget, std::function<bool()> query)
{
    if (auto* w = dynamic_cast<FormWidget*>(formWidget))
        w->closeQuery = std::move(query);
}

} // namespace flowkit
