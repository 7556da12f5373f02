/*
 * Works out a sample's answer key. It traces each prism at every scroll position on a fresh
 * designed bench and keeps each line's smallest deviation and the formula's index from it.
 */
#include "answer_key.h"

#include "sample_code.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

double IndexFromMinimum(int apexDegrees, double minimumDeviation)
{
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    // The 2.0 keeps the halving in floating point. For example, with 60 degrees and D = 38.49,
    // sin(49.245°) / sin(30°) gives about 1.515.
    return std::sin((apexDegrees + minimumDeviation) / 2 * kRadiansPerDegree) /
           std::sin(apexDegrees / 2.0 * kRadiansPerDegree);
}

double IndexErrorOfReading(int apexDegrees, double minimumDeviation, double minutes)
{
    const double index = IndexFromMinimum(apexDegrees, minimumDeviation);
    // Minutes become degrees by / 60. Both directions are tried because the sine is not linear, so
    // the two moves differ.
    return std::max(std::abs(IndexFromMinimum(apexDegrees, minimumDeviation + minutes / 60) - index),
                    std::abs(IndexFromMinimum(apexDegrees, minimumDeviation - minutes / 60) - index));
}

AnswerKey WorkOutAnswerKey(std::uint32_t sample)
{
    AnswerKey key;
    key.sample = sample;
    const double r = SampleRandom(sample);
    for (int prism = 0; prism < kPrismCount; ++prism) {
        auto &minima = key.minima[prism];
        int origin = 0;
        for (int position = kFirstScrollPosition; position <= kLastScrollPosition; ++position) {
            // A new bench for each position, so nothing a previous trace wrote into the state (the
            // corners, ApexAngle in radians) carries over.
            BenchState state = DesignedBench(r);
            RotateToScrollPosition(state, position);
            const RayTrace trace = TraceBench(state, prism);
            if (position == kFirstScrollPosition) {
                key.indices = trace.n;
                // After TraceBench, ApexAngle is in radians, as ScaleOrigin takes it. The indices
                // depend only on the glass, so each prism writes the same table.
                origin = ScaleOrigin(trace.n[0], state.ApexAngle);
            }
            for (int k = 0; k < kLineCount; ++k) {
                // The strict < keeps the first position where two give the same deviation.
                if (position == kFirstScrollPosition || trace.D[k] < minima[k].deviation)
                    minima[k] = {trace.D[k], position};
            }
        }
        for (LineMinimum &minimum : minima) {
            // On the scale means from origin to origin + 10 degrees, both ends included.
            minimum.onScale = minimum.deviation >= origin && minimum.deviation <= origin + 10;
            minimum.indexFromMinimum = IndexFromMinimum(kPrisms[prism].apexDegrees, minimum.deviation);
        }
    }
    return key;
}

} // namespace quorvane
