// The rows of the optics model's tables by what a test calls them: a prism by
// its apex angle, a spectral line by its name, wherever they stand in the
// lists. Asking for one that is not there does not compile.
#pragma once

#include "prisms_and_lines.h"

#include <string_view>

namespace quorvane::testing {

// The prism list's index of the prism with this apex angle.
consteval int PrismWithApex(int degrees)
{
    for (int i = 0; i < kPrismCount; ++i) {
        if (kPrisms[i].apexDegrees == degrees)
            return i;
    }
    throw "no prism has this apex angle";
}

// The line list's index of the spectral line of this name.
consteval int LineNamed(std::string_view name)
{
    for (int i = 0; i < kLineCount; ++i) {
        if (kLines[i].name == name)
            return i;
    }
    throw "no spectral line has this name";
}

} // namespace quorvane::testing
