// Every control's behaviour, whatever the window system: the settings as they were given,
// applied to the native window while there is one; the tab stops; the change reports of
// the client size.
#include "win/TControlImpl.h"

#include "core/Cp1251.h"
#include "win/FontFaces.h"
#include "win/SystemColors.h"

#include <algorithm>

namespace flowkit {

namespace {

// Goes up with each control created, so that it settles the visiting order between equal tab
// orders.
long nextSerial = 0;

// Width of the edge that `look` gives a control created sunken or not: 2, 1 or 0.
int edgeWidth(Look look, bool createdSunken)
{
    // `flat` thins a sunken edge to 1 but adds none to a control created without one; `keep` falls
    // through to the edge of creation, 2 or 0.
    switch (look) {
    case Look::sunken:
        return 2;
    case Look::flat:
        return createdSunken ? 1 : 0;
    case Look::keep:
        break;
    }
    return createdSunken ? 2 : 0;
}

// The window must exist. The text colour depends on the background, so a change of either sends
// both.
void applyColors(TControl::Impl& d)
{
    d.native->setColors(d.color, textColor(d.font.color, d.color));
}

} // namespace

TControl::Impl& implOf(const TControl& control)
{
    return *control.d_;
}

// Null both before a window is attached and when the attached object's window does not exist, so
// callers need just one test.
NativeWindow* nativeOf(const TControl& control)
{
    NativeWindow* w = implOf(control).native.get();
    return w && w->exists() ? w : nullptr;
}

std::u16string toUnits(const std::string& cp1251)
{
    return cp1251ToUtf16(cp1251);
}

std::string fromUnits(std::u16string_view units)
{
    return utf16ToCp1251(units);
}

void applyFont(TControl& control)
{
    TControl::Impl& d = implOf(control);
    NativeWindow* w = nativeOf(control);
    if (!w)
        return;
    // Worked out from the text the window holds at this moment, so the result can differ between
    // calls with the same font.
    d.namedFace = faceDrawsText(d.font.name, fromUnits(w->text()));
    w->setFont(d.font, d.namedFace);
    applyColors(d);
}

void reportResize(TControl& control)
{
    TControl::Impl& d = implOf(control);
    NativeWindow* w = nativeOf(control);
    if (!w)
        return;
    const Extent client = w->clientSize();
    if (client.width == d.reportedWidth && client.height == d.reportedHeight)
        return;
    // Stored before the callback: if onResize sets the bounds again, the nested report compares
    // with the new size and stops when nothing changed.
    d.reportedWidth = client.width;
    d.reportedHeight = client.height;
    if (control.onResize)
        control.onResize();
}

TControl::TControl(TControl* parent) : d_(std::make_unique<Impl>())
{
    d_->parent = parent;
    d_->form = parent ? parent->form() : nullptr;
    // A control joins the tab stops its parent hands down, and starts out handing the same ones to
    // its own children.
    d_->tabStops = parent ? parent->d_->childTabStops : nullptr;
    d_->childTabStops = d_->tabStops;
    d_->serial = nextSerial++;
}

TControl::~TControl()
{
    // The tab stops hold plain pointers, so this one must leave the list before the control is
    // gone; the list must still exist here.
    if (d_->tabStop && d_->tabStops)
        d_->tabStops->removeTabStop(this);
    destroyWindow();
}

NativeWindow* TControl::parentWindow() const
{
    return d_->parent ? nativeOf(*d_->parent) : nullptr;
}

void TControl::attach(std::unique_ptr<NativeWindow> window, bool createdSunken)
{
    // Stored first, because nativeOf and applyFont find the window through it. The font, colours
    // and edge set earlier then reach the new window.
    d_->native = std::move(window);
    d_->createdSunken = createdSunken;
    if (!nativeOf(*this))
        return;
    applyFont(*this);
    d_->native->setEdge(edgeWidth(d_->look, createdSunken));
    // Only a control with a parent takes its stored visibility here.
    if (d_->parent)
        d_->native->setVisible(d_->visible);
}

void TControl::destroyWindow()
{
    d_->native.reset();
}

TControl* TControl::parent() const
{
    return d_->parent;
}

TForm* TControl::form() const
{
    return d_->form;
}

void TControl::setBounds(int left, int top, int width, int height)
{
    if (NativeWindow* w = nativeOf(*this)) {
        // Negative sizes become 0. Without a window the bounds are not kept, and the getters below
        // return 0.
        w->setBounds({left, top, std::max(width, 0), std::max(height, 0)});
        reportResize(*this);
    }
}

int TControl::left() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().left : 0;
}

int TControl::top() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().top : 0;
}

int TControl::width() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().width : 0;
}

int TControl::height() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().height : 0;
}

int TControl::clientWidth() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->clientSize().width : 0;
}

int TControl::clientHeight() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->clientSize().height : 0;
}

void TControl::setColor(TColor color)
{
    d_->color = color;
    if (nativeOf(*this))
        applyColors(*d_);
}

TColor TControl::color() const
{
    return d_->color;
}

void TControl::setFont(const TFontRec& font)
{
    // Kept even without a window; attach applies it later.
    d_->font = font;
    applyFont(*this);
}

const TFontRec& TControl::font() const
{
    return d_->font;
}

void TControl::setLook(Look look)
{
    d_->look = look;
    if (NativeWindow* w = nativeOf(*this)) {
        w->setEdge(edgeWidth(look, d_->createdSunken));
        // A different edge can change the client size without any call to setBounds.
        reportResize(*this);
    }
}

Look TControl::look() const
{
    return d_->look;
}

void TControl::setVisible(bool on)
{
    d_->visible = on;
    if (NativeWindow* w = nativeOf(*this))
        w->setVisible(on);
}

bool TControl::visible() const
{
    return d_->visible;
}

bool TControl::showing() const
{
    // The window's own answer, unlike visible(), which returns the stored setting.
    const NativeWindow* w = nativeOf(*this);
    return w && w->showing();
}

void TControl::setEnabled(bool on)
{
    // Not stored: without a window the call has no effect, and enabled() is false.
    if (NativeWindow* w = nativeOf(*this))
        w->setEnabled(on);
}

bool TControl::enabled() const
{
    const NativeWindow* w = nativeOf(*this);
    return w && w->enabled();
}

void TControl::setCursor(Cursor cursor)
{
    if (NativeWindow* w = nativeOf(*this))
        w->setCursor(cursor);
}

void TControl::setHint(const std::string& text)
{
    // Taken only while there is a window; without one, hint() returns an empty string even if a
    // text was stored before.
    if (NativeWindow* w = nativeOf(*this)) {
        d_->hint = text;
        w->setHint(text);
    }
}

std::string TControl::hint() const
{
    return nativeOf(*this) ? d_->hint : std::string();
}

void TControl::setAccessibleName(const std::string& name)
{
    if (NativeWindow* w = nativeOf(*this)) {
        d_->accessibleName = name;
        w->setAccessibleName(name);
    }
}

std::string TControl::accessibleName() const
{
    return nativeOf(*this) ? d_->accessibleName : std::string();
}

void TControl::setTabStop(bool on)
{
    // A repeated setting must stop here, or the control would be listed twice.
    if (on == d_->tabStop)
        return;
    d_->tabStop = on;
    if (NativeWindow* w = nativeOf(*this))
        w->setTabStop(on);
    if (d_->tabStops) {
        if (on)
            d_->tabStops->addTabStop(this);
        else
            d_->tabStops->removeTabStop(this);
    }
}

bool TControl::tabStop() const
{
    return d_->tabStop;
}

// A tab stop moves to its new place among its form's.
void TControl::setTabOrder(int order)
{
    // Set before the control is added again, since addTabStop finds the place by it; removal goes
    // by pointer, so the changed order does not disturb it.
    d_->tabOrder = order;
    if (d_->tabStop && d_->tabStops) {
        d_->tabStops->removeTabStop(this);
        d_->tabStops->addTabStop(this);
    }
}

int TControl::tabOrder() const
{
    return d_->tabOrder;
}

void TControl::setFocus()
{
    if (NativeWindow* w = nativeOf(*this))
        w->setFocus();
}

bool TControl::focused() const
{
    const NativeWindow* w = nativeOf(*this);
    return w && w->focused();
}

void TControl::invalidate()
{
    if (NativeWindow* w = nativeOf(*this))
        w->invalidate();
}

} // namespace flowkit
