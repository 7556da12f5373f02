// The ray trace against the figures measured on the designed bench: those
// figures (corners, deviations, the source point) are written out as they
// were measured, which is the point of checking them.
#include "angle_helpers.h"
#include "named_rows.h"
#include "ray_trace.h"
#include "recorded_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using testing::PrismWithApex;
using testing::RecordedErrors;
using Messages = std::vector<std::string>;

constexpr int kPrism60 = PrismWithApex(60);
constexpr int kPrism50 = PrismWithApex(50);
constexpr int kPrism40 = PrismWithApex(40);
constexpr double kDegreesToRadians = kPi / 180;

// The largest r below 1: the top of the glass range.
const double kLastR = std::nextafter(1.0, 0.0);

// The glass of the figures below: r = 0.5 gives GlassOffset 0.015.
constexpr double kMiddleGlass = 0.5;

// Notes the steps the trace reports, in order.
struct StepLog : TraceObserver {
    std::vector<std::string> steps;
    std::vector<std::array<double, 4>> segments;

    void PrismPlaced(const BenchState &state, const RayTrace &trace) override
    {
        steps.push_back("prism placed, apex angle " + std::to_string(state.ApexAngle) + ", x0 " +
                        std::to_string(trace.x0));
    }
    void BeamEntered(const RayTrace &trace) override
    {
        steps.push_back("beam entered at " + std::to_string(trace.Ex));
    }
    void RaySegment(int k, double x1, double y1, double x2, double y2) override
    {
        steps.push_back("segment of line " + std::to_string(k));
        segments.push_back({x1, y1, x2, y2});
    }
};

RayTrace TraceAt(BenchState &state, int prism, int position)
{
    RotateToScrollPosition(state, position);
    return TraceBench(state, prism);
}

double Degrees(double radians) { return 180 * radians / kPi; }

TEST(RayTrace, IndexTableFollowsTheRedIndex)
{
    BenchState state = DesignedBench(kMiddleGlass);
    RayTrace trace;
    BuildIndexTable(state, trace);
    // The designed lines' indices, RED to PURPLE.
    const double expected[] = {1.515, 1.522, 1.530, 1.542, 1.555, 1.563};
    for (std::size_t k = 0; k < std::size(expected); ++k)
        EXPECT_NEAR(trace.n.at(k), expected[k], 1e-7) << "line " << k;
    EXPECT_NEAR(trace.n[5] - trace.n[0], 0.048, 1e-12);
    // n[0] carries the single-precision glass offset.
    EXPECT_EQ(trace.n[0], static_cast<double>(0.015f) + 1.5);
}

TEST(RayTrace, SourcePointRoundsHalvesToEven)
{
    BenchState state;
    RayTrace trace;
    const struct {
        float halfWidth;
        int x0;
    } cases[] = {{4267.5f, -3468}, {4266.5f, -3466}, {4267.25f, -3467}, {4267.75f, -3468}, {700.5f, 100}};
    for (const auto &c : cases) {
        state.HalfWidth = c.halfWidth;
        FindSourcePoint(state, trace);
        EXPECT_EQ(trace.x0, c.x0) << "HalfWidth " << c.halfWidth;
    }
}

TEST(RayTrace, SixtyDegreePrismAtStartHasTheDesignedCorners)
{
    RecordedErrors errors;
    BenchState state = DesignedBench(kMiddleGlass);
    const RayTrace trace = TraceAt(state, kPrism60, kStartScrollPosition);
    EXPECT_NEAR(state.ApexX, 0, 1e-9);
    EXPECT_NEAR(state.ApexY, 307.8, 0.005);
    EXPECT_NEAR(state.Base1X, -461.70, 0.005);
    EXPECT_NEAR(state.Base1Y, -491.89, 0.005);
    EXPECT_NEAR(state.Base2X, 461.70, 0.005);
    EXPECT_NEAR(state.Base2Y, -491.89, 0.005);
    EXPECT_EQ(trace.x0, -3468);
    EXPECT_NEAR(trace.Ex, -177.71, 0.005);
    EXPECT_NEAR(trace.Ey, 0, 1e-9);
    // Both sides are three apex distances long.
    EXPECT_NEAR(std::hypot(state.ApexX - state.Base1X, state.ApexY - state.Base1Y),
                3 * 307.79998779296875, 1e-6);
    EXPECT_NEAR(std::hypot(state.ApexX - state.Base2X, state.ApexY - state.Base2Y),
                3 * 307.79998779296875, 1e-6);
    EXPECT_EQ(errors.messages, Messages{});
}

TEST(RayTrace, ReflectedLinesLeaveTowardsTheLowerLeft)
{
    BenchState state = DesignedBench(kMiddleGlass);
    const RayTrace trace = TraceAt(state, kPrism60, kStartScrollPosition);
    for (int k = 0; k < kLineCount; ++k) {
        const LineTrace &ray = trace.rays[k];
        const bool reflected = k >= 2; // GREEN to PURPLE
        EXPECT_EQ(ray.Fx < ray.Xx, reflected) << "line " << k;
        EXPECT_LT(ray.Fy, ray.Xy) << "line " << k;
        EXPECT_NEAR(std::hypot(ray.Fx - ray.Xx, ray.Fy - ray.Xy), 4000, 1e-6) << "line " << k;
        // Every line leaves through the exit face.
        EXPECT_TRUE(PointOnSegment(state.Base2X, state.Base2Y, state.ApexX, state.ApexY, ray.Xx, ray.Xy))
            << "line " << k;
    }
}

// A trace with the deviations given to two decimals; unknown ones are empty.
struct TraceCase {
    const char *name;
    int prism;
    int position;
    double incidenceDegrees;
    std::optional<double> D[kLineCount];
};

std::ostream &operator<<(std::ostream &os, const TraceCase &c) { return os << c.name; }

class TraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceTest, MatchesTheMeasuredFigures)
{
    const TraceCase &c = GetParam();
    RecordedErrors errors;
    BenchState state = DesignedBench(kMiddleGlass);
    const RayTrace trace = TraceAt(state, c.prism, c.position);
    EXPECT_NEAR(Degrees(trace.i1), c.incidenceDegrees, 0.005);
    for (int k = 0; k < kLineCount; ++k) {
        if (c.D[k]) {
            EXPECT_NEAR(trace.D[k], *c.D[k], 0.005) << "line " << k;
        }
    }
    EXPECT_EQ(errors.messages, Messages{});
}

const std::optional<double> _; // a deviation not given

INSTANTIATE_TEST_SUITE_P(
    Figures, TraceTest,
    ::testing::Values(
        TraceCase{"Prism60AtStart", kPrism60, 60, 30, {51.31, 54.23, 109.07, 108.92, 108.76, 108.66}},
        TraceCase{"Prism60NearMinimum", kPrism60, 98, 49, {38.49, 39.11, 39.83, 40.92, 42.14, 42.90}},
        TraceCase{"Prism60AtPositionZeroReflectsAll", kPrism60, 0, 0, {60, 60, 60, 60, 60, 60}},
        TraceCase{"Prism40AtStart", kPrism40, 60, 20, {23.37, _, _, _, _, 25.92}},
        TraceCase{"Prism40AtPositionZero", kPrism40, 0, 10, {26.55, _, _, _, _, 29.93}},
        TraceCase{"Prism40AtPosition40", kPrism40, 40, 10, {26.55, _, _, _, _, 29.93}},
        TraceCase{"Prism40AtNormalIncidence", kPrism40, 20, 0, {36.86, _, _, _, 48.25, 100}},
        TraceCase{"Prism50AtPositionZeroReflectsAll", kPrism50, 0, 5, {88.30, _, _, _, _, 88.20}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RayTrace, MinimumDeviationOfTheSixtyDegreePrismIsNearPosition98)
{
    // The red mark turns back at position 98: its neighbours deviate more.
    BenchState state = DesignedBench(kMiddleGlass);
    const double at97 = TraceAt(state, kPrism60, 97).D[0];
    const double at98 = TraceAt(state, kPrism60, 98).D[0];
    const double at99 = TraceAt(state, kPrism60, 99).D[0];
    EXPECT_LT(at98, at97);
    EXPECT_LT(at98, at99);
}

TEST(RayTrace, BeamMeetingTheFaceFromBehindMirrorsTheDeviations)
{
    // Below normal incidence the inside ray is still turned counterclockwise,
    // so each position deviates exactly like its mirror about normal incidence.
    BenchState state = DesignedBench(kMiddleGlass);
    for (int offset = 1; offset <= 20; ++offset) {
        const RayTrace below = TraceAt(state, kPrism40, 20 - offset);
        const RayTrace above = TraceAt(state, kPrism40, 20 + offset);
        for (int k = 0; k < kLineCount; ++k)
            EXPECT_NEAR(below.D[k], above.D[k], 1e-6) << "offset " << offset << " line " << k;
    }
}

TEST(RayTrace, UprightEntryFaceGivesZeroIncidenceWithoutError)
{
    RecordedErrors errors;
    const struct {
        int prism;
        int position;
    } upright[] = {{kPrism60, 0}, {kPrism50, 10}, {kPrism40, 20}};
    for (const auto &c : upright) {
        BenchState state = DesignedBench(kMiddleGlass);
        const RayTrace trace = TraceAt(state, c.prism, c.position);
        EXPECT_NEAR(trace.N1x, 1, 1e-9);
        EXPECT_LE(trace.N1x, 1);
        EXPECT_NEAR(trace.i1, 0, 1e-6);
    }
    EXPECT_EQ(errors.messages, Messages{});
}

TEST(RayTrace, ScaleOriginOfEachPrismHoldsOverTheWholeGlassRange)
{
    RecordedErrors errors;
    // The scale origin in the prisms' table is a fact: no glass of the
    // program gives another.
    for (int prism = 0; prism < kPrismCount; ++prism) {
        for (double r : {0.0, 0.1, 0.25, 0.5, 0.75, 0.9, kLastR}) {
            BenchState state = DesignedBench(r);
            const RayTrace trace = TraceAt(state, prism, kStartScrollPosition);
            EXPECT_EQ(ScaleOrigin(trace.n[0], state.ApexAngle), kPrisms[prism].scaleOrigin)
                << "prism " << prism << " r " << r;
        }
    }
    EXPECT_EQ(errors.messages, Messages{});
}

TEST(RayTrace, ScaleOriginIsTwoToThreeDegreesBelowTheMinimum)
{
    // 60 degrees, n = 1.515: Dmin is about 38.5, so the scale starts at 36.
    EXPECT_EQ(ScaleOrigin(1.515, 60 * kDegreesToRadians), 36);
    // The minimum deviation is rounded down to whole degrees, then less 2.
    const double apex = 60 * kDegreesToRadians;
    const auto indexFor = [apex](double minimumDeviation) {
        return std::sin((apex + minimumDeviation * kDegreesToRadians) / 2) / std::sin(apex / 2);
    };
    EXPECT_EQ(ScaleOrigin(indexFor(39.9), apex), 37);
    EXPECT_EQ(ScaleOrigin(indexFor(40.1), apex), 38);
}

TEST(RayTrace, ApexAngleIsDegreesWhenChosenAndRadiansAfterPlacing)
{
    BenchState state = DesignedBench(kMiddleGlass);
    SelectApexAngle(state, kPrism50);
    EXPECT_EQ(state.ApexAngle, 50);
    PlacePrism(state, kPrism50);
    EXPECT_EQ(state.ApexAngle, 50 * kPi / 180);
}

TEST(RayTrace, PrismKeepsItsShapeWhileNothingIsSelected)
{
    // After a prism has been picked, the user may type over the list's text:
    // every redraw then runs with no selection, and must keep the prism.
    RecordedErrors errors;
    for (int prism = 0; prism < kPrismCount; ++prism) {
        BenchState state = DesignedBench(kMiddleGlass);
        RotateToScrollPosition(state, 75);
        PlacePrism(state, prism);
        const BenchState picked = state;
        for (int redraw = 0; redraw < 5; ++redraw) {
            PlacePrism(state, -1);
            EXPECT_EQ(state.ApexAngle, picked.ApexAngle) << "prism " << prism << " redraw " << redraw;
            EXPECT_EQ(state.Base1X, picked.Base1X);
            EXPECT_EQ(state.Base1Y, picked.Base1Y);
            EXPECT_EQ(state.Base2X, picked.Base2X);
            EXPECT_EQ(state.Base2Y, picked.Base2Y);
        }
        // A full trace with no selection equals the one with the prism selected.
        BenchState selected = picked;
        BenchState unselected = picked;
        const RayTrace withSelection = TraceBench(selected, prism);
        const RayTrace withoutSelection = TraceBench(unselected, -1);
        EXPECT_EQ(withSelection.D, withoutSelection.D) << "prism " << prism;
    }
    EXPECT_EQ(errors.messages, Messages{});
}

TEST(RayTrace, LineWithoutExitKeepsThePreviousExitPointAndGoesOn)
{
    // The inside ray runs along the exit face: "NO SOLUTION", and the line
    // keeps the exit point the previous line left in the shared pair.
    RecordedErrors errors;
    BenchState state = DesignedBench(kMiddleGlass);
    PlacePrism(state, kPrism60);
    RayTrace trace;
    BuildIndexTable(state, trace);
    const double faceX = state.ApexX - state.Base2X;
    const double faceY = state.ApexY - state.Base2Y;
    const double faceLength = std::hypot(faceX, faceY);
    trace.N1x = faceX / faceLength;
    trace.N1y = faceY / faceLength;
    trace.i1 = 0; // no refraction: the inside ray is N1 itself
    trace.Xx = 123;
    trace.Xy = -45;
    StepLog log;
    TraceLine(state, trace, 2, log);
    EXPECT_EQ(errors.messages, Messages{"NO SOLUTION"});
    EXPECT_EQ(trace.rays[2].Xx, 123);
    EXPECT_EQ(trace.rays[2].Xy, -45);
    ASSERT_EQ(log.segments.size(), 2u);
    EXPECT_EQ(log.segments[0][2], 123); // inner segment ends at the kept point
    EXPECT_EQ(log.segments[1][0], 123); // and the outgoing ray starts there
    EXPECT_TRUE(std::isfinite(trace.D[2]));
}

TEST(RayTrace, ArcsineFailureAtTheExitFaceGoesOnWithZero)
{
    // A (nonsensical) negative apex angle drives n sin r2 below -1.
    RecordedErrors errors;
    BenchState state = DesignedBench(kMiddleGlass);
    PlacePrism(state, kPrism60);
    state.ApexAngle = -1;
    RayTrace trace;
    trace.n[0] = 3;
    trace.i1 = kPi / 2;
    trace.N1x = 1;
    trace.N2x = 1;
    TraceLine(state, trace, 0);
    EXPECT_EQ(errors.messages, Messages{"arcsin error"});
    // e = 0, so D = i1 - A in degrees.
    EXPECT_NEAR(trace.D[0], Degrees(kPi / 2 + 1), 1e-9);
}

TEST(RayTrace, ObserverHearsEveryStepInItsOrder)
{
    BenchState state = DesignedBench(kMiddleGlass);
    RotateToScrollPosition(state, 98);
    StepLog log;
    const RayTrace trace = TraceBench(state, kPrism60, log);

    // The prism is placed (apex angle already in radians) before the beam
    // enters, and each line's inner segment comes before its outgoing ray,
    // RED first.
    std::vector<std::string> expected{"prism placed, apex angle " + std::to_string(60 * kDegreesToRadians) +
                                          ", x0 -3468",
                                      "beam entered at " + std::to_string(trace.Ex)};
    for (int k = 0; k < kLineCount; ++k) {
        expected.push_back("segment of line " + std::to_string(k));
        expected.push_back("segment of line " + std::to_string(k));
    }
    EXPECT_EQ(log.steps, expected);
    for (int k = 0; k < kLineCount; ++k) {
        const LineTrace &ray = trace.rays[k];
        EXPECT_EQ(log.segments[2 * k], (std::array{trace.Ex, trace.Ey, ray.Xx, ray.Xy})) << "line " << k;
        EXPECT_EQ(log.segments[2 * k + 1], (std::array{ray.Xx, ray.Xy, ray.Fx, ray.Fy})) << "line " << k;
    }
    // Listening changes nothing: the same trace as without an observer.
    BenchState unobserved = DesignedBench(kMiddleGlass);
    RotateToScrollPosition(unobserved, 98);
    EXPECT_EQ(TraceBench(unobserved, kPrism60).D, trace.D);
}

// Every prism, every scroll position, glass at both ends and the middle of its
// range: no message, every number finite, the beam entering the entry face.
TEST(RayTrace, SweepOfEveryStateIsQuietAndFinite)
{
    RecordedErrors errors;
    for (int prism = 0; prism < kPrismCount; ++prism) {
        for (double r : {0.0, 0.5, kLastR}) {
            for (int position = kFirstScrollPosition; position <= kLastScrollPosition; ++position) {
                BenchState state = DesignedBench(r);
                const RayTrace t = TraceAt(state, prism, position);
                const std::string where = "prism " + std::to_string(prism) + " r " +
                                          std::to_string(r) + " position " + std::to_string(position);
                for (double v : {state.Base1X, state.Base1Y, state.Base2X, state.Base2Y, state.ApexAngle,
                                 t.Ex, t.Ey, t.N1x, t.N1y, t.N2x, t.N2y, t.i1})
                    ASSERT_TRUE(std::isfinite(v)) << where;
                for (int k = 0; k < kLineCount; ++k) {
                    const LineTrace &ray = t.rays[k];
                    for (double v : {ray.Xx, ray.Xy, ray.Fx, ray.Fy, t.D[k]})
                        ASSERT_TRUE(std::isfinite(v)) << where << " line " << k;
                }
                EXPECT_TRUE(PointOnSegment(state.Base1X, state.Base1Y, state.ApexX, state.ApexY, t.Ex, t.Ey))
                    << where;
                EXPECT_EQ(ScaleOrigin(t.n[0], state.ApexAngle), kPrisms[prism].scaleOrigin) << where;
            }
        }
    }
    EXPECT_EQ(errors.messages, Messages{});
}

} // namespace
} // namespace quorvane
