/*
 * Shows a modal message box and returns once the user has closed it; the line breaks are converted
 * before the text becomes Qt's, and markup in it stays literal.
 */
#include "win/qt/QtMessageBox.h"

#include "core/LineBreaks.h"
#include "win/qt/QtText.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace flowkit {

void showQtMessageBox(const std::string& text, const std::string& caption, QWidget* owner)
{
    QMessageBox box(QMessageBox::NoIcon, toQt(caption), toQt(toLf(text)), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->setIcon(QIcon()); // a plain button, whatever the desktop's theme adds
    box.exec();
}

} // namespace flowkit
