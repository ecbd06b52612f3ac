/*
 * Checks that PictureOfFortune maps 1 to 8 to the controls Image1 to Image8 and throws for the
 * neighbours 0 and 9.
 */
#include "fortune/FortuneView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace fortune {
namespace {

TEST(FortuneViewTest, EachFortuneHasThePictureOfItsDigit)
{
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(ControlName(PictureOfFortune(number)), "Image" + std::to_string(number));
    EXPECT_THROW(PictureOfFortune(0), std::out_of_range);
    EXPECT_THROW(PictureOfFortune(9), std::out_of_range);
}

} // namespace
} // namespace fortune
