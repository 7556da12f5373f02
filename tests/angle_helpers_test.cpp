/*
 * Table-driven GoogleTest checks of the angle helpers: the inverse sine and cosine, rotation about
 * a centre, the crossing of two lines and a point's place on a segment. Each table is a struct of
 * inputs and expected results that prints as its name, and INSTANTIATE_TEST_SUITE_P turns every
 * row into a named test. Where a helper reports errors, a RecordedErrors object is made before the
 * call and its messages are compared with the row's expectation. The expected values keep the
 * helpers' own rounded constants, a half turn of 3.14159265 and pi taken as 3.14159 for rotation,
 * so several of them sit a few millionths away from the textbook value on purpose.
 */
#include "angle_helpers.h"
#include "recorded_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using testing::RecordedErrors;
using Messages = std::vector<std::string>;

// The half turn that Acos adds for negative arguments and returns at -1; rows compare against it
// exactly, so it must not be replaced by std::numbers::pi.
constexpr double kHalfTurnLimit = 3.14159265;
constexpr double kQuarterTurnLimit = 3.14159265 / 2; // 1.570796325

// ---------------------------------------------------------------- Asin, Acos

struct InverseCase {
    const char *name;
    // Either Asin or Acos, so a single table covers both functions.
    double (*function)(double);
    double x;
    double expected;
    double tolerance; // 0: the exact double
    const char *error; // message expected, or nullptr
};

// Lets a failure name its row rather than dump the struct's bytes.
std::ostream &operator<<(std::ostream &os, const InverseCase &c) { return os << c.name; }

class InverseTrigTest : public ::testing::TestWithParam<InverseCase> {};

TEST_P(InverseTrigTest, ReturnsValueAndReportsOnlyOutOfRange)
{
    const InverseCase &c = GetParam();
    // Made before the call so that it records any message the call reports; an out-of-range
    // argument reports "arcsin error" or "arccos error" and returns 0.
    RecordedErrors errors;
    const double result = c.function(c.x);
    // A tolerance of 0 demands the identical double, which the limit rows need because the helpers
    // return the constant itself there.
    if (c.tolerance == 0)
        EXPECT_EQ(result, c.expected);
    else
        EXPECT_NEAR(result, c.expected, c.tolerance);
    // Exactly the expected message or none: an extra message, or any message for an argument in
    // range, fails the row.
    EXPECT_EQ(errors.messages, c.error ? Messages{c.error} : Messages{});
}

// The last argument names each test after its row, so every row name has to be a valid GoogleTest
// name of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, InverseTrigTest,
    ::testing::Values(
        InverseCase{"AsinOfOneIsTheLimit", Asin, 1, kQuarterTurnLimit, 0, nullptr},
        InverseCase{"AsinAboveSevenNinesIsTheLimit", Asin, 0.99999995, kQuarterTurnLimit, 0, nullptr},
        InverseCase{"AsinOfMinusOneIsTheLimit", Asin, -1, -kQuarterTurnLimit, 0, nullptr},
        // The negative cut-off has six nines only.
        InverseCase{"AsinBelowMinusSixNinesIsTheLimit", Asin, -0.9999995, -kQuarterTurnLimit, 0, nullptr},
        // ...while the positive side still works the arcsine out there: its
        // true value, well short of the limit 1.570796325.
        InverseCase{"AsinJustBelowSevenNinesIsWorkedOut", Asin, 0.9999995, 1.569796326753, 1e-11, nullptr},
        InverseCase{"AsinOfHalf", Asin, 0.5, 0.5235987756, 1e-9, nullptr},
        InverseCase{"AsinOfMinusHalf", Asin, -0.5, -0.5235987756, 1e-9, nullptr},
        InverseCase{"AsinOfZero", Asin, 0, 0, 0, nullptr},
        InverseCase{"AsinJustAboveOneReportsAndGivesZero", Asin, 1.0000001, 0, 0, "arcsin error"},
        InverseCase{"AsinFarBelowMinusOneReportsAndGivesZero", Asin, -2, 0, 0, "arcsin error"},
        InverseCase{"AcosOfTinyPositiveIsTheLimit", Acos, 0.0000005, kQuarterTurnLimit, 0, nullptr},
        InverseCase{"AcosOfTinyNegativeIsTheLimit", Acos, -0.0000005, kQuarterTurnLimit, 0, nullptr},
        InverseCase{"AcosOfHalf", Acos, 0.5, 1.0471975512, 1e-9, nullptr},
        // A negative argument adds the limit's half turn 3.14159265, not pi:
        // 3.14159265 - 60 degrees, 3.6e-9 short of the true 120 degrees.
        InverseCase{"AcosOfMinusHalfAddsTheHalfTurn", Acos, -0.5, 2.0943950988034, 1e-12, nullptr},
        InverseCase{"AcosOfOneIsZero", Acos, 1, 0, 0, nullptr},
        InverseCase{"AcosOfMinusOneIsTheHalfTurn", Acos, -1, kHalfTurnLimit, 0, nullptr},
        InverseCase{"AcosAboveOneReportsAndGivesZero", Acos, 1.5, 0, 0, "arccos error"},
        InverseCase{"AcosBelowMinusOneReportsAndGivesZero", Acos, -1.0000001, 0, 0, "arccos error"}),
    [](const auto &info) { return std::string(info.param.name); });

// The looser 1e-7 tolerance takes in the 3.6e-9 shortfall of the rounded half turn, so this row
// passes whether the half turn is 3.14159265 or true pi.
TEST(InverseTrig, AcosOfMinusHalfIsAboutTwoPointZeroNine)
{
    EXPECT_NEAR(Acos(-0.5), 2.0943951, 1e-7);
}

// ---------------------------------------------------------------- RotatePoint

struct RotateCase {
    const char *name;
    double cx, cy, x, y, angle;
    double expectedX, expectedY;
};

std::ostream &operator<<(std::ostream &os, const RotateCase &c) { return os << c.name; }

class RotatePointTest : public ::testing::TestWithParam<RotateCase> {};

// RotatePoint moves x and y in place, so copies of the row's point are passed and then read back.
TEST_P(RotatePointTest, TurnsAboutTheCentre)
{
    const RotateCase &c = GetParam();
    double x = c.x;
    double y = c.y;
    RotatePoint(c.cx, c.cy, x, y, c.angle);
    EXPECT_NEAR(x, c.expectedX, 1e-9);
    EXPECT_NEAR(y, c.expectedY, 1e-9);
}

// cos and sin of 90 degrees with pi taken as 3.14159: the angle is 1.570795
// radians, 1.3268e-6 short of a quarter turn.
constexpr double kCosQuarter = 1.3267948966775e-6;
// The angle is 90 × 3.14159 / 180 = 1.570795; its cosine is the shortfall 1.3268e-6, and its sine
// is 1 minus half that squared, about 1 − 8.8e-13.
constexpr double kSinQuarter = 0.99999999999912;

// With x' = x·cos − y·sin and y' = x·sin + y·cos: a turn of −90 sends (0, 1) to (kSinQuarter,
// kCosQuarter), and turning (12, 5) about (10, 5) moves the offset (2, 0) to (2·kCos, 2·kSin)
// before the centre is added back.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotatePointTest,
    ::testing::Values(
        RotateCase{"QuarterTurnCounterclockwise", 0, 0, 1, 0, 90, kCosQuarter, kSinQuarter},
        // Both coordinates come from the old point: (1, 1) goes to (-1, 1).
        RotateCase{"BothCoordinatesFromTheOldPoint", 0, 0, 1, 1, 90,
                   kCosQuarter - kSinQuarter, kSinQuarter + kCosQuarter},
        RotateCase{"NegativeAngleTurnsClockwise", 0, 0, 0, 1, -90, kSinQuarter, kCosQuarter},
        RotateCase{"AboutAnotherCentre", 10, 5, 12, 5, 90, 10 + 2 * kCosQuarter, 5 + 2 * kSinQuarter},
        RotateCase{"ZeroAngleKeepsThePoint", 3, 4, -7, 2.5, 0, -7, 2.5}),
    [](const auto &info) { return std::string(info.param.name); });

// EXPECT_NE shows that x does not land on zero: it stays 1.3e-6 off, the cosine of the short
// quarter turn.
TEST(RotatePoint, QuarterTurnMissesTheAxisBecausePiIsShort)
{
    double x = 1;
    double y = 0;
    RotatePoint(0, 0, x, y, 90);
    EXPECT_NE(x, 0.0);
    EXPECT_NEAR(x, 1.3267949e-6, 1e-12); // cos(1.570795)
    EXPECT_NEAR(y, 1.0, 1e-11);
}

// ---------------------------------------------------------------- IntersectLines

TEST(IntersectLines, FindsTheCrossing)
{
    RecordedErrors errors;
    double x = 0;
    double y = 0;
    // The arguments are a point and a direction for each line: through (0, 0) along (1, 0), and
    // through (5, −3) along (0, 1). The lines meet at (5, 0). In the second call, (1, 1) + t(2, 2)
    // and (0, 4) + s(3, −3) meet at t = 0.5 and s = 2/3, which is (2, 2).
    IntersectLines(0, 0, 1, 0, 5, -3, 0, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 5);
    EXPECT_DOUBLE_EQ(y, 0);
    // Unnormalised, oblique directions.
    IntersectLines(1, 1, 2, 2, 0, 4, 3, -3, x, y);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(errors.messages, Messages{});
}

struct ParallelCase {
    const char *name;
    double ux, uy, vx, vy;
};

std::ostream &operator<<(std::ostream &os, const ParallelCase &c) { return os << c.name; }

class IntersectParallelTest : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(IntersectParallelTest, ReportsNoSolutionAndLeavesTheOutputs)
{
    const ParallelCase &c = GetParam();
    RecordedErrors errors;
    // The outputs start at 7 and −8, so the test can see that no result is written when there is
    // no crossing.
    double x = 7;
    double y = -8;
    IntersectLines(0, 0, c.ux, c.uy, 5, -3, c.vx, c.vy, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -8);
    EXPECT_EQ(errors.messages, Messages{"NO SOLUTION"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectParallelTest,
    ::testing::Values(ParallelCase{"SameDirection", 1, 0, 1, 0},
                      ParallelCase{"OppositeDirection", 1, 0, -3, 0},
                      // Perpendicular, but the raw cross product is exactly
                      // 0.00001, which is not above the threshold.
                      ParallelCase{"ShortDirectionsAtTheThreshold", 0.5, 0, 0, 0.00002}),
    [](const auto &info) { return std::string(info.param.name); });

// 0.5 × 0.000021 = 1.05e-5, just above the 0.00001 threshold, so the crossing (5, 0) is still
// found and nothing is reported.
TEST(IntersectLines, ShortDirectionsJustAboveTheThresholdStillMeet)
{
    RecordedErrors errors;
    double x = 7;
    double y = -8;
    IntersectLines(0, 0, 0.5, 0, 5, -3, 0, 0.000021, x, y);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    EXPECT_EQ(errors.messages, Messages{});
}

// ---------------------------------------------------------------- PointOnSegment

struct SegmentCase {
    const char *name;
    double x1, y1, x2, y2, px, py;
    bool inside;
};

std::ostream &operator<<(std::ostream &os, const SegmentCase &c) { return os << c.name; }

class PointOnSegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(PointOnSegmentTest, JudgesByXAlone)
{
    const SegmentCase &c = GetParam();
    EXPECT_EQ(PointOnSegment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.inside);
}

// Both ends count as inside, and half a unit past either end does not. Reversed ends still work: x
// = 2 lies 0.8 of the way from 10 to 0. Somewhere between an x extent of 0.0001, where every point
// is accepted, and 0.0002, where the point is judged, lies the cut-off below which segments are
// treated as upright.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointOnSegmentTest,
    ::testing::Values(
        SegmentCase{"FirstEnd", 0, 0, 10, 0, 0, 0, true},
        SegmentCase{"SecondEnd", 0, 0, 10, 0, 10, 0, true},
        SegmentCase{"Middle", 0, 0, 10, 0, 5, 0, true},
        SegmentCase{"BeyondSecondEnd", 0, 0, 10, 0, 10.5, 0, false},
        SegmentCase{"BeforeFirstEnd", 0, 0, 10, 0, -0.5, 0, false},
        SegmentCase{"EndsInReverseOrder", 10, 3, 0, -3, 2, -1.8, true},
        // The y coordinate is not looked at.
        SegmentCase{"YIgnored", 0, 0, 10, 10, 5, 1000, true},
        SegmentCase{"EndOfAZeroLengthSegment", 2, 3, 2, 3, 2, 3, true},
        // Upright segments: t stays 0 and any point is accepted.
        SegmentCase{"UprightAcceptsAnyPoint", -1, 5, -1, -5, 100, -40, true},
        SegmentCase{"TinyXExtentAcceptsAnyPoint", 0, 0, 0.0001, 7, 9, 9, true},
        SegmentCase{"XExtentJustAboveTheLimitIsJudged", 0, 0, 0.0002, 7, 9, 9, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
