/*
 * Checks the conversion between RGB colours and hue, luminance and saturation on a scale of 0 to
 * 240, in both directions, and the two functions that set or shift the luminance of a colour.
 */
#include "common/colour.h"

#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(Colour, ToHLSOnThe240Scale) {
    // Red, green and blue lie 80 hue steps apart. Greys have no hue of their own and must report
    // 160 with saturation 0.
    struct Case {
        TColorRef color;
        int h, l, s;
    } cases[] = {
        {RGBColor(255, 0, 0), 0, 120, 240},     {RGBColor(0, 255, 0), 80, 120, 240},
        {RGBColor(0, 0, 255), 160, 120, 240},   {RGBColor(0, 0, 128), 160, 60, 240},
        {RGBColor(255, 255, 255), 160, 240, 0}, {RGBColor(0, 0, 0), 160, 0, 0},
        {RGBColor(128, 128, 128), 160, 120, 0},
    };
    for (const Case& c : cases) {
        const THLS hls = ColorToHLS(c.color);
        EXPECT_EQ(hls.hue, c.h) << std::hex << c.color;
        EXPECT_EQ(hls.luminance, c.l) << std::hex << c.color;
        EXPECT_EQ(hls.saturation, c.s) << std::hex << c.color;
    }
}

TEST(Colour, RoundTripsPrimaryAndMixedColours) {
    for (TColorRef c : {RGBColor(255, 0, 0), RGBColor(0, 128, 0), RGBColor(0, 0, 128),
                        RGBColor(255, 255, 0), RGBColor(0, 0, 0), RGBColor(255, 255, 255)})
        EXPECT_EQ(HLSToColor(ColorToHLS(c)), c) << std::hex << c;
}

TEST(Colour, LuminanceChanges) {
    EXPECT_EQ(ColorWithLuminance(RGBColor(255, 0, 0), 220), RGBColor(255, 213, 213));
    EXPECT_EQ(ColorWithLuminance(RGBColor(255, 0, 0), 240), RGBColor(255, 255, 255));
    // Red has luminance 120, so -40 gives 80, and 80/120 of 255 is 170.
    EXPECT_EQ(ChangeLuminance(RGBColor(255, 0, 0), -40), RGBColor(170, 0, 0));
    // A shift past either end stops at 240 (white) or 0 (black).
    EXPECT_EQ(ChangeLuminance(RGBColor(255, 0, 0), 500), RGBColor(255, 255, 255));
    EXPECT_EQ(ChangeLuminance(RGBColor(255, 0, 0), -500), RGBColor(0, 0, 0));
}

} // namespace
