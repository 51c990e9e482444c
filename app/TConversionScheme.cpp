#include "TConversionScheme.h"

#include "Cp1251.h"

namespace vibroconv {

using namespace flowkit;

namespace {

TConversionScheme* theScheme = nullptr;

const TFontRec msSansSerif8{"MS Sans Serif", 8, 0, rgbColor(0, 0, 0), 1};
const TFontRec msSansSerif24{"MS Sans Serif", 24, 0, rgbColor(0, 0, 0), 1};

} // namespace

TConversionScheme::TConversionScheme()
{
    theScheme = this;
    // Nothing fires while the scheme is built; the start step switches dispatch on.
    setDispatch(false);

    MainWindow = std::make_unique<TKMainForm>();
    MainWindow->left = 0;
    MainWindow->top = 0;
    MainWindow->width = 332;
    MainWindow->height = 224;
    MainWindow->color = clBtnFace;
    MainWindow->font = msSansSerif8;
    MainWindow->look3D = lookFlat;
    MainWindow->caption = utf8ToCp1251("перевод виброскорости из  дБ в м/с");
    MainWindow->borderStyle = borderDialog;
    MainWindow->icon = "APPICON";
    MainWindow->clientSizeGiven = false;
    MainWindow->centered = true;
    MainWindow->visible = true;
    MainWindow->initialize();

    Readout = std::make_unique<TKLedNumber>(MainWindow.get());
    Readout->left = 20;
    Readout->top = 90;
    Readout->width = 285;
    Readout->height = 20;
    Readout->color = clBtnFace;
    Readout->font = msSansSerif24;
    Readout->look3D = lookFlat;
    Readout->initialText = std::string(19, '-');
    Readout->textAlignment = 0;
    Readout->backColor = rgbColor(0, 0, 0);
    Readout->litColor = rgbColor(0, 255, 0);
    Readout->unlitColor = rgbColor(0, 128, 0);
    Readout->showUnlit = false;
    Readout->hoverHighlight = false;
    Readout->hoverBackColor = rgbColor(0, 0, 0);
    Readout->hoverLitColor = rgbColor(255, 0, 0);
    Readout->hoverUnlitColor = rgbColor(128, 0, 0);
    Readout->initialize();

    // Finishing: the tooltip step of every visual component (no hint is set).
    MainWindow->finish();
    Readout->finish();

    MainWindow->form().setKeyboardNavigation(true);
}

TConversionScheme::~TConversionScheme()
{
    // Reverse order of creation, MainWindow last.
    Readout.reset();
    MainWindow.reset();
    theScheme = nullptr;
}

TConversionScheme* TConversionScheme::instance()
{
    return theScheme;
}

} // namespace vibroconv
