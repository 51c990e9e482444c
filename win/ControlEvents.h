// Inside the window layer: what a control does with the events of its native window that
// every kind of control has (its size, the mouse, the focus, its text's face, the keys of
// keyboard navigation). Each kind of control derives its own and adds what is its own.
// Every control's behaviour, so TControl.cpp implements it.
#pragma once

#include "win/Native.h"

namespace flowkit {

class TControl;

class ControlEvents : public NativeEvents
{
public:
    explicit ControlEvents(TControl& control) : control_(control) {}
    virtual ~ControlEvents() = default;
    ControlEvents(const ControlEvents&) = delete;
    ControlEvents& operator=(const ControlEvents&) = delete;

    void resized() override;
    void mouseEntered() override;
    void mouseLeft() override;
    void focusGained() override;
    void textChanged(bool edit) override;
    void fontChanged() override {}
    bool navigationKey(NavigationKey key, bool shift, bool controlOrAlt) override;
    bool navigationOn() override;
    void inputBegins() override {}
    void inputEnds() override {}
    bool activated() override { return false; }
    bool closeRequested() override { return true; }
    PixelView picture() override { return {}; }

protected:
    TControl& control_;
};

} // namespace flowkit
