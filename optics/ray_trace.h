// The optical construction that every redraw repeats from scratch.
//
// A glass prism with an isosceles cross-section stands at the bench's centre.
// A horizontal white beam leaves the light source at (x0, 0) in direction
// (1, 0), enters the prism through the entry face (apex to Base1), and each of
// the spectral lines (kLines) is refracted by Snell's law into the glass
// (sin i1 = n sin r1, from air of index 1), meets the exit face (apex to Base2)
// at r2 = A - r1, and leaves into air at e with sin e = n sin r2. Its deviation
// is D = e + i1 - A, in degrees.
//
// Where n sin r2 reaches 1 the line is totally reflected: e is taken as
// pi - r2, which sends the drawn ray back across the glass along the reflected
// direction, and D keeps the same formula.
//
// Angles are radians inside the trace and degrees where a person reads them;
// every conversion uses kPi. A failed helper (Asin, Acos,
// IntersectLines) reports through ShowErrorBox and the trace goes on with 0 or
// with the point left unchanged.
#pragma once

#include "bench_state.h"
#include "prisms_and_lines.h"

#include <array>
#include <cstdint>

namespace quorvane {

// Where line k left the glass (its exit point X) and where its drawn outgoing
// ray ends (the far point F, 4000 bench units beyond X).
struct LineTrace {
    double Xx = 0;
    double Xy = 0;
    double Fx = 0;
    double Fy = 0;
};

// The locals of one redraw. Every field starts at 0 in every redraw and is
// thrown away at its end.
struct RayTrace {
    std::array<double, kLineCount> n{}; // refractive index of each line
    std::int16_t x0 = 0;                // the beam leaves the source at (x0, 0)
    double Ex = 0;                      // where the beam enters the prism
    double Ey = 0;
    double N1x = 0; // unit normal of the entry face, pointing into the glass
    double N1y = 0;
    double N2x = 0; // normal of the exit face, pointing out of the glass
    double N2y = 0;
    double i1 = 0; // angle of incidence in radians, never negative
    // The exit point is one pair shared by the lines and not reset
    // between them: a line whose exit face cannot be found keeps the previous
    // line's exit point.
    double Xx = 0;
    double Xy = 0;
    std::array<LineTrace, kLineCount> rays{};
    std::array<double, kLineCount> D{}; // deviation of each line in degrees
};

// n[0] = 1.5 + GlassOffset; each further line's index is the previous
// line's plus its indexStep (kLines).
void BuildIndexTable(const BenchState &state, RayTrace &trace);

// x0 = 800 - HalfWidth rounded to the nearest whole unit, ties to even.
void FindSourcePoint(const BenchState &state, RayTrace &trace);

// Refreshes ApexAngle from the prism list's selection, builds both base
// corners from the apex (an isosceles triangle with sides 3 * ApexDistance),
// and leaves ApexAngle in radians. While nothing is selected the prism last
// picked keeps its angle.
void PlacePrism(BenchState &state, int prismSelection);

// Intersects the beam with the entry face; where that point lies off the face,
// with the line of the exit face instead.
void FindEntryPoint(const BenchState &state, RayTrace &trace);

// The two face normals and the angle of incidence i1 = Acos(N1x).
void FindFaceNormals(const BenchState &state, RayTrace &trace);

// Told of each step of the construction as soon as it is done, so that a
// drawing can follow the trace step by step. Every step is a no-op unless
// overridden.
class TraceObserver {
public:
    virtual ~TraceObserver() = default;

    // The prism stands in place: its corners are built and ApexAngle is in
    // radians; the index table and the source point are known.
    virtual void PrismPlaced(const BenchState &, const RayTrace &) {}

    // The beam's entry point E is known.
    virtual void BeamEntered(const RayTrace &) {}

    // A segment of line k, as soon as both its ends are known: first the
    // inner segment from E to the exit point X, then the outgoing ray from X
    // to the far point F.
    virtual void RaySegment(int /*k*/, double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}
};

// Traces line k through the prism: its exit point, outgoing ray and
// deviation, telling the observer of both segments.
void TraceLine(const BenchState &state, RayTrace &trace, int k, TraceObserver &observer);
void TraceLine(const BenchState &state, RayTrace &trace, int k);

// The deviation scale's left end in whole degrees: two to three degrees below
// the red line's minimum deviation, n = sin((A + Dmin) / 2) / sin(A / 2).
std::int16_t ScaleOrigin(double redIndex, double apexAngleRadians);

// The whole construction, every step in its order: the index table, the
// source point, the prism, the entry point, the face normals and incidence,
// and the lines in their order, RED first. The observer hears of each step
// as it is done; the redraw draws the bench by listening.
RayTrace TraceBench(BenchState &state, int prismSelection, TraceObserver &observer);
RayTrace TraceBench(BenchState &state, int prismSelection);

} // namespace quorvane
