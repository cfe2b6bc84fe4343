/*
 * Checks the arithmetic behind the applet windows: zoom by slider position, the cell of a tile and
 * the fitting of a window into an area. It works on plain numbers and rectangles, so no window is
 * opened.
 */
#include "applets/applet_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(AppletZoomFactor, RunsFromAQuarterToFiveTimes) {
    // The two halves have different steps: 0.75 / 15 = 0.05 below zero and 4 / 20 = 0.2 above it.
    const struct {
        int position;
        double factor;
    } cases[] = {{-15, 0.25}, {-5, 0.75}, {0, 1.0}, {5, 2.0}, {20, 5.0}, {1, 1.2}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(AppletZoomFactor(c.position, -15, 20), c.factor) << c.position;
}

TEST(TileCell, FillsTheTableRowByRow) {
    const QRect area(10, 20, 800, 600);
    // Indexes past the last cell start again at the first. Sizes round down: 800 / 3 gives 266, so
    // column 2 starts at 10 + 2 * 266 = 542.
    const struct {
        int index, columns, rows;
        QRect cell;
    } cases[] = {
        {0, 2, 1, QRect(10, 20, 400, 600)},  {1, 2, 1, QRect(410, 20, 400, 600)},
        {2, 2, 1, QRect(10, 20, 400, 600)},  {0, 1, 1, area},
        {3, 3, 2, QRect(10, 320, 266, 300)}, {5, 3, 2, QRect(542, 320, 266, 300)},
        {2, 1, 4, QRect(10, 320, 800, 150)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TileCell(c.index, c.columns, c.rows, area), c.cell) << c.index;
}

TEST(FitIntoArea, ShrinksAndMovesTheWindowInside) {
    const QRect area(0, 30, 1000, 700);
    // The size is limited first, then the position: 900 moves to 1000 - 300 = 700.
    const struct {
        QRect window, fitted;
    } cases[] = {
        {QRect(100, 100, 300, 200), QRect(100, 100, 300, 200)},
        {QRect(-50, 0, 300, 200), QRect(0, 30, 300, 200)},
        {QRect(900, 650, 300, 200), QRect(700, 530, 300, 200)},
        {QRect(200, 200, 3000, 2000), area},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitIntoArea(c.window, area), c.fitted);
}

} // namespace
