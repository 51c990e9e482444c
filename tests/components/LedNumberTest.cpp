// The readout through its component and its window: what its pixels show.
#include "app/TConversionScheme.h"
#include "components/TKLedNumber.h"
#include "components/TKMainForm.h"
#include "core/Cp1251.h"
#include "tests/support/Grab.h"
#include "tests/support/qt/Widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

#include <set>
#include <string>

using namespace flowkit;
using vibroconv::TConversionScheme;

namespace {

constexpr std::uint32_t black = 0xFF000000u;
constexpr std::uint32_t green = 0xFF00FF00u;
constexpr std::uint32_t red = 0xFFFF0000u;
constexpr std::uint32_t darkGreen = 0xFF008000u;

// Reads the characters shown by a readout 20 pixels high (13-pixel cells every 15 pixels)
// from `count` cells, the first with its left edge at x0: each segment is looked at in its
// middle; a cell with no segment but its point lit is ".", an empty one " ".
std::string readCells(const PixelImage& image, int x0, int count, std::uint32_t lit = green)
{
    static const struct
    {
        unsigned pattern;
        char c;
    } patterns[] = {{0b0111111, '0'}, {0b0000110, '1'}, {0b1011011, '2'}, {0b1001111, '3'},
                    {0b1100110, '4'}, {0b1101101, '5'}, {0b1111101, '6'}, {0b0000111, '7'},
                    {0b1111111, '8'}, {0b1101111, '9'}, {0b1000000, '-'}, {0b0001000, '_'}};
    std::string out;
    for (int i = 0; i < count; ++i) {
        const int x = x0 + 15 * i;
        const int samples[7][2] = {{x + 6, 0}, {x + 12, 5}, {x + 12, 15}, {x + 6, 19},
                                   {x, 15},    {x, 5},      {x + 6, 10}};
        unsigned pattern = 0;
        for (int s = 0; s < 7; ++s)
            if (image.pixel(samples[s][0], samples[s][1]) == lit)
                pattern |= 1u << s;
        char c = pattern == 0 ? (image.pixel(x + 11, 18) == lit ? '.' : ' ') : '#';
        for (const auto& p : patterns)
            if (p.pattern == pattern)
                c = p.c;
        out += c;
    }
    return out;
}

std::set<std::uint32_t> coloursOf(const std::vector<std::uint32_t>& pixels)
{
    return {pixels.begin(), pixels.end()};
}

void show(TKLedNumber& readout, const TData& value)
{
    TData d = value;
    readout.showValue(d, 0);
}

TData real(double x)
{
    TData d;
    makeReal(d, x);
    return d;
}

TData text(const std::string& s)
{
    TData d;
    makeString(d, s);
    return d;
}

// A readout of the scheme's size and colours on a window of its own.
struct Readout : ::testing::Test
{
    Readout()
    {
        form.initialize();
        led.setBounds(20, 90, 285, 20);
        led.look3D = lookFlat;
    }
    TKMainForm form;
    TKLedNumber led{&form};
};

} // namespace

TEST(SchemeReadout, AtStartNineteenDashesFillItsWidth)
{
    TConversionScheme scheme;
    const TKLedNumber& readout = *scheme.Readout;
    EXPECT_EQ(readout.shownText(), std::string(19, '-'));
    const PixelImage& image = readout.image();
    ASSERT_EQ(image.width, 285);
    ASSERT_EQ(image.height, 20);
    EXPECT_EQ(readCells(image, 0, 19), std::string(19, '-'));
    for (int i = 0; i < 19; ++i) {
        for (int x = 15 * i + 1; x <= 15 * i + 11; ++x)
            EXPECT_EQ(image.pixel(x, 10), green) << x; // the bar spans the cell
        for (int y = 0; y < 20; ++y) {                 // two empty columns after each cell
            EXPECT_EQ(image.pixel(15 * i + 13, y), black);
            EXPECT_EQ(image.pixel(15 * i + 14, y), black);
        }
    }
    EXPECT_EQ(coloursOf(image.pixels), (std::set<std::uint32_t>{black, green}));

    // The window shows the image: a paint copies it, at the readout's place.
    QWidget* window = widgetOf(*scheme.Readout->window());
    EXPECT_EQ(window->geometry(), QRect(20, 90, 285, 20));
    const PixelImage shown = grab(*scheme.Readout->window());
    EXPECT_EQ(shown.pixels, image.pixels);
}

TEST(SchemeReadout, ResultsAsTheResultBoxShowsThem)
{
    TConversionScheme scheme;
    TKLedNumber& readout = *scheme.Readout;

    show(readout, real(0.00499999997514887)); // the result for 100 dB
    EXPECT_EQ(readout.shownText(), "0.00499999997514887");
    EXPECT_EQ(readCells(readout.image(), 0, 19), "0.00499999997514887"); // all 19 cells

    show(readout, real(0.000000499999999502977)); // for 20 dB: 23 characters
    EXPECT_EQ(readout.shownText(), "0.000000499999999502977");
    EXPECT_EQ(readCells(readout.image(), 0, 19), "0.00000049999999950"); // cut after 19

    show(readout, real(-5));
    EXPECT_EQ(readCells(readout.image(), 0, 2), "-5");

    show(readout, TData{}); // an empty value blanks it
    EXPECT_EQ(readout.shownText(), "");
    EXPECT_EQ(coloursOf(readout.image().pixels), (std::set<std::uint32_t>{black}));
    EXPECT_EQ(coloursOf(grab(*readout.window()).pixels), (std::set<std::uint32_t>{black}));
}

TEST_F(Readout, AlignmentPlacesTheRow)
{
    const std::string longText = "0.000000499999999502977";
    const struct
    {
        int alignment;
        std::string text;
        int x0;
    } cases[] = {
        {0, "12", 0},       {1, "12", 255}, // the last cell ends two pixels short of the right edge
        {2, "12", 127},                     // (285 - 30) div 2
        {7, "12", 127},                     // any other value centres too
        {1, longText, -60},                 // loses its first four characters
        {2, longText, -30},                 // truncated toward zero
    };
    for (const auto& c : cases) {
        led.textAlignment = c.alignment;
        led.initialize();
        show(led, text(c.text));
        const int first = c.x0 < 0 ? -c.x0 / 15 : 0;
        const int visible = std::min<int>(int(c.text.size()) - first, 19);
        EXPECT_EQ(readCells(led.image(), c.x0 + 15 * first, visible), c.text.substr(first, visible))
            << c.alignment << " " << c.text;
        if (c.alignment == 1) {
            for (int y = 0; y < 20; ++y)
                EXPECT_EQ(led.image().pixel(283, y) | led.image().pixel(284, y), black);
        }
    }
}

TEST_F(Readout, InitialTextShowsAtSetUpAndResizingRendersAgain)
{
    led.initialText = "12:3";
    led.initialize();
    EXPECT_EQ(readCells(led.image(), 0, 4), "12 3");     // the colon has no segments
    EXPECT_EQ(led.image().pixel(15 * 2 + 6, 5), green);  // its upper dot
    EXPECT_EQ(led.image().pixel(15 * 2 + 6, 15), green); // its lower dot

    led.setBounds(20, 90, 100, 40);
    EXPECT_EQ(led.image().width, 100);
    EXPECT_EQ(led.image().height, 40);
    EXPECT_EQ(grab(*led.window()).pixels, led.image().pixels);
    // Cells of a 40-pixel readout: w = 24, so "1" has its right bars on column 24.
    EXPECT_EQ(led.image().pixel(24, 10), green);
    EXPECT_EQ(led.image().pixel(24, 30), green);
}

// The readout's settings that the scheme leaves off, each as the readout is described
// with it on: a row sets the readout up to show "1", then moves the mouse in or out.
TEST_F(Readout, SettingsTheSchemeLeavesOff)
{
    constexpr std::uint32_t darkRed = 0xFF800000u;
    constexpr std::uint32_t blue = 0xFF0000FFu;
    enum Mouse
    {
        none,
        enters,
        entersAndLeaves
    };
    const struct
    {
        const char* name;
        bool showUnlit;
        bool hoverHighlight;
        Mouse mouse;
        bool highlighted;
        std::uint32_t back, lit, unlit; // at a background, a lit and an unlit pixel
    } cases[] = {
        {"the scheme's", false, false, none, false, black, green, black},
        {"unlit segments shown", true, false, none, false, black, green, darkGreen},
        {"hover highlight off: the mouse changes nothing", true, false, enters, false, black, green,
         darkGreen},
        {"hover highlight: the hover colours while the mouse is in", true, true, enters, true, blue,
         red, darkRed},
        {"hover highlight: the normal colours once it has left", true, true, entersAndLeaves, false,
         black, green, darkGreen},
    };
    const QPointF inside(5, 5);
    led.initialText = "1";
    led.hoverBackColor = rgbColor(0, 0, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        led.showUnlit = c.showUnlit;
        led.hoverHighlight = c.hoverHighlight;
        led.initialize();
        QWidget* window = widgetOf(*led.window());
        if (c.mouse != none) {
            QEnterEvent enter(inside, inside, inside);
            QApplication::sendEvent(window, &enter);
        }
        if (c.mouse == entersAndLeaves) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(window, &leave);
        }
        EXPECT_EQ(led.highlighted(), c.highlighted);
        EXPECT_EQ(led.image().pixel(13, 10), c.back); // between the first two cells
        EXPECT_EQ(led.image().pixel(12, 5), c.lit);
        EXPECT_EQ(led.image().pixel(6, 0), c.unlit); // the top segment, unlit in a "1"
        EXPECT_EQ(grab(*led.window()).pixels, led.image().pixels);
    }
}

TEST_F(Readout, AnyTextRendersWithoutHarm)
{
    led.initialize();
    const std::string nines(100000, '8');
    const struct
    {
        std::string text;
        int alignment;
        std::string seen;
    } cases[] = {
        {std::string("\x01\x02\r\n\t\x7f\0-", 8), 0, "       -"}, // no pattern: empty cells
        {utf8ToCp1251("中文 E+"), 0, "     "}, // "??" from the window layer's edge
        {nines, 0, std::string(19, '8')},
        {nines, 1, std::string(19, '8')},
        {nines, 2, std::string(18, '8')}, // the row starts 7 pixels before the left edge
    };
    for (const auto& c : cases) {
        led.textAlignment = c.alignment;
        show(led, text(c.text));
        EXPECT_EQ(led.shownText(), c.text);
        const int n = int(c.text.size());
        const int x0 = c.alignment == 0 ? 0 : c.alignment == 1 ? 285 - 15 * n : (285 - 15 * n) / 2;
        const int first = x0 < 0 ? (-x0 + 14) / 15 : 0; // the first whole cell
        EXPECT_EQ(readCells(led.image(), x0 + 15 * first, int(c.seen.size())), c.seen);
    }
}

TEST_F(Readout, LinkedDataInputSuppliesTheText)
{
    struct Provider : TObject
    {
        void answer(TData& d, std::uint16_t) { makeString(d, "42"); }
    } provider;
    led.initialize();
    installLink(led.displayText, &Provider::answer, &provider, 0);
    setDispatch(true);
    show(led, real(5));
    setDispatch(false);
    EXPECT_EQ(led.shownText(), "42");
}
