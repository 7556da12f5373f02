// The bench and the scale as drawn, call by call, against their design: the
// order, the colours (the lines' too), the places and the scales' figures are
// written out as designed, which is the point of checking them.
#include "angle_helpers.h"
#include "recorded_errors.h"
#include "recording_surface.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using testing::RecordedCall;
using testing::RecordedErrors;
using testing::RecordingSurface;
using Kind = RecordedCall::Kind;

constexpr Colour kBlue{0, 0, 255};
constexpr Colour kLightGrey{200, 200, 200};
constexpr Colour kDarkGrey{100, 100, 100};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

// The colours of the six lines, RED to PURPLE: on the bench, and of the
// scale's mark, whose purple is lighter.
constexpr Colour kExpectedRayColours[kLineCount] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 120, 255}, {0, 0, 255}, {100, 50, 255}};
constexpr Colour kExpectedMarkerColours[kLineCount] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 120, 255}, {0, 0, 255}, {200, 50, 255}};

// The bench and strip as the window has them, with glass offset 0.015.
class SceneTest : public ::testing::Test {
protected:
    void Redraw(int prism, int position, int selectedLine = 0)
    {
        RotateToScrollPosition(state, position);
        SelectLine(state, selectedLine);
        RedrawScene(state, prism, bench, {strip, [this](std::string_view text) { labels.emplace_back(text); }});
    }

    BenchState state = DesignedBench(0.5);
    RecordingSurface bench;
    RecordingSurface strip;
    std::vector<std::string> labels;
};

void ExpectLine(const RecordedCall &call, double x1, double y1, double x2, double y2, Colour colour,
                double tolerance, const std::string &what)
{
    EXPECT_EQ(call.kind, Kind::Line) << what;
    EXPECT_NEAR(call.args[0], x1, tolerance) << what;
    EXPECT_NEAR(call.args[1], y1, tolerance) << what;
    EXPECT_NEAR(call.args[2], x2, tolerance) << what;
    EXPECT_NEAR(call.args[3], y2, tolerance) << what;
    EXPECT_EQ(call.colour, colour) << what;
}

TEST_F(SceneTest, OneRedrawDrawsTheBenchInItsOrderColoursAndPens)
{
    RecordedErrors errors;
    Redraw(0, 60);
    const std::vector<RecordedCall> &calls = bench.calls;
    std::size_t i = 0;

    ASSERT_EQ(calls.at(i++).kind, Kind::Cls);

    // The light source: a box from near the left edge to the beam's start.
    const RecordedCall &source = calls.at(i++);
    EXPECT_EQ(source, (RecordedCall{Kind::Box, {-4167.5f, -200, -3468, 200}, kBlue}));

    EXPECT_EQ(calls.at(i++), (RecordedCall{Kind::Circle, {0, 0, 2565, 0}, kLightGrey}));

    // 73 dial passes, 0 to 360 in steps of 5: spokes at multiples of 90,
    // ticks of 0.1 radius at other multiples of 10, 0.04 at odd multiples of 5.
    for (int a = 0; a <= 360; a += 5, ++i) {
        const RecordedCall &mark = calls.at(i);
        const std::string what = "dial mark at " + std::to_string(a);
        const double c = std::cos(a * kPi / 180);
        const double s = std::sin(a * kPi / 180);
        const double inner = a % 90 == 0 ? 0 : a % 10 == 0 ? 0.9 : 0.96;
        ExpectLine(mark, inner * c * 2565, inner * s * 2565, c * 2565, s * 2565, kDarkGrey, 0.01, what);
        EXPECT_EQ(mark.penWidth, 1) << what;
        EXPECT_EQ(mark.penStyle, PenStyle::Solid) << what;
    }

    // The prism: both faces solid, the base dotted, then back to solid.
    ExpectLine(calls.at(i++), 0, 307.8, -461.70, -491.89, kLightGrey, 0.005, "entry face");
    ExpectLine(calls.at(i++), 0, 307.8, 461.70, -491.89, kLightGrey, 0.005, "exit face");
    EXPECT_EQ(calls.at(i++).kind, Kind::DrawStyle);
    const RecordedCall &base = calls.at(i++);
    ExpectLine(base, 461.70, -491.89, -461.70, -491.89, kLightGrey, 0.005, "base");
    EXPECT_EQ(base.penStyle, PenStyle::Dotted);
    EXPECT_EQ(calls.at(i++).kind, Kind::DrawStyle);

    // The white beam, 5 pixels wide, from the source to the entry face.
    EXPECT_EQ(calls.at(i++).kind, Kind::DrawWidth);
    const RecordedCall &beam = calls.at(i++);
    ExpectLine(beam, -3468, 0, -177.71, 0, kWhite, 0.005, "beam");
    EXPECT_EQ(beam.penWidth, 5);
    EXPECT_EQ(calls.at(i++).kind, Kind::DrawWidth);

    // Each line: the inner segment from the entry point, then the outgoing
    // ray from its exit point, in the line's colour with a 1-pixel solid pen.
    for (int k = 0; k < kLineCount; ++k) {
        const std::string what = "line " + std::to_string(k);
        const RecordedCall &inside = calls.at(i++);
        const RecordedCall &outside = calls.at(i++);
        for (const RecordedCall *ray : {&inside, &outside}) {
            EXPECT_EQ(ray->kind, Kind::Line) << what;
            EXPECT_EQ(ray->colour, kExpectedRayColours[k]) << what;
            EXPECT_EQ(ray->penWidth, 1) << what;
            EXPECT_EQ(ray->penStyle, PenStyle::Solid) << what;
        }
        EXPECT_NEAR(inside.args[0], -177.71, 0.005) << what;
        EXPECT_EQ(inside.args[1], 0) << what;
        EXPECT_EQ(outside.args[0], inside.args[2]) << what;
        EXPECT_EQ(outside.args[1], inside.args[3]) << what;
        // RED and YELLOW leave to the lower right, GREEN to PURPLE are
        // reflected to the lower left.
        EXPECT_EQ(outside.args[2] < outside.args[0], k >= 2) << what;
        EXPECT_LT(outside.args[3], outside.args[1]) << what;
    }
    EXPECT_EQ(calls.at(i++).kind, Kind::Refresh) << "the drawing is complete";
    EXPECT_EQ(i, calls.size()) << "nothing else is drawn on the bench";
    EXPECT_EQ(errors.messages, std::vector<std::string>{});
}

TEST_F(SceneTest, SpectralRayOutsideTheSixLinesDrawsNothing)
{
    for (int k : {-1, kLineCount, 100})
        DrawSpectralRay(bench, k, 0, 0, 10, 10);
    EXPECT_TRUE(bench.calls.empty());
    DrawSpectralRay(bench, 3, 0, 0, 10, 10);
    ASSERT_EQ(bench.calls.size(), 1u);
    EXPECT_EQ(bench.calls[0].colour, kExpectedRayColours[3]);
}

struct ScaleCase {
    const char *name;
    int prism;
    int origin;
    const char *label;
};

std::ostream &operator<<(std::ostream &os, const ScaleCase &c) { return os << c.name; }

class ScaleTest : public SceneTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, StripShowsTenDegreesWithTheMiddleNumberAndTheMark)
{
    const ScaleCase &c = GetParam();
    Redraw(c.prism, 98, 0);
    const std::vector<RecordedCall> &calls = strip.calls;
    const float origin = static_cast<float>(c.origin);
    std::size_t i = 0;
    EXPECT_EQ(calls.at(i++).kind, Kind::Cls);
    EXPECT_EQ(calls.at(i++), (RecordedCall{Kind::Scale, {origin, 10, origin + 10, -10}}));
    EXPECT_EQ(calls.at(i++), (RecordedCall{Kind::Line, {origin, 0, origin + 10, 0}, kBlack}));
    EXPECT_EQ(calls.at(i).kind, Kind::Visible);
    EXPECT_TRUE(calls.at(i++).visible);
    EXPECT_EQ(labels, std::vector<std::string>{c.label});

    // 61 graduation marks, a long one every whole degree.
    for (int mark = 0; mark <= 60; ++mark, ++i) {
        const float x = static_cast<float>(c.origin + mark / 6.0);
        const float half = mark % 6 == 0 ? 5 : 1;
        EXPECT_EQ(calls.at(i), (RecordedCall{Kind::Line, {x, -half, x, half}, kDarkGrey, 1, PenStyle::Solid, true}))
            << "mark " << mark;
    }
    // The red mark across the whole strip height.
    const RecordedCall &marker = calls.at(i++);
    EXPECT_EQ(marker.kind, Kind::Line);
    EXPECT_EQ(marker.colour, kExpectedMarkerColours[0]);
    EXPECT_EQ(marker.args[0], marker.args[2]);
    EXPECT_EQ(marker.args[1], -10);
    EXPECT_EQ(marker.args[3], 10);
    EXPECT_EQ(calls.at(i++).kind, Kind::Refresh);
    EXPECT_EQ(i, calls.size());
}

INSTANTIATE_TEST_SUITE_P(Prisms, ScaleTest,
                         ::testing::Values(ScaleCase{"Prism60", 0, 36, "41"}, ScaleCase{"Prism50", 1, 27, "32"},
                                           ScaleCase{"Prism40", 2, 20, "25"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The loupe, drawn on its own for a scale that begins at 36: where it looks,
// which marks and numbers it shows, and the mark.
struct LoupeCase {
    const char *name;
    double deviation;
    int line;
    double left; // the loupe's left edge in degrees; it spans 2.5
    double firstMark, lastMark;
    int marks;
    std::vector<std::string> numbers;
};

std::ostream &operator<<(std::ostream &os, const LoupeCase &c) { return os << c.name; }

class LoupeTest : public ::testing::TestWithParam<LoupeCase> {};

TEST_P(LoupeTest, ShowsTheScaleAroundTheMarkFourTimesLarger)
{
    const LoupeCase &c = GetParam();
    std::array<double, kLineCount> D{};
    D.fill(40); // every other line elsewhere
    if (c.line >= 0)
        D[c.line] = c.deviation;
    RecordingSurface loupe;
    DrawLoupe(loupe, 36, D, c.line);

    const std::vector<RecordedCall> &calls = loupe.calls;
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().kind, Kind::Cls);
    EXPECT_EQ(calls.back().kind, Kind::Refresh);
    const RecordedCall &scale = calls.at(1);
    EXPECT_EQ(scale.kind, Kind::Scale);
    EXPECT_NEAR(scale.args[0], c.left, 1e-4);
    EXPECT_NEAR(scale.args[2], c.left + 2.5, 1e-4);
    EXPECT_EQ(scale.args[1], 10);
    EXPECT_EQ(scale.args[3], -10);

    // The graduation: a mark every 10 minutes, longer at each half degree
    // and longest at each whole degree, and the whole degrees numbered.
    std::vector<float> marks;
    std::vector<std::string> numbers;
    for (const RecordedCall &call : calls) {
        if (call.kind == Kind::Line && call.colour == kDarkGrey) {
            marks.push_back(call.args[0]);
            const double minutes = (call.args[0] - 36) * 60;
            const double half = std::fmod(minutes + 1, 60) < 2 ? 5.5 : std::fmod(minutes + 1, 30) < 2 ? 3.5 : 2;
            EXPECT_NEAR(call.args[3], half, 1e-6) << "mark at " << call.args[0];
            EXPECT_EQ(call.args[1], -call.args[3]) << "mark at " << call.args[0];
        }
        if (call.kind == Kind::Print) {
            numbers.push_back(call.text);
            EXPECT_NEAR(call.args[0], std::stod(call.text), 1e-4) << "above its mark";
            EXPECT_EQ(call.colour, kBlack);
        }
    }
    ASSERT_EQ(marks.size(), std::size_t(c.marks));
    EXPECT_NEAR(marks.front(), c.firstMark, 1e-4);
    EXPECT_NEAR(marks.back(), c.lastMark, 1e-4);
    EXPECT_EQ(numbers, c.numbers);

    // The mark: in a black outline three pixels wide, then in its colour.
    std::vector<RecordedCall> drawnAtTheMark;
    for (const RecordedCall &call : calls)
        if (call.kind == Kind::Line && call.colour != kDarkGrey && call.args[1] == -10)
            drawnAtTheMark.push_back(call);
    if (c.line < 0) {
        EXPECT_TRUE(drawnAtTheMark.empty());
        return;
    }
    ASSERT_EQ(drawnAtTheMark.size(), 2u);
    EXPECT_EQ(drawnAtTheMark[0].colour, kBlack);
    EXPECT_EQ(drawnAtTheMark[0].penWidth, 3);
    EXPECT_EQ(drawnAtTheMark[1].colour, kExpectedMarkerColours[c.line]);
    EXPECT_EQ(drawnAtTheMark[1].penWidth, 1);
    for (const RecordedCall &call : drawnAtTheMark) {
        EXPECT_NEAR(call.args[0], c.deviation, 1e-4);
        EXPECT_EQ(call.args[2], call.args[0]);
        EXPECT_EQ(call.args[3], 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, LoupeTest,
    ::testing::Values(
        LoupeCase{"CentredOnTheMark", 38.49, 0, 37.24, 37 + 2 / 6.0, 39 + 4 / 6.0, 15, {"38", "39"}},
        LoupeCase{"StopsAtTheScalesLeftEnd", 36.3, 2, 36, 36, 38.5, 16, {"36", "37", "38"}},
        LoupeCase{"StopsAtTheScalesRightEnd", 45.6, 5, 43.5, 43.5, 46, 16, {"44", "45", "46"}},
        LoupeCase{"MarkOffTheScaleLeavesTheLoupeAtItsEnd", 51.31, 0, 43.5, 43.5, 46, 16, {"44", "45", "46"}},
        LoupeCase{"NoLineSelectedShowsTheMiddle", 0, -1, 39.75, 39 + 5 / 6.0, 42 + 1 / 6.0, 15, {"40", "41", "42"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SceneTest, RedrawDrawsTheLoupeAfterTheStrip)
{
    RecordingSurface loupe;
    RotateToScrollPosition(state, 98);
    RedrawScene(state, 0, bench, {strip, [](std::string_view) {}, &loupe});
    ASSERT_FALSE(loupe.calls.empty());
    EXPECT_EQ(loupe.calls.front().kind, Kind::Cls);
    EXPECT_EQ(loupe.calls.back().kind, Kind::Refresh);
    // Centred on the red mark, about 38.49.
    EXPECT_NEAR(loupe.calls.at(1).args[0], 38.49 - 1.25, 0.005);
    // A redraw without a loupe draws the strip just the same.
    RecordingSurface stripAlone;
    RedrawScene(state, 0, bench, {stripAlone, [](std::string_view) {}});
    EXPECT_EQ(stripAlone.calls, strip.calls);
}

TEST_F(SceneTest, MarkerTakesTheSelectedLinesDeviationAndColour)
{
    const double deviations[kLineCount] = {38.49, 39.11, 39.83, 40.92, 42.14, 42.90};
    for (int line = 0; line < kLineCount; ++line) {
        strip.calls.clear();
        Redraw(0, 98, line);
        const std::vector<RecordedCall> lines = strip.of(Kind::Line);
        const RecordedCall &marker = lines.back();
        EXPECT_EQ(marker.colour, kExpectedMarkerColours[line]) << "line " << line;
        EXPECT_NEAR(marker.args[0], deviations[line], 0.005) << "line " << line;
    }
}

TEST_F(SceneTest, NoMarkerForALineOutsideTheList)
{
    for (int line : {-1, kLineCount}) {
        strip.calls.clear();
        Redraw(0, 98, line);
        const std::vector<RecordedCall> lines = strip.of(Kind::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().colour, kDarkGrey) << "line " << line << ": the last line is a graduation mark";
        EXPECT_EQ(lines.size(), 1u + 61u) << "line " << line;
    }
}

TEST_F(SceneTest, SecondRedrawOfTheSameStateDrawsTheSame)
{
    Redraw(0, 98, 3);
    const std::vector<RecordedCall> firstBench = bench.calls;
    const std::vector<RecordedCall> firstStrip = strip.calls;
    bench = RecordingSurface{};
    strip = RecordingSurface{};
    Redraw(0, 98, 3);
    EXPECT_EQ(bench.calls, firstBench);
    EXPECT_EQ(strip.calls, firstStrip);
    EXPECT_EQ(labels, (std::vector<std::string>{"41", "41"}));
}

TEST_F(SceneTest, ErrorMessagesAppearBetweenDrawingStepsAndDrawingGoesOn)
{
    // A glass less dense than air (impossible in the program, forced here)
    // cannot refract the beam: each line's refraction reports "arcsin error"
    // before its inner segment is drawn, and goes on with an angle of 0.
    state.GlassOffset = -1.2f;
    std::vector<std::size_t> drawnBeforeMessage;
    const ErrorSink previous = SetErrorSink([&](std::string_view text) {
        EXPECT_EQ(text, "arcsin error");
        drawnBeforeMessage.push_back(bench.calls.size());
    });
    Redraw(0, 60);
    SetErrorSink(previous);

    const std::size_t beamDrawn = 3 + 73 + 5 + 3; // Cls, box, circle, dial, prism, beam
    std::vector<std::size_t> expected;
    for (int k = 0; k < kLineCount; ++k)
        expected.push_back(beamDrawn + 2 * k);
    EXPECT_EQ(drawnBeforeMessage, expected);
    // Every line is still drawn, straight along the entry face's normal, and
    // the drawing completed.
    ASSERT_EQ(bench.calls.size(), beamDrawn + 2 * kLineCount + 1);
    EXPECT_EQ(bench.calls.back().kind, Kind::Refresh);
    const RecordedCall &inside = bench.calls.at(beamDrawn);
    EXPECT_NEAR((inside.args[3] - inside.args[1]) / (inside.args[2] - inside.args[0]), -std::tan(kPi / 6), 1e-4);
    // The strip too: its axis, 61 marks and the mark, then (the mark being
    // off the scale here) the arrow's strokes in the mark's colour.
    const std::vector<RecordedCall> stripLines = strip.of(Kind::Line);
    ASSERT_GE(stripLines.size(), 1u + 61u + 1u);
    for (std::size_t i = 1u + 61u; i < stripLines.size(); ++i)
        EXPECT_EQ(stripLines[i].colour, kExpectedMarkerColours[0]) << i;
}

} // namespace
} // namespace quorvane
