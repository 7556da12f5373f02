// The answer key against the physics of the prism: for each prism and line
// the key's minimum lies where the ray passes the prism symmetrically, a
// hair above the textbook minimum, and gives back the glass's index.
#include "answer_key.h"
#include "recorded_errors.h"
#include "sample_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using testing::RecordedErrors;

constexpr double kDegree = std::numbers::pi / 180;

class AnswerKeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(AnswerKeyTest, AgreesWithTheTextbookMinimumForEveryPrismAndLine)
{
    RecordedErrors errors;
    const AnswerKey key = WorkOutAnswerKey(GetParam());
    EXPECT_EQ(key.sample, GetParam());
    // The glass's indices: the red index is 1.5 plus the glass offset, and
    // each further line's lies its step above the line before.
    const float glass = DesignedBench(SampleRandom(GetParam())).GlassOffset;
    EXPECT_NEAR(key.indices[0], 1.5 + glass, 1e-12);
    for (int k = 1; k < kLineCount; ++k)
        EXPECT_NEAR(key.indices[k] - key.indices[k - 1], kLines[k].indexStep, 1e-12) << "line " << k;
    for (int prism = 0; prism < kPrismCount; ++prism) {
        const int origin = kPrisms[prism].scaleOrigin;
        const double apex = kPrisms[prism].apexDegrees;
        for (int k = 0; k < kLineCount; ++k) {
            const LineMinimum &minimum = key.minima[prism][k];
            const std::string what = std::to_string(int(apex)) + " degrees, line " + std::to_string(k);
            // n sin(A / 2) = sin((A + Dmin) / 2).
            const double textbook = 2 * std::asin(key.indices[k] * std::sin(apex / 2 * kDegree)) / kDegree - apex;
            EXPECT_GE(minimum.deviation, textbook - 1e-3) << what;
            EXPECT_LT(minimum.deviation, textbook + 0.02) << what;
            // At the minimum the ray crosses symmetrically: the angle of
            // incidence is (A + D) / 2, D half-degree steps from the start's A / 2.
            EXPECT_LE(std::abs(minimum.position - (kStartScrollPosition + textbook)), 1.0) << what;
            EXPECT_EQ(minimum.onScale, minimum.deviation >= origin && minimum.deviation <= origin + 10) << what;
            EXPECT_GE(minimum.indexFromMinimum, key.indices[k] - 2e-5) << what;
            EXPECT_LT(minimum.indexFromMinimum, key.indices[k] + 3e-4) << what;
        }
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_P(AnswerKeyTest, MinimumIsWhatTheTraceGivesThereAndNoNeighbourIsLower)
{
    const AnswerKey key = WorkOutAnswerKey(GetParam());
    const double r = SampleRandom(GetParam());
    for (int prism = 0; prism < kPrismCount; ++prism) {
        for (int k = 0; k < kLineCount; ++k) {
            const LineMinimum &minimum = key.minima[prism][k];
            const auto deviationAt = [&](int position) {
                BenchState state = DesignedBench(r);
                RotateToScrollPosition(state, position);
                return TraceBench(state, prism).D[k];
            };
            EXPECT_EQ(deviationAt(minimum.position), minimum.deviation);
            for (int neighbour : {minimum.position - 1, minimum.position + 1}) {
                if (neighbour >= kFirstScrollPosition && neighbour <= kLastScrollPosition) {
                    EXPECT_GE(deviationAt(neighbour), minimum.deviation) << "prism " << prism << " line " << k;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, AnswerKeyTest,
                         ::testing::Values(0u, kSampleCount / 2, kSampleCount - 1, 12345678u),
                         [](const auto &info) { return "Sample" + std::to_string(info.param); });

TEST(AnswerKey, MiddleGlassWithTheSixtyDegreePrismMatchesTheMeasuredFigures)
{
    // Glass offset 0.015: the red minimum at position 98, about 38.49.
    const AnswerKey key = WorkOutAnswerKey(kSampleCount / 2);
    const LineMinimum &red = key.minima[0][0];
    EXPECT_EQ(red.position, 98);
    EXPECT_NEAR(red.deviation, 38.4895, 5e-5);
    EXPECT_TRUE(red.onScale);
    EXPECT_NEAR(red.indexFromMinimum, 1.515, 1e-4);
}

} // namespace
} // namespace quorvane
