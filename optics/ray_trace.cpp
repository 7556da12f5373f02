/*
 * Runs the prism construction in a fixed order, with TraceBench calling the steps and telling the
 * observer after each. PlacePrism writes the corners and a radian ApexAngle back into the bench
 * state; everything else lands in the returned RayTrace. Each step reads what earlier ones wrote:
 * FindEntryPoint needs the corners, and TraceLine needs the normals, i1 and ApexAngle in radians.
 */
#include "ray_trace.h"

#include "angle_helpers.h"

#include <cmath>

namespace quorvane {

namespace {
double ToDegrees(double radians) { return 180 * radians / kPi; }
double ToRadians(double degrees) { return degrees * kPi / 180; }
} // namespace

void BuildIndexTable(const BenchState &state, RayTrace &trace)
{
    // With GlassOffset 0.015 the lines run about 1.515, 1.522, 1.530, 1.542, 1.555, 1.563; the
    // float offset makes these inexact.
    trace.n[0] = state.GlassOffset + 1.5;
    for (int k = 1; k < kLineCount; ++k)
        trace.n[k] = kLines[k].indexStep + trace.n[k - 1];
}

void FindSourcePoint(const BenchState &state, RayTrace &trace)
{
    // std::nearbyint rounds halves to even in the default rounding mode.
    trace.x0 = static_cast<std::int16_t>(std::nearbyint(800 - state.HalfWidth));
}

void PlacePrism(BenchState &state, int prismSelection)
{
    SelectApexAngle(state, prismSelection);
    if (prismSelection < 0 || prismSelection >= kPrismCount) {
        // ApexAngle still holds the last redraw's radians; reading them as
        // degrees again would narrow the prism at every redraw.
        state.ApexAngle = state.ChosenApexDegrees;
    }

    // d is the apex's distance from the pivot at the origin. Base1 starts 2 ApexDistance beyond
    // the pivot, opposite the apex and 3 ApexDistance from it. Turning it about the apex by minus
    // and plus half the apex angle gives the two equal sides.
    const double d = std::sqrt(state.ApexX * state.ApexX + state.ApexY * state.ApexY);
    state.Base1X = -2 * state.ApexDistance * state.ApexX / d;
    state.Base1Y = -2 * state.ApexDistance * state.ApexY / d;
    state.Base2X = state.Base1X;
    state.Base2Y = state.Base1Y;
    RotatePoint(state.ApexX, state.ApexY, state.Base1X, state.Base1Y, -state.ApexAngle / 2);
    RotatePoint(state.ApexX, state.ApexY, state.Base2X, state.Base2Y, +state.ApexAngle / 2);
    // The turns above take degrees, so the conversion to radians comes only after them.
    state.ApexAngle = ToRadians(state.ApexAngle);
}

void FindEntryPoint(const BenchState &state, RayTrace &trace)
{
    IntersectLines(trace.x0, 0, 1, 0, state.Base1X, state.Base1Y,
                   state.ApexX - state.Base1X, state.ApexY - state.Base1Y, trace.Ex, trace.Ey);
    // Where the beam's point lies off the entry face, the exit face's line is tried instead.
    if (!PointOnSegment(state.Base1X, state.Base1Y, state.ApexX, state.ApexY, trace.Ex, trace.Ey)) {
        IntersectLines(trace.x0, 0, 1, 0, state.Base2X, state.Base2Y,
                       state.ApexX - state.Base2X, state.ApexY - state.Base2Y, trace.Ex, trace.Ey);
    }
}

void FindFaceNormals(const BenchState &state, RayTrace &trace)
{
    const double dx = state.ApexX - state.Base1X;
    const double dy = state.ApexY - state.Base1Y;
    const double entryFaceLength = std::sqrt(dx * dx + dy * dy);
    // N1 is the face direction, apex minus Base1, turned a quarter clockwise and divided by its
    // length.
    trace.N1x = dy / entryFaceLength;
    trace.N1y = -dx / entryFaceLength;
    // Both faces are equally long, so the entry face's length serves for both.
    trace.N2x = (state.ApexY - state.Base2Y) / entryFaceLength;
    trace.N2y = -(state.ApexX - state.Base2X) / entryFaceLength;
    // The angle between the beam direction (1, 0) and N1.
    trace.i1 = Acos(trace.N1x * 1 + trace.N1y * 0);
}

void TraceLine(const BenchState &state, RayTrace &trace, int k, TraceObserver &observer)
{
    const double n = trace.n[k];
    LineTrace &ray = trace.rays[k];

    // Into the glass: N1 turned counterclockwise by the angle of refraction,
    // whichever side of N1 the beam came from.
    const double r1 = Asin(std::sin(trace.i1) / n);
    // The inner direction starts as N1 and is turned by r1, converted to degrees for RotatePoint.
    double insideX = trace.N1x;
    double insideY = trace.N1y;
    RotatePoint(0, 0, insideX, insideY, ToDegrees(r1));
    IntersectLines(trace.Ex, trace.Ey, insideX, insideY, state.Base2X, state.Base2Y,
                   state.ApexX - state.Base2X, state.ApexY - state.Base2Y, trace.Xx, trace.Xy);
    // Copied per line, since the shared trace.Xx and Xy are overwritten by the next line.
    ray.Xx = trace.Xx;
    ray.Xy = trace.Xy;
    observer.RaySegment(k, trace.Ex, trace.Ey, trace.Xx, trace.Xy);

    // Out of the glass, or back into it beyond the critical angle.
    const double r2 = state.ApexAngle - r1;
    const double s = std::sin(r2) * n;
    // Asin cannot take s >= 1, so there the reflected angle pi - r2 is used.
    const double e = s < 1 ? Asin(s) : kPi - r2;
    trace.D[k] = ToDegrees((e + trace.i1) - state.ApexAngle);

    double outsideX = trace.N2x;
    double outsideY = trace.N2y;
    // The outgoing direction is N2 turned clockwise by e.
    RotatePoint(0, 0, outsideX, outsideY, ToDegrees(-e));
    ray.Fx = trace.Xx + 4000 * outsideX;
    ray.Fy = trace.Xy + 4000 * outsideY;
    observer.RaySegment(k, trace.Xx, trace.Xy, ray.Fx, ray.Fy);
}

void TraceLine(const BenchState &state, RayTrace &trace, int k)
{
    // An observer whose steps are all no-ops.
    TraceObserver nobody;
    TraceLine(state, trace, k, nobody);
}

std::int16_t ScaleOrigin(double redIndex, double apexAngleRadians)
{
    // Symmetric passage gives sin((A + Dmin) / 2) = n sin(A / 2). With 60 degrees and n = 1.515, s
    // is about 49.245 degrees and Dmin about 38.49.
    const double s = Asin(std::sin(apexAngleRadians / 2) * redIndex);
    const double minimumDeviation = ToDegrees((s - apexAngleRadians / 2) * 2);
    // floor(38.49) - 2 = 36, the 60-degree prism's scale origin.
    return static_cast<std::int16_t>(std::floor(minimumDeviation) - 2);
}

RayTrace TraceBench(BenchState &state, int prismSelection, TraceObserver &observer)
{
    RayTrace trace;
    BuildIndexTable(state, trace);
    FindSourcePoint(state, trace);
    PlacePrism(state, prismSelection);
    observer.PrismPlaced(state, trace);
    FindEntryPoint(state, trace);
    observer.BeamEntered(trace);
    FindFaceNormals(state, trace);
    for (int k = 0; k < kLineCount; ++k)
        TraceLine(state, trace, k, observer);
    return trace;
}

RayTrace TraceBench(BenchState &state, int prismSelection)
{
    TraceObserver nobody;
    return TraceBench(state, prismSelection, nobody);
}

} // namespace quorvane
