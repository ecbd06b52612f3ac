#include "tests/vcl/TestSupport.h"

#include "vcl/Form.h"
#include "vcl/Panel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace vcl;

constexpr int kLargest = std::numeric_limits<int>::max();

struct BoundsCase {
    const char* what;
    int left, top, width, height;
    QRect kept;
};

class ControlBounds : public testing::TestWithParam<BoundsCase> {};

// A control's far edges stay ints: what would pass the largest int is cut there.
TEST_P(ControlBounds, KeepsTheFarEdgesInts)
{
    const BoundsCase& c = GetParam();
    TForm form(nullptr);
    TPanel* panel = Create<TPanel>(&form);
    panel->SetBounds(c.left, c.top, c.width, c.height);
    EXPECT_EQ(panel->BoundsRect(), c.kept) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ControlBounds,
    testing::Values(BoundsCase{"ordinary", 8, 16, 300, 200, {8, 16, 300, 200}},
                    BoundsCase{
                        "right past the largest int", 2000000000, 5, 500000000, 10, {2000000000, 5, 147483647, 10}},
                    BoundsCase{"down from the largest int", 0, kLargest, 10, 10, {0, kLargest, 10, 0}}),
    [](const testing::TestParamInfo<BoundsCase>& info) { return test_support::TestName(info.param.what); });

// Scaling moves the far edges, so the extent between them may pass an int.
TEST(ControlScaling, CutsAScaledExtentThatWouldPassAnInt)
{
    TForm form(nullptr);
    TPanel* panel = Create<TPanel>(&form);
    panel->SetBounds(-1000000000, 0, 2100000000, 12);
    panel->ScaleBy(15, 12);
    EXPECT_EQ(panel->Left(), -1250000000);
    EXPECT_EQ(panel->Width(), kLargest);
    EXPECT_EQ(panel->Height(), 15);
}

} // namespace
