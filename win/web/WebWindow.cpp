/*
 * Carries out what the kinds of window have in common by passing each call to the page's script
 * under the element's handle. The constructor obtains that handle and the destructor gives it up,
 * so every call in between names the same element. Apart from the bounds, state is read back from
 * the page, not kept here.
 */
#include "win/web/WebWindow.h"

#include "core/Cp1251.h"

namespace flowkit {

// A null parent becomes handle 0, a form of the page; otherwise the parent must already be
// constructed, since its handle is read here.
WebWindow::WebWindow(DomKind kind, NativeEvents& events, WebWindow* parent)
    : events_(events), handle_(domCreate(kind, parent ? parent->handle() : 0, events))
{
}

WebWindow::~WebWindow()
{
    domDestroy(handle_);
}

// The cast has to be dynamic because NativeWindow is a virtual base, which static_cast cannot go
// down from; a window of another class throws std::bad_cast.
WebWindow& webWindowOf(NativeWindow& window)
{
    // Every native window of this build is one of the page's.
    return dynamic_cast<WebWindow&>(window);
}

std::u16string toPage(const std::string& cp1251)
{
    return cp1251ToUtf16(cp1251);
}

bool WebWindow::exists() const
{
    return vcExists(handle_) != 0;
}

void WebWindow::setBounds(Bounds bounds)
{
    // Kept as given, for bounds(); WebForm passes its client size here and then overwrites this
    // with its outer size.
    bounds_ = bounds;
    vcSetBounds(handle_, bounds.left, bounds.top, bounds.width, bounds.height);
}

Extent WebWindow::clientSize() const
{
    return {vcClientWidth(handle_), vcClientHeight(handle_)};
}

void WebWindow::setEdge(int width)
{
    vcSetEdge(handle_, width);
}

void WebWindow::setColors(TColor background, TColor text)
{
    vcSetColors(handle_, background, text);
}

void WebWindow::setFont(const TFontRec& font, bool namedFace)
{
    // The converted text stays in a local so that the pointer is valid throughout the call.
    const std::u16string face = toPage(font.name);
    vcSetFont(handle_, face.data(), int(face.size()), font.size, font.style, namedFace ? 1 : 0);
}

void WebWindow::setText(std::u16string_view text)
{
    vcSetText(handle_, text.data(), int(text.size()));
}

std::u16string WebWindow::text() const
{
    return domText(handle_);
}

void WebWindow::setVisible(bool on)
{
    vcSetVisible(handle_, on ? 1 : 0);
}

bool WebWindow::showing() const
{
    return vcShowing(handle_) != 0;
}

void WebWindow::setEnabled(bool on)
{
    vcSetEnabled(handle_, on ? 1 : 0);
}

bool WebWindow::enabled() const
{
    return vcEnabled(handle_) != 0;
}

void WebWindow::setCursor(Cursor cursor)
{
    vcSetCursor(handle_, int(cursor));
}

void WebWindow::setHint(const std::string& text)
{
    const std::u16string units = toPage(text);
    vcSetHint(handle_, units.data(), int(units.size()));
}

void WebWindow::setAccessibleName(const std::string& name)
{
    const std::u16string units = toPage(name);
    vcSetAccessibleName(handle_, units.data(), int(units.size()));
}

void WebWindow::setTabStop(bool on)
{
    vcSetTabStop(handle_, on ? 1 : 0);
}

void WebWindow::setFocus()
{
    vcFocus(handle_, 0);
}

void WebWindow::focusByKeyboard(bool forward)
{
    vcFocus(handle_, forward ? 1 : 2);
}

bool WebWindow::focused() const
{
    return vcFocused(handle_) != 0;
}

void WebWindow::invalidate()
{
    vcInvalidate(handle_);
}

} // namespace flowkit
