/*
 * Fills the lasting bench fields step by step. DesignedBench runs size, glass and apex placement
 * in that order, and RotateToScrollPosition relies on the pivot and ApexDistance that
 * PlaceApexAtStart leaves.
 */
#include "bench_state.h"

#include "angle_helpers.h"
#include "prisms_and_lines.h"

namespace quorvane {

void InitBenchSize(BenchState &state, double width, double height)
{
    state.HalfWidth = static_cast<float>(width / 2);
    state.HalfHeight = static_cast<float>(height / 2);
}

void InitGlass(BenchState &state, double r)
{
    // With r = 0.5: (10 + 5) / 1000 = 0.015, stored as float.
    state.GlassOffset = static_cast<float>((10 + r * 10) / 1000);
}

void PlaceApexAtStart(BenchState &state, double benchHeight)
{
    state.PivotX = 0;
    state.PivotY = 0;
    // At the designed height 7695: ApexDistance 307.8, DialRadius 2565.
    state.ApexDistance = static_cast<float>(benchHeight / 25);
    state.DialRadius = static_cast<float>(benchHeight / 3);
    state.ApexX = state.PivotX;
    state.ApexY = state.ApexDistance + state.PivotY;
}

void SelectApexAngle(BenchState &state, int prismIndex)
{
    // An out-of-range index leaves both angle fields untouched.
    if (prismIndex < 0 || prismIndex >= kPrismCount)
        return;
    state.ApexAngle = kPrisms[prismIndex].apexDegrees;
    state.ChosenApexDegrees = state.ApexAngle;
}

void RotateToScrollPosition(BenchState &state, int position)
{
    state.ApexX = state.PivotX;
    // Rebuilding from the start point each time keeps rotations from piling up across calls.
    state.ApexY = state.ApexDistance + state.PivotY;
    // The difference is taken in whole steps, the halving in floating point.
    const int steps = kStartScrollPosition - position;
    // Position 0 gives 60 steps, 30 degrees; position 61 gives -1 step, -0.5 degree.
    RotatePoint(state.PivotX, state.PivotY, state.ApexX, state.ApexY, steps / 2.0);
}

void SelectLine(BenchState &state, int lineIndex)
{
    state.SelectedLine = static_cast<std::int16_t>(lineIndex);
}

BenchState DesignedBench(double r)
{
    BenchState state;
    InitBenchSize(state, kBenchWidth, kBenchHeight);
    InitGlass(state, r);
    PlaceApexAtStart(state, kBenchHeight);
    return state;
}

} // namespace quorvane
