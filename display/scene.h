// The optical bench picture: light source, protractor dial, prism, white beam
// and the coloured rays of the spectral lines, followed by the deviation scale.
//
// Every redraw rebuilds both pictures from nothing: the ray trace runs its
// construction step by step and the bench is drawn as each step is done, and
// only the BenchState survives it (with the base corners rebuilt and
// ApexAngle left in radians). An error message of the optics model may appear
// between drawing steps; drawing then goes on with the model's neutral values.
#pragma once

#include "bench_state.h"
#include "deviation_scale.h"
#include "drawing_surface.h"
#include "ray_trace.h"

namespace quorvane {

// The bench picture's background.
inline constexpr Colour kBenchBackground{0, 0, 0};

// Draws the bench on `bench` for the prism list's selection (-1: nothing
// selected), then the scale on `strip`.
void RedrawScene(BenchState &state, int prismSelection, DrawingSurface &bench, const ScaleStrip &strip);

// One segment in the ray colour of spectral line k, with the current pen;
// any other k draws nothing.
void DrawSpectralRay(DrawingSurface &bench, int k, double x1, double y1, double x2, double y2);

} // namespace quorvane
