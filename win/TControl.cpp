// Every control's behaviour, whatever the window system: the settings as they were given,
// applied to the native window while there is one and all of them when it is made; the
// native window's and its events' life; the tab stops; the change reports of the client
// size.
#include "win/TControlImpl.h"

#include "core/Cp1251.h"
#include "win/ControlEvents.h"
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
    return *control.impl_;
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

// What every control does with the events of its native window.

void ControlEvents::resized()
{
    reportResize(control_);
}

void ControlEvents::mouseEntered()
{
    if (control_.onMouseEnter)
        control_.onMouseEnter();
}

void ControlEvents::mouseLeft()
{
    if (control_.onMouseLeave)
        control_.onMouseLeave();
}

void ControlEvents::focusGained()
{
    if (TabStops* stops = implOf(control_).tabStops)
        stops->focusGained(&control_);
}

// When the face the text is to be drawn in is no longer the one it is drawn in, the font
// is made anew.
void ControlEvents::textChanged(bool)
{
    const TControl::Impl& d = implOf(control_);
    if (d.native && faceDrawsText(d.font.name, fromUnits(d.native->text())) != d.namedFace)
        applyFont(control_);
}

bool ControlEvents::navigationKey(NavigationKey key, bool shift, bool controlOrAlt)
{
    const TControl::Impl& d = implOf(control_);
    return d.tabStop && d.tabStops && d.tabStops->keyPressed(&control_, key, shift, controlOrAlt);
}

bool ControlEvents::navigationOn()
{
    const TControl::Impl& d = implOf(control_);
    return d.tabStop && d.tabStops && d.tabStops->on();
}

TControl::TControl(TControl* parent) : impl_(std::make_unique<Impl>())
{
    impl_->parent = parent;
    impl_->form = parent ? parent->form() : nullptr;
    impl_->tabStops = parent ? parent->impl_->childTabStops : nullptr;
    impl_->childTabStops = impl_->tabStops;
    impl_->serial = nextSerial++;
}

// The one place a control's native window goes: it reports nothing to its own events on
// the way, which go after it (its children may still report to theirs, and to the tab
// stops the events keep).
TControl::~TControl()
{
    impl_->native.reset();
    if (impl_->tabStop && impl_->tabStops)
        impl_->tabStops->removeTabStop(this);
    impl_->events.reset();
}

NativeWindow* TControl::parentWindow() const
{
    return impl_->parent ? nativeOf(*impl_->parent) : nullptr;
}

void TControl::setEvents(std::unique_ptr<ControlEvents> events)
{
    impl_->events = std::move(events);
}

// A new window is as Native.h's create functions make it: what differs from that is given.
void TControl::attachWindow(std::unique_ptr<NativeWindow> window, bool createdSunken)
{
    Impl& d = *impl_;
    d.native = std::move(window);
    d.createdSunken = createdSunken;
    NativeWindow* w = nativeOf(*this);
    if (!w)
        return;
    applyFont(*this);
    w->setEdge(edgeWidth(d.look, createdSunken));
    if (d.boundsGiven)
        w->setBounds(d.bounds);
    if (!d.enabled)
        w->setEnabled(false);
    if (d.cursor != Cursor::none)
        w->setCursor(d.cursor);
    if (!d.hint.empty())
        w->setHint(d.hint);
    if (!d.accessibleName.empty())
        w->setAccessibleName(d.accessibleName);
    if (d.tabStop)
        w->setTabStop(true);
    if (d.parent)
        w->setVisible(d.visible);
    if (d.boundsGiven)
        reportResize(*this);
}

TControl* TControl::parent() const
{
    return impl_->parent;
}

TForm* TControl::form() const
{
    return impl_->form;
}

void TControl::setBounds(int left, int top, int width, int height)
{
    impl_->bounds = {left, top, std::max(width, 0), std::max(height, 0)};
    impl_->boundsGiven = true;
    if (NativeWindow* w = nativeOf(*this)) {
        w->setBounds(impl_->bounds);
        reportResize(*this);
    }
}

// The window's own bounds while it is there (the system may have moved it, or given a
// form another frame); else those given.
int TControl::left() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().left : impl_->bounds.left;
}

int TControl::top() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().top : impl_->bounds.top;
}

int TControl::width() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().width : impl_->bounds.width;
}

int TControl::height() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->bounds().height : impl_->bounds.height;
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
    impl_->color = color;
    if (nativeOf(*this))
        applyColors(*impl_);
}

TColor TControl::color() const
{
    return impl_->color;
}

void TControl::setFont(const TFontRec& font)
{
    impl_->font = font;
    applyFont(*this);
}

const TFontRec& TControl::font() const
{
    return impl_->font;
}

void TControl::setLook(Look look)
{
    impl_->look = look;
    if (NativeWindow* w = nativeOf(*this)) {
        w->setEdge(edgeWidth(look, impl_->createdSunken));
        reportResize(*this);
    }
}

Look TControl::look() const
{
    return impl_->look;
}

void TControl::setVisible(bool on)
{
    impl_->visible = on;
    if (NativeWindow* w = nativeOf(*this))
        w->setVisible(on);
}

bool TControl::visible() const
{
    return impl_->visible;
}

bool TControl::showing() const
{
    // The window's own answer, unlike visible(), which returns the stored setting.
    const NativeWindow* w = nativeOf(*this);
    return w && w->showing();
}

void TControl::setEnabled(bool on)
{
    impl_->enabled = on;
    if (NativeWindow* w = nativeOf(*this))
        w->setEnabled(on);
}

// The window's answer while it is there (a system may count a window in a disabled one
// as disabled too); else the setting.
bool TControl::enabled() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? w->enabled() : impl_->enabled;
}

void TControl::setCursor(Cursor cursor)
{
    impl_->cursor = cursor;
    if (NativeWindow* w = nativeOf(*this))
        w->setCursor(cursor);
}

void TControl::setHint(const std::string& text)
{
    impl_->hint = text;
    if (NativeWindow* w = nativeOf(*this))
        w->setHint(text);
}

std::string TControl::hint() const
{
    return impl_->hint;
}

void TControl::setAccessibleName(const std::string& name)
{
    impl_->accessibleName = name;
    if (NativeWindow* w = nativeOf(*this))
        w->setAccessibleName(name);
}

std::string TControl::accessibleName() const
{
    return impl_->accessibleName;
}

void TControl::setTabStop(bool on)
{
    if (on == impl_->tabStop)
        return;
    impl_->tabStop = on;
    if (NativeWindow* w = nativeOf(*this))
        w->setTabStop(on);
    if (impl_->tabStops) {
        if (on)
            impl_->tabStops->addTabStop(this);
        else
            impl_->tabStops->removeTabStop(this);
    }
}

bool TControl::tabStop() const
{
    return impl_->tabStop;
}

// A tab stop moves to its new place among its form's.
void TControl::setTabOrder(int order)
{
    impl_->tabOrder = order;
    if (impl_->tabStop && impl_->tabStops) {
        impl_->tabStops->removeTabStop(this);
        impl_->tabStops->addTabStop(this);
    }
}

int TControl::tabOrder() const
{
    return impl_->tabOrder;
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
