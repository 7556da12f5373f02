// The deviation scale: the grey strip under the bench that the student reads.
//
// Ten degrees from the scale's origin (two to three degrees below the red
// line's minimum deviation), a long mark every degree and a short one every
// 10 minutes of arc, the middle degree written above the axis, and one
// vertical mark at the current deviation of the selected spectral line.
// Turning the prism moves the mark; where it stops and turns back is the
// minimum deviation.
#pragma once

#include "drawing_surface.h"
#include "ray_trace.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace quorvane {

// The strip's background, behind its label too.
inline constexpr Colour kStripBackground{192, 192, 192};

// The strip and the setter of the label that carries its middle number, and
// the reading loupe where there is one.
struct ScaleStrip {
    DrawingSurface &surface;
    std::function<void(std::string_view text)> setLabel;
    DrawingSurface *loupe = nullptr;
};

// The degrees that the reading loupe shows: a quarter of the strip's ten, so
// four times larger on a loupe as wide as the strip.
inline constexpr double kLoupeSpan = 2.5;

// Redraws the strip for the deviations D (degrees), the red index and the apex
// angle (radians), marks D[selectedLine] and shows the strip. A selected line
// that is none of kLines draws no mark; a deviation off the scale is clipped
// away, and an arrow in its colour at that end of the strip points the way to
// it. Sets the label to ScaleLabel of the scale's origin. Then redraws the
// loupe, if there is one. The drawings are complete (refreshed) when it
// returns.
void DrawDeviationScale(const ScaleStrip &strip, const std::array<double, kLineCount> &D,
                        double redIndex, double apexAngleRadians, int selectedLine);

// The strip's only number, for the scale that begins at origin: its middle
// degree.
std::string ScaleLabel(int origin);

// The reading loupe: kLoupeSpan degrees of the scale that begins at origin,
// centred on the mark of the selected line as far as the scale's ten degrees
// allow (on the middle of the scale when no line is selected). The same
// graduation as the strip's, with a longer mark at each half degree, every
// whole degree numbered, and the mark outlined in black so that every
// line's colour stands out on the grey.
void DrawLoupe(DrawingSurface &loupe, int origin, const std::array<double, kLineCount> &D, int selectedLine);

} // namespace quorvane
