// The bench state against its design: the bench's designed size, the
// single-precision figures, the turns of the scroll positions and the prisms'
// apex angles are written out as designed, which is the point of checking
// them.
#include "bench_state.h"
#include "prisms_and_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvane {
namespace {

constexpr double kDesignedWidth = 8535;
constexpr double kDesignedHeight = 7695;

TEST(BenchState, StartsAtZeroWithTheRedLineSelected)
{
    const BenchState state;
    EXPECT_EQ(state.SelectedLine, 0);
    EXPECT_EQ(state.ApexAngle, 0);
    EXPECT_EQ(state.GlassOffset, 0);
    EXPECT_EQ(state.ApexX, 0);
    EXPECT_EQ(state.ApexY, 0);
}

TEST(BenchState, BenchSizeIsHalvedInSinglePrecision)
{
    BenchState state;
    InitBenchSize(state, kDesignedWidth, kDesignedHeight);
    EXPECT_EQ(state.HalfWidth, 4267.5f);
    EXPECT_EQ(state.HalfHeight, 3847.5f);
}

TEST(BenchState, GlassOffsetCoversTenToTwentyThousandthsInSinglePrecision)
{
    BenchState state;
    InitGlass(state, 0);
    EXPECT_EQ(state.GlassOffset, 0.01f);

    InitGlass(state, 0.5);
    EXPECT_EQ(state.GlassOffset, 0.015f);

    // The largest r the generator can give stays below 0.020 once rounded.
    InitGlass(state, std::nextafter(1.0, 0.0));
    EXPECT_EQ(static_cast<double>(state.GlassOffset), 0.0199999995529651641845703125);
    EXPECT_LT(static_cast<double>(state.GlassOffset), 0.02);
}

TEST(BenchState, ApexStartsAboveThePivotAtTheSinglePrecisionDistance)
{
    BenchState state;
    state.ApexX = 99; // left from an earlier prism
    PlaceApexAtStart(state, kDesignedHeight);
    EXPECT_EQ(static_cast<double>(state.ApexDistance), 307.79998779296875);
    EXPECT_NE(static_cast<double>(state.ApexDistance), 307.8);
    EXPECT_EQ(state.DialRadius, 2565.0f);
    EXPECT_EQ(state.PivotX, 0);
    EXPECT_EQ(state.PivotY, 0);
    EXPECT_EQ(state.ApexX, 0);
    EXPECT_EQ(state.ApexY, 307.79998779296875);
}

struct ScrollCase {
    int position;
    double apexX;
    double apexY;
};

std::ostream &operator<<(std::ostream &os, const ScrollCase &c) { return os << "position " << c.position; }

class RotateToScrollPositionTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(RotateToScrollPositionTest, TurnsTheApexHalfADegreePerStep)
{
    const ScrollCase &c = GetParam();
    BenchState state;
    PlaceApexAtStart(state, kDesignedHeight);
    // Start from another position: rotations must not accumulate.
    RotateToScrollPosition(state, 17);
    RotateToScrollPosition(state, c.position);
    EXPECT_NEAR(state.ApexX, c.apexX, 0.005);
    EXPECT_NEAR(state.ApexY, c.apexY, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, RotateToScrollPositionTest,
    ::testing::Values(ScrollCase{60, 0, 307.8},
                      ScrollCase{0, -153.90, 266.56},   // 30 degrees counterclockwise
                      ScrollCase{120, 153.90, 266.56},  // 30 degrees clockwise
                      ScrollCase{59, -2.686, 307.788},  // half a degree, not a whole one
                      ScrollCase{61, 2.686, 307.788}),  // nor nothing
    [](const auto &info) { return "Position" + std::to_string(info.param.position); });

TEST(BenchState, ScrollPositionSixtyIsExactlyTheStart)
{
    BenchState state;
    PlaceApexAtStart(state, kDesignedHeight);
    RotateToScrollPosition(state, 60);
    EXPECT_EQ(state.ApexX, 0);
    EXPECT_EQ(state.ApexY, 307.79998779296875);
}

TEST(BenchState, PrismIndexSelectsTheApexAngle)
{
    BenchState state;
    const struct {
        int index;
        double degrees;
    } cases[] = {{0, 60}, {1, 50}, {2, 40}};
    for (const auto &c : cases) {
        SelectApexAngle(state, c.index);
        EXPECT_EQ(state.ApexAngle, c.degrees) << "index " << c.index;
    }
}

TEST(BenchState, IndexOutsideTheListLeavesTheApexAngle)
{
    BenchState state;
    SelectApexAngle(state, 1);
    for (int index : {-1, kPrismCount, 100}) {
        SelectApexAngle(state, index);
        EXPECT_EQ(state.ApexAngle, 50) << "index " << index;
    }
}

TEST(BenchState, SelectLineStoresTheIndex)
{
    BenchState state;
    SelectLine(state, 4);
    EXPECT_EQ(state.SelectedLine, 4);
    SelectLine(state, 0);
    EXPECT_EQ(state.SelectedLine, 0);
}

} // namespace
} // namespace quorvane
