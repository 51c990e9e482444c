/*
 * Runs the program either as a single message box or as the conversion scheme with its message
 * loop.
 */
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/TConversionScheme.h"
#include "components/TKHintManager.h"
#include "core/Cp1251.h"
#include "core/MessageBox.h"
#include "core/StartList.h"
#include "win/TApplication.h"

#include <memory>

namespace vibroconv {

using namespace flowkit;

void startStep()
{
    setDispatch(true);
    runStartList();
}

int runProgram(TApplication& app, const std::string& commandLine)
{
    // The tooltip manager; its tooltips appear only with the first hint.
    TKHintManager hints(TFontRec{"Tahoma", 8, 0, 0, 1});

    if (commandLineParameter(commandLine, 1) == "/ih") {
        showMessageBox(utf8ToCp1251("Сделано в Flowkit."), "Flowkit Info");
        return 0;
    }

    // Must come before startStep: the constructor turns dispatch off, startStep turns it on.
    // Declared after hints, the scheme is freed first.
    auto scheme = std::make_unique<TConversionScheme>();
    startStep();
    app.run();
    return 0;
}

} // namespace vibroconv
