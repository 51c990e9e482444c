// The main window as the program builds it, and the program's life from start to end.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "core/Cp1251.h"
#include "core/MessageBox.h"
#include "tests/support/Grab.h"
#include "tests/support/qt/Widget.h"
#include "tests/win/qt/Contrast.h"
#include "win/TApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace flowkit;
using vibroconv::TConversionScheme;

namespace {

// Needs the TApplication to exist already. It is one object shared by all tests here, so a message
// or palette left in it reaches the next test.
TApplication& app()
{
    return *TApplication::instance();
}

// Goes from the scheme through the form to the Qt widget, so tests can hold the form's own figures
// against what Qt reports.
QWidget* windowOf(const TConversionScheme& scheme)
{
    return widgetOf(scheme.MainWindow->form());
}

// Records the outputs of the main window that fire.
class Recorder : public TObject
{
public:
    // The index is the last argument of installLink, which lets one recorder tell outputs apart:
    // the tests below use 1 for start and 2 for close.
    void got(TData&, std::uint16_t index) { fired.push_back(index); }
    // Linked to mayClose, this supplies the answer: 0 lets the window close, 1 keeps it open. It
    // adds nothing to `fired`.
    void answer(TData& d, std::uint16_t) { makeInteger(d, keepOpen); }
    std::vector<int> fired;
    int keepOpen = 0;
};

// Records whether event dispatch was on when a window was hidden.
class HideWatcher : public QObject
{
public:
    explicit HideWatcher(QWidget* window) { window->installEventFilter(this); }
    std::vector<bool> dispatchWhenHidden;

protected:
    // Qt calls the filter before the window itself gets the event, so the dispatch state is read
    // at the moment of hiding. Returning false passes every event on, and watching changes
    // nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            dispatchWhenHidden.push_back(dispatchOn());
        return false;
    }
};

// Collects message boxes instead of showing them.
struct BoxCatcher
{
    // The hook captures this object, so it must not outlive it; the destructor puts the previous
    // hook back even when a test returns early on a failed assertion.
    BoxCatcher()
    {
        previous = setMessageBoxHook([this](const std::string& text, const std::string& caption) {
            // Text and caption go into one string, so a single comparison checks both along with
            // the number of boxes.
            boxes.push_back(text + "|" + caption);
        });
    }
    ~BoxCatcher() { setMessageBoxHook(std::move(previous)); }
    MessageBoxHook previous;
    std::vector<std::string> boxes;
};

} // namespace

TEST(MainWindow, BuiltHiddenWithItsSizeCaptionAndIcon)
{
    // Building the scheme neither shows the window nor switches dispatch on; both wait for
    // startStep().
    TConversionScheme scheme;
    TKMainForm& main = *scheme.MainWindow;
    QWidget* window = windowOf(scheme);

    EXPECT_FALSE(dispatchOn());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(main.form().width(), 332);
    EXPECT_EQ(main.form().height(), 224);
    // The frame takes 6 pixels of the width (332 - 326) and 25 of the height (224 - 199).
    EXPECT_EQ(window->size(), QSize(326, 199)); // the client area
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    const QString caption = QStringLiteral("перевод виброскорости из  дБ в м/с");
    EXPECT_EQ(window->windowTitle(), caption);

    EXPECT_TRUE(main.form().hasIcon());
    EXPECT_TRUE(app().hasIcon());
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);
    // Read once: the form and the application share the one icon.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), window->windowIcon().cacheKey());
    // The window icon's raw pixels are those of the icon's PNGs.
    for (int side : {16, 32}) {
        const QImage png(QStringLiteral(VIBROCONV_ICONS "/vibroconv-%1.png").arg(side));
        // Stops here if the PNG did not load, since comparing with a null image would only blame
        // the icon.
        ASSERT_FALSE(png.isNull());
        const QImage shown = window->windowIcon()
                                 .pixmap(QSize(side, side))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // Both through a pixmap, whose premultiplied pixels round semi-transparent ones.
        const QImage expected =
            QPixmap::fromImage(png).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(shown == expected) << side;
    }
}

// On a dark desktop the window is dark too, and every text on it stays readable; the
// readout keeps its own colours.
TEST(MainWindow, TakesTheDesktopsColoursAndEveryTextStaysReadable)
{
    // A copy taken before any change; the last line of the test sets it again, because the
    // application's palette outlives the test.
    const QPalette light = QApplication::palette();
    const QPalette dark(QColor(0x31, 0x36, 0x3B), QColor(0x23, 0x26, 0x29)); // button, window
    for (const QPalette& desktop : {light, dark}) {
        // Set before the scheme is built, so each round checks a window created under that
        // palette, not one recoloured while open.
        QApplication::setPalette(desktop);
        TConversionScheme scheme;
        const struct
        {
            const char* name;
            const TKWin* component;
            QPalette::ColorRole background;
            QPalette::ColorRole text; // the role the control draws its text in
            // A null point, as the labels have, skips the pixel check; (0, 0) therefore cannot
            // serve as a sample position.
            QPoint empty;             // a pixel of background
        } parts[] = {
            {"MainWindow", scheme.MainWindow.get(), QPalette::Window, QPalette::WindowText, {5, 5}},
            {"InputEdit", scheme.InputEdit.get(), QPalette::Base, QPalette::Text, {40, 10}},
            {"PromptLabel", scheme.PromptLabel.get(), QPalette::Window, QPalette::WindowText, {}},
            {"ResultLabel", scheme.ResultLabel.get(), QPalette::Window, QPalette::WindowText, {}},
            {"MessageMemo", scheme.MessageMemo.get(), QPalette::Midlight, QPalette::Text, {280, 5}},
            {"ResultEdit", scheme.ResultEdit.get(), QPalette::Base, QPalette::Text, {270, 10}},
        };
        for (const auto& p : parts) {
            SCOPED_TRACE(std::string(p.name) + (&desktop == &dark ? " on the dark desktop" : ""));
            const QPalette shown = widgetOf(*p.component->window())->palette();
            const QColor back = shown.color(QPalette::Window);
            // The control's own Window role must carry the desktop's colour for the role in the
            // table: for InputEdit, its Window colour equals the desktop's Base.
            EXPECT_EQ(back, desktop.color(p.background));
            EXPECT_GE(contrast(shown.color(p.text), back), 4.5);
            if (!p.empty.isNull()) {
                EXPECT_EQ(grab(*p.component->window()).pixel(p.empty.x(), p.empty.y()), back.rgb());
            }
        }
        const PixelImage readoutShown = grab(*scheme.Readout->window());
        const std::set<std::uint32_t> readout(readoutShown.pixels.begin(),
                                              readoutShown.pixels.end());
        // Set equality asks for both colours and no third, so neither palette may leak into the
        // readout.
        EXPECT_EQ(readout, (std::set<std::uint32_t>{0xFF000000u, 0xFF00FF00u}));
    }
    QApplication::setPalette(light);
}

TEST(MainWindow, CentredByItsOuterSize)
{
    TConversionScheme scheme;
    // The positions below are worked out for this screen size, so another size ends the test here.
    ASSERT_EQ(app().screenWidth(), 1024);
    ASSERT_EQ(app().screenHeight(), 768);
    EXPECT_EQ(scheme.MainWindow->form().left(), 346); // (1024 - 332) div 2
    EXPECT_EQ(scheme.MainWindow->form().top(), 272);  // (768 - 224) div 2
    // The component's own fields must hold the computed position too, not just the form.
    EXPECT_EQ(scheme.MainWindow->left, 346);
    EXPECT_EQ(scheme.MainWindow->top, 272);

    vibroconv::startStep();
    EXPECT_EQ(windowOf(scheme)->frameGeometry().topLeft(), QPoint(346, 272));
    scheme.MainWindow->form().close();
    // Closing leaves a quit message in the queue; it is taken here so that it cannot end the
    // message loop of a later test.
    app().processMessages();
}

TEST(MainWindow, CentringTruncatesTowardZeroOnASmallScreen)
{
    // A window wider than the screen: negative halves truncate toward zero.
    TKMainForm main;
    main.width = 1027; // 1024 - 1027 = -3, div 2 = -1
    // 768 - 771 = -3 as well, so the top is also -1; rounding down would give -2 for both.
    main.height = 771;
    main.borderStyle = borderDialog;
    main.initialize();
    EXPECT_EQ(main.left, -1);
    EXPECT_EQ(main.top, -1);
}

TEST(MainWindow, GivenClientSizeIsTheClientAreasAndCentringTakesTheFrame)
{
    TKMainForm main;
    main.width = 320;
    main.height = 200;
    main.borderStyle = borderDialog;
    // With this set, width and height mean the client area, and the form's outer size grows by the
    // frame.
    main.clientSizeGiven = true;
    main.initialize();
    const TForm& form = main.form();
    EXPECT_EQ(form.clientWidth(), 320);
    EXPECT_EQ(form.clientHeight(), 200);
    // The expected value uses the outer width. Centring the client width would give (1024 - 320) /
    // 2 = 352, which is wrong as soon as the frame has a width of two or more.
    EXPECT_EQ(main.left, (1024 - form.width()) / 2);
    EXPECT_EQ(main.top, (768 - form.height()) / 2);
}

TEST(MainWindow, StartShowsItAndCloseSwitchesDispatchOffBeforeTheWindowGoes)
{
    TConversionScheme scheme;
    TKMainForm& main = *scheme.MainWindow;
    Recorder recorder;
    installLink(main.start, &Recorder::got, &recorder, 1);
    installLink(main.close, &Recorder::got, &recorder, 2);

    vibroconv::startStep();
    EXPECT_TRUE(dispatchOn());
    EXPECT_TRUE(windowOf(scheme)->isVisible());
    EXPECT_EQ(recorder.fired, (std::vector<int>{1}));

    HideWatcher watcher(windowOf(scheme));
    installLink(main.mayClose, &Recorder::answer, &recorder, 0);
    // run() does not return until the window has closed, so the close is queued first and happens
    // once the loop is turning.
    QTimer::singleShot(0, [&] { main.form().close(); });
    app().run();

    EXPECT_EQ(recorder.fired, (std::vector<int>{1, 2}));
    // One hide, with dispatch already off: the close output has fired by then, and nothing can
    // fire while the window goes away.
    EXPECT_EQ(watcher.dispatchWhenHidden, (std::vector<bool>{false}));
    EXPECT_FALSE(dispatchOn());
    EXPECT_FALSE(windowOf(scheme)->isVisible());
    EXPECT_FALSE(app().running());
    EXPECT_TRUE(app().terminated());

    // No link fires any more.
    TData value;
    // The link is still installed, but dispatch is off, so firing it must leave the record as it
    // was.
    fireOutput(main.start, value);
    EXPECT_EQ(recorder.fired, (std::vector<int>{1, 2}));
}

TEST(MainWindow, NonZeroMayCloseKeepsItOpen)
{
    TConversionScheme scheme;
    TKMainForm& main = *scheme.MainWindow;
    Recorder recorder;
    recorder.keepOpen = 1;
    installLink(main.mayClose, &Recorder::answer, &recorder, 0);
    installLink(main.close, &Recorder::got, &recorder, 2);
    vibroconv::startStep();

    main.form().close();
    EXPECT_TRUE(windowOf(scheme)->isVisible());
    EXPECT_TRUE(dispatchOn());
    // The close output fires only after mayClose has agreed, so a refused close leaves no trace.
    // The start output is not linked here.
    EXPECT_TRUE(recorder.fired.empty());

    // mayClose is asked anew at each attempt, so changing the answer is enough to let the second
    // close through.
    recorder.keepOpen = 0;
    main.form().close();
    EXPECT_FALSE(windowOf(scheme)->isVisible());
    EXPECT_EQ(recorder.fired, (std::vector<int>{2}));
    app().processMessages(); // takes the quit message
}

TEST(Program, InformationSwitchShowsTheBoxAndNoWindow)
{
    // In each line the switch is the first argument after the program name, whether it is quoted,
    // the name is empty, or the path has a space inside quotes.
    for (const char* line : {"vibroconv /ih", "vibroconv \"/ih\"", "vibroconv \"\" /ih",
                             "\"/opt/my tools/vibroconv\" /ih"}) {
        BoxCatcher catcher;
        EXPECT_EQ(vibroconv::runProgram(app(), line), 0) << line;
        EXPECT_EQ(catcher.boxes,
                  (std::vector<std::string>{utf8ToCp1251("Сделано в Flowkit.") + "|Flowkit Info"}))
            << line;
        EXPECT_EQ(app().mainForm(), nullptr) << line;
        EXPECT_EQ(TConversionScheme::instance(), nullptr);
    }
}

TEST(Program, AnythingElseStartsTheToolAndClosingEndsItWithZero)
{
    // The switch must match exactly and come first: other case, a longer word or a second position
    // starts the tool. The rest are unbalanced or bare quotes, up to 1,048,576 of them, which must
    // still parse.
    for (const std::string& line :
         {std::string("vibroconv"), std::string("vibroconv /IH"), std::string("vibroconv /ih2"),
          std::string("vibroconv x /ih"), std::string("vibroconv \""),
          std::string("vibroconv \"\"\"\"\""), "vibroconv " + std::string(1 << 20, '"')}) {
        BoxCatcher catcher;
        bool shown = false;
        bool dispatching = false;
        // Queued before runProgram, which blocks until the window closes. The state is noted
        // inside the callback because the scheme is freed by the time runProgram returns.
        QTimer::singleShot(0, [&] {
            TConversionScheme* scheme = TConversionScheme::instance();
            ASSERT_NE(scheme, nullptr);
            shown = windowOf(*scheme)->isVisible();
            dispatching = dispatchOn();
            scheme->MainWindow->form().close();
        });
        // Only the first 40 characters are printed, as the last line is over a million long.
        EXPECT_EQ(vibroconv::runProgram(app(), line), 0) << line.substr(0, 40);
        EXPECT_TRUE(shown) << line.substr(0, 40);
        EXPECT_TRUE(dispatching);
        EXPECT_TRUE(catcher.boxes.empty());
        EXPECT_FALSE(dispatchOn());
        EXPECT_EQ(TConversionScheme::instance(), nullptr); // freed
        EXPECT_EQ(app().mainForm(), nullptr);
        EXPECT_FALSE(app().running());
    }
}
