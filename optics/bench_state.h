// The lasting state of the optical bench: the one record that lives as long
// as the main window. Everything else a redraw computes is thrown away at its
// end.
//
// Lengths are bench units (the bench picture spans as many units as its outer
// size has layout units, 1/1440 inch each), origin at the picture's centre,
// y up. Fields marked "single precision" are rounded to a 32-bit float when
// stored and read back as double, exactly as the measuring bench always has.
#pragma once

#include <cstdint>

namespace quorvane {

struct BenchState {
    double ApexX = 0; // apex: the corner between entry and exit face
    double ApexY = 0;
    double Base1X = 0; // base corner at the far end of the entry face
    double Base1Y = 0;
    double Base2X = 0; // base corner at the far end of the exit face
    double Base2Y = 0;
    float ApexDistance = 0; // pivot to apex: bench height / 25
    float DialRadius = 0;   // protractor dial: bench height / 3
    std::int16_t PivotX = 0; // the prism turns about (PivotX, PivotY), always (0, 0)
    std::int16_t PivotY = 0;
    float GlassOffset = 0; // this run's addition to the red index, 0.010 <= g < 0.020
    float HalfWidth = 0;   // half the bench picture's size
    float HalfHeight = 0;
    std::int16_t SelectedLine = 0; // spectral line marked on the scale, 0 = RED
    // Apex angle of the prism: degrees after SelectApexAngle, radians after a
    // redraw has placed the prism.
    double ApexAngle = 0;
    // Apex angle in degrees of the prism last picked from the list. A redraw
    // falls back on it while the list has no selection, so the prism keeps
    // its shape however often it is redrawn.
    double ChosenApexDegrees = 0;
};

// The bench picture's designed size in layout units, which is also the
// bench's extent in bench units.
inline constexpr double kBenchWidth = 8535;
inline constexpr double kBenchHeight = 7695;

// HalfWidth = width / 2, HalfHeight = height / 2 (layout units of the bench picture).
void InitBenchSize(BenchState &state, double width, double height);

// GlassOffset = (10 + r * 10) / 1000 for a random r with 0 <= r < 1.
void InitGlass(BenchState &state, double r);

// Puts the pivot at the origin and the apex straight above it. benchHeight is
// the bench picture's outer height in layout units (kBenchHeight as designed).
void PlaceApexAtStart(BenchState &state, double benchHeight);

// Prism list index i gives the apex angle of kPrisms[i]; any other index
// (-1: nothing selected) leaves the apex angle as it is.
void SelectApexAngle(BenchState &state, int prismIndex);

// The scroll bar's positions, first to last, and the start in the middle,
// where the apex stands straight above the pivot.
inline constexpr int kFirstScrollPosition = 0;
inline constexpr int kStartScrollPosition = 60;
inline constexpr int kLastScrollPosition = 120;

// Rebuilds the apex from its start position and turns it about the pivot by
// (kStartScrollPosition - position) / 2 degrees: half a degree a step,
// counterclockwise below the start and clockwise above it (30 degrees either
// way at the first and the last position).
void RotateToScrollPosition(BenchState &state, int position);

// The spectral line whose deviation the scale marks.
void SelectLine(BenchState &state, int lineIndex);

// The bench as the window sets it up at its designed size, with the glass of
// r and the apex at its start: what the answer key and the tests trace.
BenchState DesignedBench(double r);

} // namespace quorvane
