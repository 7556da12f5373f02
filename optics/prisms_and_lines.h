// The prisms of the prism list and the spectral lines of the line list, one
// row each with every figure and text of its own. The trace, the answer key,
// the drawing, the window's lists, the help and the tests all read these
// tables, so a prism or a line is added by adding its row (and its list
// entry's translations).
//
// The list entries are texts of the window, translated there in the "Form1"
// context. QT_TRANSLATE_NOOP marks them for lupdate, which reads this header
// with the window's sources; it gives the text itself, so the optics model
// needs no toolkit for it (Qt defines the macro the same way).
#pragma once

#include "colour.h"

#include <iterator>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace quorvane {

struct Prism {
    int apexDegrees;
    // The prism list's entry: the word GLASS, four blanks, and the apex
    // angle in parentheses with a degree sign.
    const char *listEntry;
    // The deviation scale's first degree with this prism. ScaleOrigin works
    // it out from the red index, but it comes out the same for every glass
    // of the program (a test goes through the glass range), so where a
    // degree stands on the strip is known without the sample.
    int scaleOrigin;
};

// In the order of the prism list.
inline constexpr Prism kPrisms[] = {
    {60, QT_TRANSLATE_NOOP("Form1", "GLASS    (60°)"), 36},
    {50, QT_TRANSLATE_NOOP("Form1", "GLASS    (50°)"), 27},
    {40, QT_TRANSLATE_NOOP("Form1", "GLASS    (40°)"), 20},
};
inline constexpr int kPrismCount = static_cast<int>(std::size(kPrisms));

struct SpectralLine {
    // The line list's entry, and the line's name in the answer key's CSV.
    const char *name;
    // The line's refractive index less the previous line's; the first line's
    // index is the glass's red index itself.
    double indexStep;
    Colour rayColour;    // its ray on the bench
    Colour markerColour; // its mark on the deviation scale
};

// In the order of the line list, the index table and the traced rays. The
// marks' purple is lighter than the rays' purple.
inline constexpr SpectralLine kLines[] = {
    {QT_TRANSLATE_NOOP("Form1", "RED"), 0, {255, 0, 0}, {255, 0, 0}},
    {QT_TRANSLATE_NOOP("Form1", "YELLOW"), 0.007, {255, 255, 0}, {255, 255, 0}},
    {QT_TRANSLATE_NOOP("Form1", "GREEN"), 0.008, {0, 255, 0}, {0, 255, 0}},
    {QT_TRANSLATE_NOOP("Form1", "BLUE-GREEN"), 0.012, {0, 120, 255}, {0, 120, 255}},
    {QT_TRANSLATE_NOOP("Form1", "BLUE"), 0.013, {0, 0, 255}, {0, 0, 255}},
    {QT_TRANSLATE_NOOP("Form1", "PURPLE"), 0.008, {100, 50, 255}, {200, 50, 255}},
};
inline constexpr int kLineCount = static_cast<int>(std::size(kLines));

} // namespace quorvane
