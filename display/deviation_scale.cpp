#include "deviation_scale.h"

#include <cstdint>
#include <string>

namespace quorvane {

namespace {
constexpr Colour kAxisColour{0, 0, 0};
constexpr Colour kGraduationColour{100, 100, 100};
constexpr int kMarksPerDegree = 6; // every 10 minutes of arc
} // namespace

void DrawDeviationScale(const ScaleStrip &strip, const std::array<double, kLineCount> &D,
                        double redIndex, double apexAngleRadians, int selectedLine)
{
    DrawingSurface &surface = strip.surface;
    surface.Cls();
    const std::int16_t origin = ScaleOrigin(redIndex, apexAngleRadians);
    const std::int16_t right = static_cast<std::int16_t>(origin + 10);
    surface.Scale(origin, 10, right, -10);
    surface.Line(origin, 0, right, 0, kAxisColour);
    surface.Visible(true);
    strip.setLabel(std::to_string(origin + 5));

    const int count = (right - origin) * kMarksPerDegree;
    for (int i = 0; i <= count; ++i) {
        const float x = static_cast<float>(origin + i / static_cast<double>(kMarksPerDegree));
        const float halfLength = i % kMarksPerDegree == 0 ? 5 : 1;
        surface.Line(x, -halfLength, x, halfLength, kGraduationColour);
    }

    if (selectedLine >= 0 && selectedLine < kLineCount) {
        const float deviation = static_cast<float>(D[selectedLine]);
        surface.Line(deviation, -10, deviation, 10, kMarkerColours[selectedLine]);
    }
    surface.Refresh();
}

} // namespace quorvane
