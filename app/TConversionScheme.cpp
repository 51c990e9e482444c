#include "app/TConversionScheme.h"

#include "conversion/ConversionSettings.h"
#include "core/Cp1251.h"

namespace vibroconv {

using namespace flowkit;

namespace {

TConversionScheme* theScheme = nullptr;

// The memo has no label: assistive technology calls it by what it holds.
const char* const warningsBoxName = "Предупреждения";

const TFontRec msSansSerif8{"MS Sans Serif", 8, 0, rgbColor(0, 0, 0), 1};
const TFontRec msSansSerif24{"MS Sans Serif", 24, 0, rgbColor(0, 0, 0), 1};

// The settings every visual component has; in this scheme only the bounds, the colour,
// the font and the look differ between them.
void setCommon(TKWin& c, int left, int top, int width, int height, TColor color,
               const TFontRec& font, int look)
{
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.color = color;
    c.font = font;
    c.parentFont = false;
    c.look3D = look;
    c.visible = true;
    c.enabled = true;
    c.cursor = cursorNone;
    c.tabOrder = 0;
    c.hint.clear();
}

// The settings both text boxes share; only the bounds and the number mode differ.
void setUpEdit(TKEdit& e, int left, int top, int width, int height, bool numberMode,
               const char* accessibleName)
{
    setCommon(e, left, top, width, height, clWindow, msSansSerif8, lookSunken);
    e.accessibleName = utf8ToCp1251(accessibleName);
    e.text.clear();
    e.readOnly = false;
    e.textAlignment = alignLeft;
    e.maxLength = 0;
    e.numberMode = numberMode;
    e.initialize();
}

void setUpLabel(TKLabel& l, int left, int top, int width, int height, const char* caption)
{
    l.setAutoSize(true);
    l.setTextAlignment(alignLeft);
    setCommon(l, left, top, width, height, clBtnFace, msSansSerif8, lookFlat);
    l.caption = utf8ToCp1251(caption);
    l.initialize();
}

} // namespace

TConversionScheme::TConversionScheme()
{
    theScheme = this;
    // Nothing fires while the scheme is built; the start step switches dispatch on.
    setDispatch(false);

    MainWindow = std::make_unique<TKMainForm>();
    setCommon(*MainWindow, 0, 0, 332, 224, clBtnFace, msSansSerif8, lookFlat);
    MainWindow->caption = utf8ToCp1251("перевод виброскорости из  дБ в м/с");
    MainWindow->borderStyle = borderDialog;
    MainWindow->icon = "APPICON";
    MainWindow->clientSizeGiven = false;
    MainWindow->centered = true;
    MainWindow->visible = true;
    MainWindow->initialize();

    InputEdit = std::make_unique<TKEdit>(MainWindow.get());
    setUpEdit(*InputEdit, 20, 40, 50, 20, true, promptCaption);

    PromptLabel = std::make_unique<TKLabel>(MainWindow.get());
    setUpLabel(*PromptLabel, 20, 15, 157, 17, promptCaption);

    ResultLabel = std::make_unique<TKLabel>(MainWindow.get());
    setUpLabel(*ResultLabel, 20, 70, 175, 17, resultCaption);

    Readout = std::make_unique<TKLedNumber>(MainWindow.get());
    setCommon(*Readout, 20, 90, 285, 20, clBtnFace, msSansSerif24, lookFlat);
    Readout->accessibleName = utf8ToCp1251(resultCaption); // the label above it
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

    Formula = std::make_unique<TKMathEval>();
    // The argument count first: it sizes the data inputs that a link writes into.
    Formula->setUp(formulaSettings, true);

    MessageMemo = std::make_unique<TKMemo>(MainWindow.get());
    setCommon(*MessageMemo, 15, 150, 290, 25, cl3DLight, msSansSerif8, lookSunken);
    MessageMemo->accessibleName = utf8ToCp1251(warningsBoxName);
    MessageMemo->text.clear();
    MessageMemo->scrollBars = scrollNone;
    MessageMemo->readOnly = false;
    MessageMemo->initialize();

    PositiveCheck = std::make_unique<TKIf_else>();
    PositiveCheck->relation = entryRelation;
    makeReal(PositiveCheck->defaultRight, entryThreshold);

    WarningText = std::make_unique<TKVisualStrings>();
    WarningText->lines = utf8ToCp1251(warningText);

    ComputeHub = std::make_unique<TKHub>();
    ComputeHub->setOutCount(2);
    ResultHub = std::make_unique<TKHub>();
    ResultHub->setOutCount(2);

    ResultEdit = std::make_unique<TKEdit>(MainWindow.get());
    setUpEdit(*ResultEdit, 20, 120, 280, 20, false, resultCaption);

    // The road.
    installLink(InputEdit->changed, &TKIf_else::compare, PositiveCheck.get(), 0);
    installLink(Formula->result, &TKHub::fire, ResultHub.get(), 0);
    installLink(Formula->argLinks[0], &TKEdit::content, InputEdit.get(), 0);
    installLink(MessageMemo->lineText, &TKVisualStrings::text, WarningText.get(), 0);
    installLink(PositiveCheck->whenTrue, &TKMemo::appendLine, MessageMemo.get(), 0);
    installLink(PositiveCheck->whenFalse, &TKHub::fire, ComputeHub.get(), 0);
    installLink(PositiveCheck->left, &TKEdit::content, InputEdit.get(), 0);
    installLink(ComputeHub->out(1), &TKMemo::clear, MessageMemo.get(), 1);
    installLink(ComputeHub->out(2), &TKMathEval::calculate, Formula.get(), 0);
    installLink(ResultHub->out(1), &TKEdit::setText, ResultEdit.get(), 0);
    installLink(ResultHub->out(2), &TKLedNumber::showValue, Readout.get(), 0);

    // Finishing: the tooltip step of every visual component (no hint is set, no
    // attachment is given).
    MainWindow->finish();
    InputEdit->finish();
    PromptLabel->finish();
    ResultLabel->finish();
    Readout->finish();
    MessageMemo->finish();
    ResultEdit->finish();

    // Tab stops in creation order: InputEdit, MessageMemo, ResultEdit.
    MainWindow->form().setKeyboardNavigation(true);
}

TConversionScheme::~TConversionScheme()
{
    // The components go after this, with the fields: in reverse order of creation,
    // MainWindow last.
    theScheme = nullptr;
}

TConversionScheme* TConversionScheme::instance()
{
    return theScheme;
}

} // namespace vibroconv
