/*
 * Runs two table-driven tests: MulDiv, which multiplies two ints and divides by a third with
 * rounding, and DesktopCenterPosition, which gives the top left corner that centres a window. Each
 * row holds the inputs with the expected result and runs as a test of its own.
 */
#include "vcl/Screen.h"

#include <gtest/gtest.h>

namespace {

using vcl::DesktopCenterPosition;
using vcl::MulDiv;

struct MulDivCase {
    int a, b, c, result;
};

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsToTheNearestWholeNumberHalvesAwayFromZero)
{
    const MulDivCase& c = GetParam();
    // The operands are printed because the row's test name carries only its index.
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
}

// -13 * 72 / 96 is -9.75 and gives -10; 1 * 1 / -2 is -0.5 and gives -1. 1610612736 * 96 / 72 is
// 2147483648, one past the largest int, so it gives -1. That is also a proper result, as for -1 *
// 1 / 2, so -1 alone does not prove a failure. The smallest int is written -2147483647 - 1 because
// 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, MulDivTest,
                         testing::Values(MulDivCase{9, 96, 72, 12}, MulDivCase{9, 120, 72, 15},
                                         MulDivCase{9, 144, 72, 18}, MulDivCase{-13, 72, 96, -10}, // -9.75
                                         MulDivCase{13, 72, 96, 10}, MulDivCase{-12, 120, 96, -15},
                                         MulDivCase{-12, 144, 96, -18}, MulDivCase{331, 15, 12, 414}, // 413.75
                                         MulDivCase{300, 15, 12, 375}, MulDivCase{5, 15, 12, 6},      // 6.25
                                         MulDivCase{295, 15, 12, 369},                                // 368.75
                                         MulDivCase{1, 1, 2, 1}, MulDivCase{3, 1, 2, 2}, MulDivCase{-1, 1, 2, -1},
                                         MulDivCase{-3, 1, 2, -2}, MulDivCase{1, 1, -2, -1}, MulDivCase{-1, -1, 2, 1},
                                         MulDivCase{1, 1, 3, 0}, MulDivCase{2, 1, 3, 1}, MulDivCase{-2, 1, 3, -1},
                                         // The product is taken in 64 bits before dividing.
                                         MulDivCase{2000000000, 3, 4, 1500000000},
                                         // Dividing by zero, or a result past an int, gives -1.
                                         MulDivCase{5, 7, 0, -1}, MulDivCase{1610612736, 96, 72, -1},
                                         MulDivCase{-1610612737, 96, 72, -1}, MulDivCase{-2147483647 - 1, -1, 1, -1},
                                         MulDivCase{-2147483647 - 1, 1, 1, -2147483647 - 1}));

struct PlacementCase {
    QSize desktop;
    QSize outer;
    QPoint topLeft;
};

class DesktopCenterTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(DesktopCenterTest, CentresOnTheDesktopAndKeepsTheEdgesOnIt)
{
    EXPECT_EQ(DesktopCenterPosition(GetParam().desktop, GetParam().outer), GetParam().topLeft);
}

// Each edge is half the room left over: (1024 - 306) / 2 is 359 and (768 - 356) / 2 is 206. A
// desktop 300 wide would give -3, which is raised to 0; at 305, -1 / 2 comes to 0 by the division
// itself.
INSTANTIATE_TEST_SUITE_P(Cases, DesktopCenterTest,
                         testing::Values(PlacementCase{{1024, 768}, {306, 356}, {359, 206}},
                                         // div rounds toward zero
                                         PlacementCase{{1025, 769}, {306, 356}, {359, 206}},
                                         PlacementCase{{1280, 1024}, {306, 356}, {487, 334}},
                                         // a desktop smaller than the window on one axis puts that edge at 0
                                         PlacementCase{{300, 768}, {306, 356}, {0, 206}},
                                         PlacementCase{{1024, 300}, {306, 356}, {359, 0}},
                                         PlacementCase{{200, 200}, {306, 356}, {0, 0}},
                                         PlacementCase{{305, 355}, {306, 356}, {0, 0}},
                                         PlacementCase{{306, 356}, {306, 356}, {0, 0}}));

} // namespace
