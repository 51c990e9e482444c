// The tool's window at a display scaling of VIBROCONV_TEST_SCALE percent, which the test's
// runner sets before the program starts: on Windows the dots per inch of the Wine prefix
// (LogPixels), on Qt its scale factor (QT_SCALE_FACTOR). Everything scales with it: the
// client area, every control in it, and the readout, which shows the same nineteen cells
// as at 100 %, each of its pixels a block of the display's.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "core/PixelImage.h"
#include "led/LedRenderer.h"
#include "tests/support/Grab.h"
#include "win/ScaledImage.h"
#include "win/TApplication.h"
#include "win/TEdit.h"
#include "win/TForm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace flowkit;

namespace {

int scalePercent()
{
    const char* value = std::getenv("VIBROCONV_TEST_SCALE");
    return value ? std::atoi(value) : 0;
}

// A length at 96 dots per inch on the scaled display, rounded as the window systems round.
int scaled(int length)
{
    return (length * scalePercent() + 50) / 100;
}

// The cells of a readout image: runs of columns with a lit pixel in them.
int litCells(const PixelImage& image, std::uint32_t lit)
{
    int cells = 0;
    bool inCell = false;
    for (int x = 0; x < image.width; ++x) {
        bool litColumn = false;
        for (int y = 0; y < image.height && !litColumn; ++y)
            litColumn = image.pixel(x, y) == lit;
        cells += litColumn && !inCell;
        inCell = litColumn;
    }
    return cells;
}

TEST(Scaling, TheWindowItsControlsAndTheReadoutScaleWithTheDisplay)
{
    ASSERT_GE(scalePercent(), 100) << "VIBROCONV_TEST_SCALE (percent) is not set";
    vibroconv::TConversionScheme scheme;
    vibroconv::startStep();
    TApplication::instance()->processMessages();
    // A result longer than the readout: 23 characters, of which 19 cells show.
    scheme.InputEdit->edit().setText("20");
    TApplication::instance()->processMessages();
    ASSERT_EQ(scheme.Readout->shownText(), "0.000000499999999502977");

    const PixelImage client = grab(scheme.MainWindow->form());
    // The client area of 100 % (326 x 199) scaled, give or take what the frame, which the
    // system draws at its own scaling, leaves of the window's outer size (332 x 224).
    EXPECT_GE(client.width, scaled(326) - 1);
    EXPECT_LE(client.width, scaled(332));
    EXPECT_GE(client.height, scaled(199) - 1);
    EXPECT_LE(client.height, scaled(224));
    // Every control has its scaled size and lies wholly inside the client area.
    const std::vector<TKWin*> controls{scheme.InputEdit.get(),   scheme.PromptLabel.get(),
                                       scheme.ResultLabel.get(), scheme.Readout.get(),
                                       scheme.MessageMemo.get(), scheme.ResultEdit.get()};
    for (const TKWin* component : controls) {
        const TControl& c = *component->window();
        SCOPED_TRACE(c.left());
        SCOPED_TRACE(c.top());
        const PixelImage shown = grab(c);
        EXPECT_NEAR(shown.width, scaled(c.width()), 1);
        EXPECT_NEAR(shown.height, scaled(c.height()), 1);
        EXPECT_LE(scaled(c.left() + c.width()), client.width);
        EXPECT_LE(scaled(c.top() + c.height()), client.height);
    }

    // The readout: the picture of 100 %, every pixel a block, so exactly its 19 cells and
    // no part of a twentieth.
    const PixelImage readout = grab(*scheme.Readout->window());
    ASSERT_EQ(readout.width, scaled(285));
    ASSERT_EQ(readout.height, scaled(20));
    PixelImage at100;
    at100.resize(285, 20);
    renderLed(at100, scheme.Readout->shownText(), 0, false,
              LedColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)});
    const PixelImage expected = scaledImage(
        PixelView{at100.width, at100.height, at100.pixels.data()}, readout.width, readout.height);
    EXPECT_EQ(readout.pixels, expected.pixels);
    EXPECT_EQ(litCells(readout, 0xFF00FF00u), 19);
    // The last cell ends as far short of the right edge as at 100 %, scaled.
    int lastLit = 0;
    for (int x = 0; x < readout.width; ++x)
        for (int y = 0; y < readout.height; ++y)
            if (readout.pixel(x, y) == 0xFF00FF00u)
                lastLit = x;
    EXPECT_GE(readout.width - 1 - lastLit, scaled(2) - 1);

    scheme.MainWindow->form().close();
    TApplication::instance()->processMessages();
}

} // namespace
