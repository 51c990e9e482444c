/*
 * Describes an ImageWidget to assistive technology as read-only text. Once the factory is
 * installed, Qt calls it for objects that need an accessible interface, and it answers for image
 * widgets alone. The text, its length and the value all come from shown(), which reads the
 * widget's accessibleValue at each call, so a changed text needs no update here.
 */
#include "win/qt/ImageAccessible.h"

#include "win/qt/ImageWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>

namespace flowkit {

namespace {

class ImageAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ImageAccessible(ImageWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: with two base classes the text interface lies at another address than
        // the object's start, and the caller gets a bare void pointer that can no longer be
        // adjusted.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    // The text interface: the whole text, read-only, with no caret and no selection.
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, all.size());
        // A negative end means the end of the text, and an end before the start gives an empty
        // string. For "Hello", offsets 1 and 3 give "el", 2 and -1 give "llo", and 3 and 1 give
        // nothing.
        const qsizetype end =
            endOffset < 0 ? all.size() : std::clamp<qsizetype>(endOffset, start, all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // Where the characters lie within the picture is not known, so no point has an offset, just as
    // characterRect is empty.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // No attributes are reported, and the range set above says that this holds for the whole
        // text.
        return {};
    }

private:
    // The static_cast relies on the constructor, which accepts nothing but an ImageWidget.
    QString shown() const { return static_cast<const ImageWidget*>(widget())->accessibleValue; }
};

QAccessibleInterface* imageAccessible(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<ImageWidget*>(object);
    return widget ? new ImageAccessible(widget) : nullptr;
}

} // namespace

void installImageAccessibility()
{
    // A second installation would only add the same factory to Qt's list again, so later calls do
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(imageAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace flowkit
