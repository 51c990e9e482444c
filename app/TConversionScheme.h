// The conversion scheme: the program's components, their settings and their links. One
// object exists for the whole run; it owns the components and frees them in the reverse
// order of its fields, MainWindow last.
//
// The road: every change of InputEdit's text fires PositiveCheck, which compares the entry
// with the threshold; below it MessageMemo gets the warning line, otherwise ComputeHub
// clears the memo and fires Formula, whose result ResultHub shows in ResultEdit and on
// Readout.
#pragma once

#include "components/TKEdit.h"
#include "components/TKHub.h"
#include "components/TKIf_else.h"
#include "components/TKLabel.h"
#include "components/TKLedNumber.h"
#include "components/TKMainForm.h"
#include "components/TKMathEval.h"
#include "components/TKMemo.h"
#include "components/TKVisualStrings.h"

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
    std::unique_ptr<flowkit::TKEdit> InputEdit;
    std::unique_ptr<flowkit::TKLabel> PromptLabel;
    std::unique_ptr<flowkit::TKLabel> ResultLabel;
    std::unique_ptr<flowkit::TKLedNumber> Readout;
    std::unique_ptr<flowkit::TKMathEval> Formula;
    std::unique_ptr<flowkit::TKMemo> MessageMemo;
    std::unique_ptr<flowkit::TKIf_else> PositiveCheck;
    std::unique_ptr<flowkit::TKVisualStrings> WarningText;
    std::unique_ptr<flowkit::TKHub> ComputeHub;
    std::unique_ptr<flowkit::TKHub> ResultHub;
    std::unique_ptr<flowkit::TKEdit> ResultEdit;
};

} // namespace vibroconv
