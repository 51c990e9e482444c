// The conversion scheme: the program's components, their settings and their links. One
// object exists for the whole run; it owns the components and frees them in the reverse
// order of its fields, MainWindow last.
#pragma once

#include "TKLedNumber.h"
#include "TKMainForm.h"

#include <memory>

namespace vibroconv {

class TConversionScheme : public flowkit::TObject
{
public:
    // Builds every component with event dispatch off: each is created, given its
    // settings and initialised before the next; the main window is initialised but hidden.
    TConversionScheme();
    ~TConversionScheme() override;

    // The one scheme, set as soon as it exists; null before and after.
    static TConversionScheme* instance();

    // Fields in the order of creation; destroyed in the reverse order.
    std::unique_ptr<flowkit::TKMainForm> MainWindow;
    std::unique_ptr<flowkit::TKLedNumber> Readout;
};

} // namespace vibroconv
