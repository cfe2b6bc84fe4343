#pragma once

#include <cstdint>

// Colours as stored in the databases: 0x00BBGGRR.
using TColorRef = std::uint32_t;

// Hue, luminance and saturation on the 0..240 scale.
struct THLS {
    int hue = 0;
    int luminance = 0;
    int saturation = 0;
};

THLS ColorToHLS(TColorRef color);
TColorRef HLSToColor(const THLS& hls);
// The colour with its luminance replaced (clamped to 0..240).
TColorRef ColorWithLuminance(TColorRef color, int luminance);
// The colour with its luminance moved by step: lighter for a positive step, darker otherwise.
TColorRef ChangeLuminance(TColorRef color, int step);

constexpr TColorRef RGBColor(int r, int g, int b) {
    return static_cast<TColorRef>(r) | (static_cast<TColorRef>(g) << 8) |
           (static_cast<TColorRef>(b) << 16);
}

// "No colour" and the system's window text colour, as the databases keep them.
constexpr TColorRef clNone = 0x1FFFFFFF;
constexpr TColorRef clWindowText = 0xFF000008;

// A colour as the databases store it: the 32 bits as a signed integer.
constexpr int ColorToStored(TColorRef color) {
    return static_cast<int>(color);
}
constexpr TColorRef ColorFromStored(long long value) {
    return static_cast<TColorRef>(value);
}

// The automatic colour of the channel at this place: red, green, blue, fuchsia, orange, purple.
TColorRef DefaultChartColour(int index);
// The forty colours a chart colour chooser offers, in its order.
const TColorRef* ChartPalette();
constexpr int ChartPaletteSize = 40;
