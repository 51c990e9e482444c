/*
 * Puts a control's settings on its Qt widget and turns the widget's events into the control's
 * callbacks. A control starts without a widget; attachWidget hands it one, parents it, then
 * applies the stored font, colours, edge and visibility. From then on the setters write straight
 * through to the widget, and an event filter on the widget reports resizing, focus and the mouse.
 * Qt may delete a widget together with its parent while the control lives on, so the methods test
 * the widget pointer before they use it.
 */
#include "win/TControl.h"

#include "win/FontFaces.h"
#include "win/SystemColors.h"
#include "win/qt/TControlImpl.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <bitset>

namespace flowkit {

namespace {

// Grows by one with each control constructed, so a lower serial means an earlier control.
long nextSerial = 0;

QPalette::ColorRole toQtRole(PaletteRole role)
{
    switch (role) {
    case PaletteRole::base:
        return QPalette::Base;
    case PaletteRole::text:
        return QPalette::Text;
    case PaletteRole::windowText:
        return QPalette::WindowText;
    case PaletteRole::midlight:
        return QPalette::Midlight;
    case PaletteRole::window:
        break;
    }
    return QPalette::Window;
}

// A system colour from the desktop's palette, in the colour group asked for.
QColor toQColor(TColor color, QPalette::ColorGroup group)
{
    // Looked up in the given group, so a system colour can differ between active and disabled
    // widgets; a plain colour is the same in all groups.
    if (isSystemColor(color))
        return QApplication::palette().color(group, toQtRole(paletteRole(color)));
    return QColor::fromRgb(QRgb(0xFF000000u | colorToRgb(color)));
}

// The colour of a thin border.
const QColor borderColor(0x64, 0x64, 0x64);

// Declared ahead because the event filter below calls it before its definition.
void applyColors(TControl::Impl& d);

} // namespace

// Routes the widget's events to its control; forgets the control when it goes first.
class ControlEvents : public QObject
{
public:
    // The widget is the QObject parent, so Qt deletes this router with it and nobody else may
    // delete it.
    ControlEvents(QWidget* widget, TControl* control) : QObject(widget), control_(control)
    {
        widget->installEventFilter(this);
    }
    // Called by the control's destructor just before it deletes the widget; events sent during
    // that deletion then find no control.
    void forget() { control_ = nullptr; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!control_)
            return false;
        switch (event->type()) {
        case QEvent::Enter:
            if (control_->onMouseEnter)
                control_->onMouseEnter();
            break;
        case QEvent::Leave:
            if (control_->onMouseLeave)
                control_->onMouseLeave();
            break;
        // setBounds also reports, since Qt delays this event for a hidden widget; reportResize
        // drops whichever report comes second with the same size.
        case QEvent::Resize:
            reportResize(*control_);
            break;
        case QEvent::FocusIn:
            focusGained(*control_);
            break;
        case QEvent::WindowActivate: // every widget of the window hears it; the form answers
            if (control_->parent() == nullptr)
                if (TForm* form = control_->form())
                    formActivated(*form);
            break;
        case QEvent::PaletteChange: // also when the desktop's palette has changed
        case QEvent::ApplicationPaletteChange:
            // applyColors sets the widget's palette, which raises PaletteChange again. The stored
            // key then equals the application's, so the second event stops here instead of
            // looping.
            if (implOf(*control_).appliedPalette != QApplication::palette().cacheKey())
                applyColors(implOf(*control_));
            break;
        default:
            break;
        }
        // The filter only watches: false lets the widget handle the event as usual.
        return false;
    }

private:
    TControl* control_;
};

// The text decides the face: the named one is used only where faceDrawsText accepts it for this
// text, so the same record can give different families for different texts.
QFont toQFont(const TFontRec& rec, std::string_view text, bool* namedFace)
{
    const bool named = faceDrawsText(rec.name, text);
    if (namedFace)
        *namedFace = named;
    // Only the family comes from the desktop's font; size and style are still taken from the
    // record.
    QFont font(named ? toQt(rec.name)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    // Qt refuses point sizes of zero or less, so a size of 0 becomes 1.
    font.setPointSize(std::max<int>(rec.size, 1));
    font.setBold(rec.style & fsBold);
    font.setItalic(rec.style & fsItalic);
    font.setUnderline(rec.style & fsUnderline);
    font.setStrikeOut(rec.style & fsStrikeOut);
    return font;
}

// Installed: a family of the font database by that name. Its glyphs: those of the font Qt
// takes for the family itself, without the faces it falls back to.
std::bitset<256> glyphsOfFace(const std::string& name)
{
    // Indexed by byte value; codes below 0x20 are not tested and stay clear.
    std::bitset<256> glyphs;
    const QString family = toQt(name);
    // Without this test Qt would quietly substitute another family, and the glyphs reported would
    // be those of the substitute.
    if (family.isEmpty() || !QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return glyphs;
    const QRawFont raw = QRawFont::fromFont(QFont(family));
    for (int c = 0x20; c <= 0xFF; ++c) {
        const QString character = toQt(std::string(1, char(c)));
        // The length is tested first, so character[0] is read only when the byte converts to
        // exactly one UTF-16 unit; other bytes stay clear.
        glyphs.set(std::size_t(c), character.size() == 1 && raw.supportsCharacter(character[0]));
    }
    return glyphs;
}

namespace {

// The text a control's widget shows.
std::string shownText(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return fromQt(edit->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return fromQt(memo->toPlainText());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return fromQt(label->text());
    return fromQt(widget->windowTitle());
}

} // namespace

// Does nothing before the widget exists; attachWidget calls it again then. The colours follow
// because the text colour is part of the font record.
void applyFont(TControl& control)
{
    TControl::Impl& d = implOf(control);
    if (!d.widget)
        return;
    d.widget->setFont(toQFont(d.font, shownText(d.widget), &d.namedFace));
    applyColors(d);
}

int toQtHorizontalAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::right:
        return Qt::AlignRight;
    case Alignment::center:
        return Qt::AlignHCenter;
    case Alignment::left:
        break;
    }
    return Qt::AlignLeft;
}

namespace {

// Starts from the widget's present palette, so roles not set here survive, such as the selection
// colours chosen by setHideSelection.
void applyColors(TControl::Impl& d)
{
    QPalette palette = d.widget->palette();
    const TColor textColour = textColor(d.font.color, d.color);
    // The background goes into both Window and Base, as some widgets fill with one and some with
    // the other.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor back = toQColor(d.color, group);
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::Base, back);
    }
    // Disabled is left out, so disabled text keeps the colour the palette already has for it.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = toQColor(textColour, group);
        palette.setColor(group, QPalette::Text, text);
        // A frame-based edit box draws its thin border in WindowText.
        palette.setColor(group, QPalette::WindowText,
                         d.frameBased && d.createdSunken ? borderColor : text);
    }
    // Must be stored before setPalette, whose change event compares against it.
    d.appliedPalette = QApplication::palette().cacheKey();
    d.widget->setPalette(palette);
    // A child widget does not otherwise fill its own background.
    d.widget->setAutoFillBackground(true);
}

// An edge is 2, 1 or 0 pixels wide. A QFrame draws it itself; a line edit only gets room for it
// here, and paintEdge draws it.
void applyLook(TControl::Impl& d)
{
    const int edge = edgeWidth(d.look, d.createdSunken);
    if (d.frameBased) {
        auto* frame = static_cast<QFrame*>(d.widget);
        if (edge == 2) {
            frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        } else if (edge == 1) {
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
        } else {
            frame->setFrameStyle(QFrame::NoFrame);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(d.widget)) {
        // Keeps the text off the painted edge, with one more pixel at the sides: an edge of 2
        // gives margins of 3, 2, 3, 2.
        edit->setTextMargins(edge + 1, edge, edge + 1, edge);
    }
    d.widget->update();
}

Qt::CursorShape toQtCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::iBeam:
        return Qt::IBeamCursor;
    case Cursor::cross:
        return Qt::CrossCursor;
    case Cursor::hand:
        return Qt::PointingHandCursor;
    case Cursor::wait:
        return Qt::WaitCursor;
    case Cursor::none:
    case Cursor::arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

// The control may be const, but the state returned can be changed; the reference is valid as long
// as the control.
TControl::Impl& implOf(const TControl& control)
{
    return *control.d_;
}

ControlState& stateOf(const TControl& control)
{
    return implOf(control);
}

// The reason matters: a QLineEdit selects its whole text when focus arrives by Tab or Backtab.
void giveTabFocus(TControl& control, bool forward)
{
    if (QWidget* w = implOf(control).widget)
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// To be called from the widget's paint event, after its content is drawn, so that the edge lies on
// top.
void paintEdge(QWidget* widget, Look look, bool createdSunken)
{
    const int edge = edgeWidth(look, createdSunken);
    if (edge == 0)
        return;
    QPainter painter(widget);
    if (edge == 2)
        qDrawWinPanel(&painter, widget->rect(), widget->palette(), true);
    else
        qDrawPlainRect(&painter, widget->rect(), borderColor, 1);
}

void reportResize(TControl& control)
{
    TControl::Impl& d = implOf(control);
    if (!d.widget)
        return;
    const int w = control.clientWidth();
    const int h = control.clientHeight();
    if (w == d.reportedWidth && h == d.reportedHeight)
        return;
    // Stored before the callback, so an onResize that leads back here with the same size is not
    // called again.
    d.reportedWidth = w;
    d.reportedHeight = h;
    if (control.onResize)
        control.onResize();
}

// The widget pointer is set first because the steps after it read it. Focus starts switched off; a
// control that wants it calls setTabStop afterwards.
void attachWidget(TControl& control, QWidget* widget, bool createdSunken, bool frameBased)
{
    TControl::Impl& d = implOf(control);
    d.widget = widget;
    d.createdSunken = createdSunken;
    d.frameBased = frameBased;
    if (d.parent && implOf(*d.parent).widget) {
        widget->setParent(implOf(*d.parent).widget); // a child, no longer a window of its own
        // No size until it is given bounds (Qt starts every window at 640 × 480, which a
        // control that renders for its size would render first).
        widget->setGeometry(0, 0, 0, 0);
    }
    // Deleted with its parent: forget it.
    QObject::connect(widget, &QObject::destroyed, [&d] { d.widget = nullptr; });
    // Once the widget is gone this pointer dangles, so it may be used only while d.widget is set.
    d.events = new ControlEvents(widget, &control); // owned by the widget
    widget->setFocusPolicy(Qt::NoFocus);
    applyFont(control);
    applyLook(d);
    // Setting a parent hides a widget, so a child's visibility is applied last; a window of its
    // own is left for others to show.
    if (!widget->isWindow())
        widget->setVisible(d.visible);
}

// The form and the tab list are copied from the parent at this moment. Children of this control
// join the same list unless childTabStops is changed before they are made.
TControl::TControl(TControl* parent) : d_(std::make_unique<Impl>())
{
    d_->parent = parent;
    d_->form = parent ? parent->form() : nullptr;
    d_->tabStops = parent ? parent->d_->childTabStops : nullptr;
    d_->childTabStops = d_->tabStops;
    d_->serial = nextSerial++;
}

// Leaves the tab list first, so that it holds no pointer to a dead control. The widget is deleted
// while d_ still exists, because the destroyed handler writes to it.
TControl::~TControl()
{
    if (d_->tabStop && d_->tabStops)
        d_->tabStops->removeTabStop(this);
    if (d_->widget) // its event router lives as long as it does
        d_->events->forget();
    // The control owns its widget; deleting it also takes it out of its parent.
    delete d_->widget;
}

// Negative sizes become 0. The new size is reported at once, even for a hidden control.
void TControl::setBounds(int left, int top, int width, int height)
{
    if (!d_->widget)
        return;
    d_->widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    reportResize(*this);
}

// Position and size are read from the widget, not stored, and are 0 without one.
int TControl::left() const
{
    return d_->widget ? d_->widget->x() : 0;
}

int TControl::top() const
{
    return d_->widget ? d_->widget->y() : 0;
}

int TControl::width() const
{
    return d_->widget ? d_->widget->width() : 0;
}

int TControl::height() const
{
    return d_->widget ? d_->widget->height() : 0;
}

// The width inside both edges: 100 with an edge of 2 gives 96, and a width of 3 gives 0, not -1.
int TControl::clientWidth() const
{
    return std::max(width() - 2 * edgeWidth(d_->look, d_->createdSunken), 0);
}

int TControl::clientHeight() const
{
    return std::max(height() - 2 * edgeWidth(d_->look, d_->createdSunken), 0);
}

void TControl::setColor(TColor color)
{
    d_->color = color;
    if (d_->widget)
        applyColors(*d_);
}

void TControl::setFont(const TFontRec& font)
{
    d_->font = font;
    applyFont(*this);
}

void TControl::setLook(Look look)
{
    d_->look = look;
    if (!d_->widget)
        return;
    applyLook(*d_);
    // A new edge width changes the client size though the outer bounds stay: at width 100, going
    // from 2 to 1 reports 98 instead of 96.
    reportResize(*this);
}

void TControl::setVisible(bool on)
{
    d_->visible = on;
    if (d_->widget)
        d_->widget->setVisible(on);
}

// True only when the parents are shown too, unlike the stored flag that setVisible keeps.
bool TControl::showing() const
{
    return d_->widget && d_->widget->isVisible();
}

// Not stored: without a widget the call has no effect, unlike colour, font, look and visibility.
void TControl::setEnabled(bool on)
{
    if (d_->widget)
        d_->widget->setEnabled(on);
}

bool TControl::enabled() const
{
    return d_->widget && d_->widget->isEnabled();
}

void TControl::setCursor(Cursor cursor)
{
    if (!d_->widget)
        return;
    // Unsetting lets the parent's cursor show through, whereas Cursor::arrow forces an arrow.
    if (cursor == Cursor::none)
        d_->widget->unsetCursor();
    else
        d_->widget->setCursor(toQtCursor(cursor));
}

void TControl::setHint(const std::string& text)
{
    if (d_->widget)
        d_->widget->setToolTip(toQt(text));
}

std::string TControl::hint() const
{
    return d_->widget ? fromQt(d_->widget->toolTip()) : std::string();
}

void TControl::setAccessibleName(const std::string& name)
{
    if (d_->widget)
        d_->widget->setAccessibleName(toQt(name));
}

std::string TControl::accessibleName() const
{
    return d_->widget ? fromQt(d_->widget->accessibleName()) : std::string();
}

void TControl::setTabStop(bool on)
{
    // Keeps the control from being entered in the tab list twice.
    if (on == d_->tabStop)
        return;
    d_->tabStop = on;
    if (d_->widget)
        d_->widget->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (d_->tabStops) {
        if (on)
            d_->tabStops->addTabStop(this);
        else
            d_->tabStops->removeTabStop(this);
    }
}

void TControl::setFocus()
{
    if (d_->widget)
        d_->widget->setFocus(Qt::OtherFocusReason);
}

bool TControl::focused() const
{
    return d_->widget && d_->widget->hasFocus();
}

// Only schedules a repaint; several calls before the next one are merged by Qt.
void TControl::invalidate()
{
    if (d_->widget)
        d_->widget->update();
}

} // namespace flowkit
