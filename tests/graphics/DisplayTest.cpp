#include "vcl/graphics/Display.h"

#include "Fixtures.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(DisplayDepth, IsThePrimaryScreensDepthUntilSet)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(vcl::DisplayDepth(), QGuiApplication::primaryScreen()->depth());
    {
        const fixtures::ScopedDisplayDepth depth(8);
        EXPECT_EQ(vcl::DisplayDepth(), 8);
    }
    EXPECT_EQ(vcl::DisplayDepth(), QGuiApplication::primaryScreen()->depth());
}

} // namespace
