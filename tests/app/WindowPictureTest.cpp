// The whole window at 100 %, pixel for pixel, as the user sees it after each of a few
// entries typed into it: its client area and each of its controls, compared by a checksum
// of their pixels with the pictures they have shown so far, on each window system (Qt's
// offscreen platform with the fonts the project's setup installs; Win32 under Wine). A
// change that moves one pixel of the labels, the boxes, their text or the readout fails
// here. When the pictures differ, the client area's is written as a PPM file beside the
// test for a look, and the checksum is printed.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "core/MessageBox.h"
#include "core/PixelImage.h"
#include "tests/support/Grab.h"
#include "tests/support/KeyInput.h"
#include "tests/support/WindowTesting.h"
#include "win/TApplication.h"
#include "win/TEdit.h"
#include "win/TForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

// FNV-1a over the sizes and pixels of the pictures, in their order.
std::uint64_t checksum(const std::vector<PixelImage>& pictures)
{
    std::uint64_t h = 14695981039346656037u;
    const auto add = [&h](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFFu;
            h *= 1099511628211u;
        }
    };
    for (const PixelImage& image : pictures) {
        add(std::uint32_t(image.width));
        add(std::uint32_t(image.height));
        for (const std::uint32_t p : image.pixels)
            add(p);
    }
    return h;
}

void writePicture(const PixelImage& image, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
    for (const std::uint32_t p : image.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                      static_cast<unsigned char>(p >> 8),
                                      static_cast<unsigned char>(p)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

TEST(WindowPicture, EachEntryShowsTheWindowAsItWas)
{
    const MessageBoxHook previous =
        setMessageBoxHook([](const std::string&, const std::string&) {});
    stillCarets();
    vibroconv::TConversionScheme scheme;
    vibroconv::startStep();
    ASSERT_TRUE(activate(scheme.MainWindow->form()));
    TEdit& input = scheme.InputEdit->edit();
    ASSERT_TRUE(input.focused());
    const TKWin* const controls[] = {scheme.PromptLabel.get(), scheme.InputEdit.get(),
                                     scheme.ResultLabel.get(), scheme.Readout.get(),
                                     scheme.ResultEdit.get(),  scheme.MessageMemo.get()};

    const struct
    {
        const char* name;
        const char* typed; // after the whole text is selected
        std::uint64_t qt;
        std::uint64_t win32;
    } pictures[] = {
        {"start", nullptr, 13661067523556583481u, 11015433991816090001u},
        {"20", "20", 17223775738188597341u, 17707710464635838607u},
        {"120.5", "120.5", 15536407064877528809u, 14777194685323431222u},
        {"one-warning", "-5", 12338456912317341989u, 9298644345383023788u},
        {"three-warnings", "-555", 17410793433577371097u, 4891741857337448796u},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        if (p.typed) {
            pressLetter(input, 'A', keyControl);
            typeText(input, p.typed);
        }
        TApplication::instance()->processMessages();
        std::vector<PixelImage> shown{grab(scheme.MainWindow->form())};
        for (const TKWin* c : controls)
            shown.push_back(grab(*c->window()));
#ifdef _WIN32
        const std::uint64_t expected = p.win32;
#else
        const std::uint64_t expected = p.qt;
#endif
        const std::uint64_t got = checksum(shown);
        if (got != expected) {
            const std::string path = std::string("window-") + p.name + ".ppm";
            writePicture(shown.front(), path);
            ADD_FAILURE() << "the window differs from its picture: checksum " << got
                          << "u, written to " << path;
        }
    }
    scheme.MainWindow->form().close();
    TApplication::instance()->processMessages();
    setMessageBoxHook(previous);
}

} // namespace
