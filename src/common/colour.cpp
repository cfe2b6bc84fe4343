/*
 * Converts packed colours to hue, luminance and saturation and back in integer arithmetic, and
 * supplies fixed chart colours. The luminance functions convert a colour, change that one
 * component and convert back. Divisions mostly add half the divisor to round, yet a round trip can
 * still shift a channel: grey 128 gets luminance 120 and returns as 127.
 */
#include "common/colour.h"

#include <algorithm>

namespace {

constexpr int HLSMax = 240;
constexpr int RGBMax = 255;
// Stands in for the hue of greys, which have none; HLSToColor ignores it at saturation 0.
constexpr int UndefinedHue = HLSMax * 2 / 3;

int Red(TColorRef c) {
    return c & 0xFF;
}
int Green(TColorRef c) {
    return (c >> 8) & 0xFF;
}
int Blue(TColorRef c) {
    return (c >> 16) & 0xFF;
}

// One channel along the hue circle, between the low level n1 and the high level n2: it rises over
// 0..40, stays at n2 to 120, falls until 160 and is n1 for the rest. Hue is wrapped once, which
// covers the 80 that HLSToColor adds or subtracts.
int HueToRGB(int n1, int n2, int hue) {
    if (hue < 0)
        hue += HLSMax;
    if (hue > HLSMax)
        hue -= HLSMax;
    if (hue < HLSMax / 6)
        return n1 + ((n2 - n1) * hue + HLSMax / 12) / (HLSMax / 6);
    if (hue < HLSMax / 2)
        return n2;
    if (hue < HLSMax * 2 / 3)
        return n1 + ((n2 - n1) * (HLSMax * 2 / 3 - hue) + HLSMax / 12) / (HLSMax / 6);
    return n1;
}

} // namespace

THLS ColorToHLS(TColorRef color) {
    const int r = Red(color), g = Green(color), b = Blue(color);
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    THLS hls;
    hls.luminance = ((cMax + cMin) * HLSMax + RGBMax) / (2 * RGBMax);
    // Greys leave here with saturation 0, before the divisions by diff, which would be zero.
    if (cMax == cMin) {
        hls.hue = UndefinedHue;
        return hls;
    }
    const int sum = cMax + cMin;
    const int diff = cMax - cMin;
    if (hls.luminance <= HLSMax / 2)
        hls.saturation = (diff * HLSMax + sum / 2) / sum;
    else
        hls.saturation = (diff * HLSMax + (2 * RGBMax - sum) / 2) / (2 * RGBMax - sum);
    // Each delta is the channel's distance from the maximum, scaled to 0..40. For pure red they
    // are 0, 40 and 40, so the hue is 40 - 40 = 0.
    const int rDelta = ((cMax - r) * (HLSMax / 6) + diff / 2) / diff;
    const int gDelta = ((cMax - g) * (HLSMax / 6) + diff / 2) / diff;
    const int bDelta = ((cMax - b) * (HLSMax / 6) + diff / 2) / diff;
    if (r == cMax)
        hls.hue = bDelta - gDelta;
    else if (g == cMax)
        hls.hue = HLSMax / 3 + rDelta - bDelta;
    else
        hls.hue = 2 * HLSMax / 3 + gDelta - rDelta;
    // Fuchsia has red as its maximum and gets 0 - 40 = -40, which wraps to 200.
    if (hls.hue < 0)
        hls.hue += HLSMax;
    if (hls.hue > HLSMax)
        hls.hue -= HLSMax;
    return hls;
}

TColorRef HLSToColor(const THLS& hls) {
    const int lum = std::clamp(hls.luminance, 0, HLSMax);
    const int sat = std::clamp(hls.saturation, 0, HLSMax);
    if (sat == 0) {
        const int grey = lum * RGBMax / HLSMax;
        return RGBColor(grey, grey, grey);
    }
    // magic2 is the highest channel level and magic1 the lowest, placed evenly around the
    // luminance. Luminance 120 with saturation 240 gives 240 and 0, the full range.
    const int magic2 = lum <= HLSMax / 2 ? (lum * (HLSMax + sat) + HLSMax / 2) / HLSMax
                                         : lum + sat - (lum * sat + HLSMax / 2) / HLSMax;
    const int magic1 = 2 * lum - magic2;
    auto channel = [&](int hue) {
        return std::clamp((HueToRGB(magic1, magic2, hue) * RGBMax + HLSMax / 2) / HLSMax, 0,
                          RGBMax);
    };
    // Red, green and blue read the same curve a third of the circle apart. At hue 0 red reads 80
    // and gets the high level, while blue reads -80, wrapped to 160, and gets the low one.
    return RGBColor(channel(hls.hue + HLSMax / 3), channel(hls.hue), channel(hls.hue - HLSMax / 3));
}

TColorRef ColorWithLuminance(TColorRef color, int luminance) {
    THLS hls = ColorToHLS(color);
    hls.luminance = std::clamp(luminance, 0, HLSMax);
    return HLSToColor(hls);
}

TColorRef ChangeLuminance(TColorRef color, int step) {
    // The sum may leave the scale; ColorWithLuminance clamps it.
    return ColorWithLuminance(color, ColorToHLS(color).luminance + step);
}

TColorRef DefaultChartColour(int index) {
    static const TColorRef colours[] = {RGBColor(255, 0, 0),    RGBColor(0, 128, 0),
                                        RGBColor(0, 0, 255),    RGBColor(255, 0, 255),
                                        RGBColor(255, 153, 51), RGBColor(128, 0, 128)};
    // The index wraps both ways: 6 gives red again and -1 gives purple. The second remainder is
    // needed because % keeps the sign of a negative index.
    return colours[((index % 6) + 6) % 6];
}

// The array is static, so the pointer stays valid and must not be freed; indices run from 0 to
// ChartPaletteSize - 1.
const TColorRef* ChartPalette() {
    // Eight columns of five rows: dark shades first, then full, light and pale ones.
    static const TColorRef colours[ChartPaletteSize] = {
        RGBColor(0, 0, 0),       RGBColor(153, 51, 0),    RGBColor(51, 51, 0),
        RGBColor(0, 51, 0),      RGBColor(0, 51, 102),    RGBColor(0, 0, 128),
        RGBColor(51, 51, 153),   RGBColor(51, 51, 51),    RGBColor(128, 0, 0),
        RGBColor(255, 102, 0),   RGBColor(128, 128, 0),   RGBColor(0, 128, 0),
        RGBColor(0, 128, 128),   RGBColor(0, 0, 255),     RGBColor(102, 102, 153),
        RGBColor(128, 128, 128), RGBColor(255, 0, 0),     RGBColor(255, 153, 0),
        RGBColor(153, 204, 0),   RGBColor(51, 153, 102),  RGBColor(51, 204, 204),
        RGBColor(51, 102, 255),  RGBColor(128, 0, 128),   RGBColor(150, 150, 150),
        RGBColor(255, 0, 255),   RGBColor(255, 204, 0),   RGBColor(255, 255, 0),
        RGBColor(0, 255, 0),     RGBColor(0, 255, 255),   RGBColor(0, 204, 255),
        RGBColor(153, 51, 102),  RGBColor(192, 192, 192), RGBColor(255, 153, 204),
        RGBColor(255, 204, 153), RGBColor(255, 255, 153), RGBColor(204, 255, 204),
        RGBColor(204, 255, 255), RGBColor(153, 204, 255), RGBColor(204, 153, 255),
        RGBColor(255, 255, 255)};
    return colours;
}
