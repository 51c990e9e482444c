// The styles a control of the window layer takes: its 3-D look, the alignment of its
// text, its mouse cursor, a form's border and a memo's scroll bars.
#pragma once

#include <cstdint>

namespace flowkit {

// The 3-D look of a control.
enum class Look : std::uint8_t
{
    sunken, // a sunken 3-D edge
    flat,   // a control created sunken gets a thin border; others none
    keep,   // as the control was created
};

// Text alignment of edit boxes and static texts.
enum class Alignment : std::uint8_t
{
    left,
    right,
    center,
};

// Mouse cursors of a control.
enum class Cursor : std::uint8_t
{
    none, // none of its own: the parent's
    arrow,
    iBeam,
    cross,
    hand,
    wait,
};

// Border styles of a form.
enum class BorderStyle : std::uint8_t
{
    none,     // no title bar, fixed
    single,   // title bar, fixed, minimise box
    sizeable, // title bar, sizing frame, minimise and maximise boxes
    dialog,   // title bar, fixed, no minimise or maximise box
};

// Scroll bars of a multi-line box.
enum class ScrollBars : std::uint8_t
{
    none,
    horizontal,
    vertical,
    both,
};

} // namespace flowkit
