#include "deviation_scale.h"

#include <algorithm>
#include <cstdint>

namespace quorvane {

namespace {

constexpr Colour kAxisColour{0, 0, 0};
constexpr Colour kGraduationColour{100, 100, 100};
constexpr Colour kMarkerOutline{0, 0, 0};
constexpr Colour kNumberColour{0, 0, 0};
constexpr int kMarksPerDegree = 6; // every 10 minutes of arc
constexpr int kDegrees = 10;       // the scale's length

// How the scale looks on a surface: the half lengths of its marks (in the
// surface's units, y from -10 to 10) and what is drawn besides.
struct ScaleLook {
    float wholeDegree;
    float halfDegree;
    float tenMinutes;
    bool numbered;       // each whole degree's number above its mark
    bool outlinedMarker; // the mark in a black outline
};
constexpr ScaleLook kStripLook{5, 1, 1, false, false};
constexpr ScaleLook kLoupeLook{5.5F, 3.5F, 2, true, true};
constexpr float kNumberHeight = 7.8F; // where the loupe's numbers stand

// The graduation of the scale that begins at origin, as far as it lies
// within left..right degrees.
void DrawGraduation(DrawingSurface &surface, int origin, double left, double right, const ScaleLook &look)
{
    // A mark on an edge is drawn whatever the rounding.
    constexpr double slack = 1e-9;
    for (int i = 0; i <= kDegrees * kMarksPerDegree; ++i) {
        const double degrees = origin + i / static_cast<double>(kMarksPerDegree);
        if (degrees < left - slack || degrees > right + slack)
            continue;
        const float x = static_cast<float>(degrees);
        const float halfLength = i % kMarksPerDegree == 0       ? look.wholeDegree
                                 : i % (kMarksPerDegree / 2) == 0 ? look.halfDegree
                                                                  : look.tenMinutes;
        surface.Line(x, -halfLength, x, halfLength, kGraduationColour);
        if (look.numbered && i % kMarksPerDegree == 0)
            surface.Print(x, kNumberHeight, std::to_string(origin + i / kMarksPerDegree), kNumberColour);
    }
}

// The mark of the selected line across the whole height, if a line is
// selected.
void DrawMarker(DrawingSurface &surface, const std::array<double, kLineCount> &D, int selectedLine,
                const ScaleLook &look)
{
    if (selectedLine < 0 || selectedLine >= kLineCount)
        return;
    const float deviation = static_cast<float>(D[selectedLine]);
    if (look.outlinedMarker) {
        surface.DrawWidth(3);
        surface.Line(deviation, -10, deviation, 10, kMarkerOutline);
        surface.DrawWidth(1);
    }
    surface.Line(deviation, -10, deviation, 10, kLines[selectedLine].markerColour);
}

// While the selected line's mark lies off the scale, an arrow in its colour
// at that end of the strip shows on which side it lies: a solid triangle of
// strokes, its point near the end, across the strip's middle (the strip's
// only number stands in the middle of its top edge).
void DrawWayToTheMark(DrawingSurface &surface, int origin, const std::array<double, kLineCount> &D,
                      int selectedLine)
{
    if (selectedLine < 0 || selectedLine >= kLineCount)
        return;
    const double deviation = D[selectedLine];
    const int right = origin + kDegrees;
    if (deviation >= origin && deviation <= right)
        return;
    constexpr double kLength = 0.3;    // degrees
    constexpr double kFromTheEnd = 0.05; // degrees
    constexpr float kHalfHeight = 4;
    constexpr int kStrokes = 30;
    const double tip = deviation > right ? right - kFromTheEnd : origin + kFromTheEnd;
    const double base = deviation > right ? tip - kLength : tip + kLength;
    for (int k = 0; k <= kStrokes; ++k) {
        const float x = static_cast<float>(base + (tip - base) * k / kStrokes);
        const float half = kHalfHeight * (1 - static_cast<float>(k) / kStrokes);
        surface.Line(x, -half, x, half, kLines[selectedLine].markerColour);
    }
}

} // namespace

void DrawDeviationScale(const ScaleStrip &strip, const std::array<double, kLineCount> &D,
                        double redIndex, double apexAngleRadians, int selectedLine)
{
    DrawingSurface &surface = strip.surface;
    surface.Cls();
    const std::int16_t origin = ScaleOrigin(redIndex, apexAngleRadians);
    const std::int16_t right = static_cast<std::int16_t>(origin + kDegrees);
    surface.Scale(origin, 10, right, -10);
    surface.Line(origin, 0, right, 0, kAxisColour);
    surface.Visible(true);
    strip.setLabel(ScaleLabel(origin));
    DrawGraduation(surface, origin, origin, right, kStripLook);
    DrawMarker(surface, D, selectedLine, kStripLook);
    DrawWayToTheMark(surface, origin, D, selectedLine);
    surface.Refresh();

    if (strip.loupe)
        DrawLoupe(*strip.loupe, origin, D, selectedLine);
}

std::string ScaleLabel(int origin)
{
    return std::to_string(origin + kDegrees / 2);
}

void DrawLoupe(DrawingSurface &loupe, int origin, const std::array<double, kLineCount> &D, int selectedLine)
{
    const bool marked = selectedLine >= 0 && selectedLine < kLineCount;
    const double centre = marked ? D[selectedLine] : origin + kDegrees / 2.0;
    const double left = std::clamp(centre - kLoupeSpan / 2, static_cast<double>(origin),
                                   origin + kDegrees - kLoupeSpan);
    const double right = left + kLoupeSpan;
    loupe.Cls();
    loupe.Scale(static_cast<float>(left), 10, static_cast<float>(right), -10);
    loupe.Line(static_cast<float>(left), 0, static_cast<float>(right), 0, kAxisColour);
    DrawGraduation(loupe, origin, left, right, kLoupeLook);
    DrawMarker(loupe, D, selectedLine, kLoupeLook);
    loupe.Refresh();
}

} // namespace quorvane
