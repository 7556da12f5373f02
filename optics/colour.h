// A colour as an RGB triple of three 0..255 components: the colours of the
// spectral lines, and what a drawing surface draws with.
#pragma once

#include <cstdint>

namespace quorvane {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour &, const Colour &) = default;
};

} // namespace quorvane
