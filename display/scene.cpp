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

// Draws the bench as the ray trace builds it: the lamp, the dial and the
// prism once the prism stands in place, the beam once it has entered, and
// each line's segments as they are traced.
class BenchDrawing : public TraceObserver {
public:
    explicit BenchDrawing(DrawingSurface &bench) : m_bench(bench) {}

    void PrismPlaced(const BenchState &state, const RayTrace &trace) override
    {
        m_bench.Cls();
        DrawLightSource(m_bench, state, trace.x0);
        DrawDial(m_bench, state);
        DrawPrismOutline(m_bench, state);
    }

    void BeamEntered(const RayTrace &trace) override
    {
        m_bench.DrawWidth(kBeamWidth);
        Segment(m_bench, trace.x0, 0, trace.Ex, trace.Ey, kBeamColour);
        m_bench.DrawWidth(1);
    }

    // Each line's inner segment is drawn as soon as its exit point is known,
    // its outgoing ray once its far point is.
    void RaySegment(int k, double x1, double y1, double x2, double y2) override
    {
        DrawSpectralRay(m_bench, k, x1, y1, x2, y2);
    }

private:
    DrawingSurface &m_bench;
};

} // namespace

void DrawSpectralRay(DrawingSurface &bench, int k, double x1, double y1, double x2, double y2)
{
    if (k < 0 || k >= kLineCount)
        return;
    Segment(bench, x1, y1, x2, y2, kLines[k].rayColour);
}

void RedrawScene(BenchState &state, int prismSelection, DrawingSurface &bench, const ScaleStrip &strip)
{
    BenchDrawing drawing(bench);
    const RayTrace trace = TraceBench(state, prismSelection, drawing);
    bench.Refresh();
    DrawDeviationScale(strip, trace.D, trace.n[0], state.ApexAngle, state.SelectedLine);
}

} // namespace quorvane
