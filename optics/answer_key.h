// The answer key of a sample: what a student who measures well finds with
// each prism and line, worked out by the same ray trace as the window's.
//
// For every prism and spectral line the scroll bar's positions, first to
// last, are traced on the designed bench; the smallest deviation is the
// minimum that the mark stops and turns back at (where two positions give
// the same, the first). From it and the apex angle the minimum-deviation formula
// n = sin((A + D) / 2) / sin(A / 2) gives the index a student works out,
// beside the glass's true index. Because the prism turns in half-degree
// steps, the smallest deviation found can lie a little above the true
// minimum, and the index from it a little above the true index.
#pragma once

#include "ray_trace.h"

#include <array>
#include <cstdint>

namespace quorvane {

struct LineMinimum {
    double deviation = 0;       // the smallest deviation, degrees
    int position = 0;           // the scroll position where it occurs
    bool onScale = false;       // whether it lies on the prism's scale
    double indexFromMinimum = 0; // the formula's index from that deviation
};

struct AnswerKey {
    std::uint32_t sample = 0;
    std::array<double, kLineCount> indices{}; // the glass's true index of each line
    // By prism, then by line, in the order of kPrisms and kLines.
    std::array<std::array<LineMinimum, kLineCount>, kPrismCount> minima{};
};

AnswerKey WorkOutAnswerKey(std::uint32_t sample);

// The minimum-deviation formula: the index that a prism of this apex angle
// and a minimum deviation (degrees) give, with the true value of pi as a
// calculator has it.
double IndexFromMinimum(int apexDegrees, double minimumDeviation);

// How far the index from the minimum moves when the reading is off by up to
// this many minutes of arc either way: the larger of the two moves.
double IndexErrorOfReading(int apexDegrees, double minimumDeviation, double minutes);

} // namespace quorvane
