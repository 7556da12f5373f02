#include "scene.h"

#include "angle_helpers.h"

namespace quorvane {

namespace {

constexpr Colour kSourceColour{0, 0, 255};
constexpr Colour kDialColour{200, 200, 200};
constexpr Colour kDialMarkColour{100, 100, 100};
constexpr Colour kPrismColour{200, 200, 200};
constexpr Colour kBeamColour{255, 255, 255};
constexpr int kBeamWidth = 5;

void Segment(DrawingSurface &surface, double x1, double y1, double x2, double y2, Colour colour)
{
    surface.Line(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), colour);
}

// The lamp: a box at the bench's left edge, centred on the beam, whose right
// side is the point the beam leaves from.
void DrawLightSource(DrawingSurface &bench, const BenchState &state, int x0)
{
    bench.Line(100 - state.HalfWidth, -200, static_cast<float>(x0), 200, kSourceColour, LineShape::Box);
}

// The protractor: a circle about the pivot, spokes every 90 degrees, long
// ticks every 10 degrees and short ones at the odd multiples of 5.
void DrawDial(DrawingSurface &bench, const BenchState &state)
{
    const double radius = state.DialRadius;
    bench.Circle(state.PivotX, state.PivotY, state.DialRadius, kDialColour);
    for (int a = 0; a <= 360; a += 5) {
        double c = 1;
        double s = 0;
        RotatePoint(state.PivotX, state.PivotY, c, s, a);
        const double outerX = c * radius + state.PivotX;
        const double outerY = s * radius + state.PivotY;
        if (a % 90 == 0) {
            Segment(bench, state.PivotX, state.PivotY, outerX, outerY, kDialMarkColour);
            continue;
        }
        const double f = a % 10 == 0 ? 0.9 : 0.96;
        Segment(bench, f * c * radius + state.PivotX, f * s * radius + state.PivotY, outerX, outerY,
                kDialMarkColour);
    }
}

// Entry and exit faces solid, the base dotted.
void DrawPrismOutline(DrawingSurface &bench, const BenchState &state)
{
    Segment(bench, state.ApexX, state.ApexY, state.Base1X, state.Base1Y, kPrismColour);
    Segment(bench, state.ApexX, state.ApexY, state.Base2X, state.Base2Y, kPrismColour);
    bench.DrawStyle(PenStyle::Dotted);
    Segment(bench, state.Base2X, state.Base2Y, state.Base1X, state.Base1Y, kPrismColour);
    bench.DrawStyle(PenStyle::Solid);
}

} // namespace

void DrawSpectralRay(DrawingSurface &bench, int k, double x1, double y1, double x2, double y2)
{
    if (k < 0 || k >= kLineCount)
        return;
    Segment(bench, x1, y1, x2, y2, kRayColours[k]);
}

void RedrawScene(BenchState &state, int prismSelection, DrawingSurface &bench, const ScaleStrip &strip)
{
    RayTrace trace;
    BuildIndexTable(state, trace);
    FindSourcePoint(state, trace);
    PlacePrism(state, prismSelection);

    bench.Cls();
    DrawLightSource(bench, state, trace.x0);
    DrawDial(bench, state);
    DrawPrismOutline(bench, state);

    FindEntryPoint(state, trace);
    bench.DrawWidth(kBeamWidth);
    Segment(bench, trace.x0, 0, trace.Ex, trace.Ey, kBeamColour);
    bench.DrawWidth(1);

    FindFaceNormals(state, trace);
    for (int k = 0; k < kLineCount; ++k) {
        // Each line's inner segment is drawn as soon as its exit point is
        // known, its outgoing ray once its far point is.
        TraceLine(state, trace, k, [&bench, k](double x1, double y1, double x2, double y2) {
            DrawSpectralRay(bench, k, x1, y1, x2, y2);
        });
    }

    DrawDeviationScale(strip, trace.D, trace.n[0], state.ApexAngle, state.SelectedLine);
}

} // namespace quorvane
