// vibroconv as a page: the same scheme on the page's windows (win/web/). The browser runs
// the event loop, so the start builds the scheme, takes the start step and returns; the
// scheme lives as long as the page. The command line has no meaning here.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "components/TKHintManager.h"
#include "win/TApplication.h"

int main(int argc, char** argv)
{
    using namespace flowkit;
    // Never freed: the page's end takes them along.
    new TApplication(argc, argv);
    new TKHintManager(TFontRec{"Tahoma", 8, 0, 0, 1});
    new vibroconv::TConversionScheme();
    vibroconv::startStep();
    return 0;
}
