// Sample codes: every code reads back to its sample, mistyped codes are
// refused with the reason, and a code names the same glass everywhere.
#include "bench_state.h"
#include "sample_code.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

namespace quorvane {
namespace {

// kSampleCount is 31 to the fifth power, which matches the five value characters worked out in the
// comment.
TEST(SampleCode, IsSixCharactersInTwoGroups)
{
    // The smallest and the largest sample, worked out by hand: values
    // 0 0 0 0 0 check 0, and 30 30 30 30 30 with check 18.
    EXPECT_EQ(SampleCode(0), "222-222");
    EXPECT_EQ(SampleCode(kSampleCount - 1), "ZZZ-ZZM");
    EXPECT_EQ(kSampleCount, 28629151u);
}

// A round trip for every edge sample plus 200000 random ones: the format checks come first, then
// the reading.
TEST(SampleCode, EveryCodeReadsBackToItsSample)
{
    // The fixed seed gives the same samples on every run, so a failing sample recurs.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::uint32_t> anySample(0, kSampleCount - 1);
    // The samples 30 and 31 sit on either side of the first carry from one value character into
    // the next; the others cover both ends and the middle.
    std::vector<std::uint32_t> samples{0, 1, 30, 31, kSampleCount / 2, kSampleCount - 2, kSampleCount - 1};
    for (int i = 0; i < 200000; ++i)
        samples.push_back(anySample(random));
    for (std::uint32_t sample : samples) {
        const std::string code = SampleCode(sample);
        // Six code characters plus the dash.
        ASSERT_EQ(code.size(), 7u) << sample;
        ASSERT_EQ(code[3], '-') << code;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (i != 3) {
                ASSERT_NE(kCodeAlphabet.find(code[i]), std::string_view::npos) << code;
            }
        }
        const CodeReading reading = ReadSampleCode(code);
        ASSERT_TRUE(reading.sample) << code;
        ASSERT_EQ(*reading.sample, sample) << code;
    }
}

// Reading ignores case, a missing or misplaced dash, and blanks.
TEST(SampleCode, CaseDashesAndBlanksDoNotMatter)
{
    const std::uint32_t sample = 12345678;
    const std::string code = SampleCode(sample);
    std::string lower = code;
    for (char &c : lower)
        c = static_cast<char>(std::tolower(c));
    const std::string bare = code.substr(0, 3) + code.substr(4);
    // Four typings of the same code: lower case, no dash, blanks in place of and around the dash,
    // and the dash after the first character.
    for (const std::string &typed : {lower, bare, " " + code.substr(0, 3) + " " + code.substr(4) + " ",
                                     code.substr(0, 1) + "-" + code.substr(1)}) {
        const CodeReading reading = ReadSampleCode(typed);
        ASSERT_TRUE(reading.sample) << typed;
        EXPECT_EQ(*reading.sample, sample) << typed;
    }
}

// Dashes and blanks of other kinds than the keyboard's, as a word processor,
// a web page or a phone puts them in place of the dash: each reads as the
// dash does, between the groups, around them, or twice.
struct Separator {
    // Used only to name the test case and to print it.
    const char *name;
    const char *utf8;
};

std::ostream &operator<<(std::ostream &os, const Separator &s) { return os << s.name; }

class SeparatorTest : public ::testing::TestWithParam<Separator> {};

// Each separator is tried between the groups, around the whole code, and twice in a row.
TEST_P(SeparatorTest, GroupsTheCharactersAsTheDashDoes)
{
    const std::string separator = GetParam().utf8;
    const std::uint32_t sample = 12345678;
    const std::string code = SampleCode(sample);
    const std::string first = code.substr(0, 3);
    const std::string second = code.substr(4);
    for (const std::string &typed : {first + separator + second, separator + first + second + separator,
                                     first + separator + separator + second}) {
        const CodeReading reading = ReadSampleCode(typed);
        // On failure, the fault and the refused character are printed, the character as a
        // hexadecimal code point.
        ASSERT_TRUE(reading.sample) << typed << ": fault " << int(reading.fault) << ", character U+" << std::hex
                                    << std::uint32_t(reading.outsideAlphabet);
        EXPECT_EQ(*reading.sample, sample) << typed;
        // Separators are dropped before counting, so the length stays 6.
        EXPECT_EQ(reading.length, 6u) << typed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typographic, SeparatorTest,
    ::testing::Values(Separator{"NoBreakSpace", "\u00A0"}, Separator{"FigureSpace", "\u2007"},
                      Separator{"ThinSpace", "\u2009"}, Separator{"NarrowNoBreakSpace", "\u202F"},
                      Separator{"IdeographicSpace", "\u3000"}, Separator{"Hyphen", "\u2010"},
                      Separator{"NonBreakingHyphen", "\u2011"}, Separator{"FigureDash", "\u2012"},
                      Separator{"EnDash", "\u2013"}, Separator{"EmDash", "\u2014"},
                      Separator{"HorizontalBar", "\u2015"}, Separator{"MinusSign", "\u2212"},
                      Separator{"SmallEmDash", "\uFE58"}, Separator{"SmallHyphenMinus", "\uFE63"},
                      Separator{"FullwidthHyphenMinus", "\uFF0D"}),
    [](const auto &info) { return std::string(info.param.name); });

// length is the number of characters left once dashes and blanks are dropped; outside is checked
// only for the OutsideAlphabet fault.
struct BadCode {
    const char *name;
    const char *typed;
    CodeFault fault;
    std::size_t length;
    char32_t outside;
};

std::ostream &operator<<(std::ostream &os, const BadCode &c) { return os << c.name; }

class BadCodeTest : public ::testing::TestWithParam<BadCode> {};

TEST_P(BadCodeTest, IsRefusedSayingWhy)
{
    const BadCode &c = GetParam();
    const CodeReading reading = ReadSampleCode(c.typed);
    EXPECT_FALSE(reading.sample);
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.length, c.length);
    if (c.fault == CodeFault::OutsideAlphabet) {
        EXPECT_EQ(reading.outsideAlphabet, c.outside);
    }
}

// These cases show that a character outside the alphabet is reported before a wrong length:
// "22\xFF" counts 3 and fails on the byte, not the length. Each invalid byte counts as one
// character, so "OverlongDash" reaches 8 characters. The dash or underscore count toward the
// length only when they are not separators: "-" alone gives 0, while "222_222" gives 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, BadCodeTest,
    ::testing::Values(BadCode{"Empty", "", CodeFault::WrongLength, 0, 0},
                      BadCode{"OnlyADash", "-", CodeFault::WrongLength, 0, 0},
                      BadCode{"FiveCharacters", "222-22", CodeFault::WrongLength, 5, 0},
                      BadCode{"SevenCharacters", "222-2222", CodeFault::WrongLength, 7, 0},
                      BadCode{"ZeroNotOh", "2O2-222", CodeFault::OutsideAlphabet, 6, 'O'},
                      BadCode{"Zero", "202-222", CodeFault::OutsideAlphabet, 6, '0'},
                      BadCode{"One", "212-222", CodeFault::OutsideAlphabet, 6, '1'},
                      BadCode{"CapitalI", "2I2-222", CodeFault::OutsideAlphabet, 6, 'I'},
                      BadCode{"SmallL", "2l2-222", CodeFault::OutsideAlphabet, 6, 'l'},
                      BadCode{"Punctuation", "222_222", CodeFault::OutsideAlphabet, 7, '_'},
                      // Named whole, as typed, and counted as one character.
                      BadCode{"MiddleDot", "222\u00B7222", CodeFault::OutsideAlphabet, 7, U'\u00B7'},
                      BadCode{"Umlaut", "K\u00D6Q-2M3", CodeFault::OutsideAlphabet, 6, U'\u00D6'},
                      BadCode{"Devanagari", "\u0968\u0968\u0968", CodeFault::OutsideAlphabet, 3, U'\u0968'},
                      BadCode{"OutsideThePlane", "22\U0001F600", CodeFault::OutsideAlphabet, 3, U'\U0001F600'},
                      // Bytes that are not UTF-8, a character each.
                      BadCode{"StrayByte", "22\xFF", CodeFault::OutsideAlphabet, 3, U'\uFFFD'},
                      BadCode{"CutSequence", "\xE2\x80", CodeFault::OutsideAlphabet, 2, U'\uFFFD'},
                      BadCode{"OverlongDash", "222\xC0\xAD" "222", CodeFault::OutsideAlphabet, 8, U'\uFFFD'},
                      BadCode{"Surrogate", "\xED\xA0\x80", CodeFault::OutsideAlphabet, 3, U'\uFFFD'},
                      BadCode{"WrongCheck", "222-223", CodeFault::WrongCheck, 6, 0},
                      BadCode{"LastOneMistyped", "ZZZ-ZZN", CodeFault::WrongCheck, 6, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// For 2000 samples, every single-character substitution from the alphabet and every swap of two
// differing neighbours must be refused.
TEST(SampleCode, OneMistypedCharacterOrTwoSwappedNeighboursAreRefused)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> anySample(0, kSampleCount - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string code = SampleCode(anySample(random));
        // With the dash removed, the positions index the six code characters directly.
        code.erase(3, 1);
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (char other : kCodeAlphabet) {
                // Putting in the same character would leave the code unchanged, so that case is
                // skipped.
                if (other == code[at])
                    continue;
                std::string typo = code;
                typo[at] = other;
                ASSERT_FALSE(ReadSampleCode(typo).sample) << code << " typed as " << typo;
            }
            // Swapping equal neighbours leaves the code as it was, so only differing pairs are
            // tried.
            if (at + 1 < code.size() && code[at] != code[at + 1]) {
                std::string swapped = code;
                std::swap(swapped[at], swapped[at + 1]);
                ASSERT_FALSE(ReadSampleCode(swapped).sample) << code << " typed as " << swapped;
            }
        }
    }
}

TEST(SampleCode, RandomStringsAreRefusedOrReadTheirOwnCode)
{
    // What anyone might type: any length, letters, digits, dashes, blanks.
    const std::string_view keys = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz- _";
    std::mt19937 random(20261213);
    int accepted = 0;
    int ofRightLengthAndAlphabet = 0;
    for (int i = 0; i < 300000; ++i) {
        std::string typed;
        // From 0 to 9 keystrokes, so empty strings and lengths on both sides of 6 occur.
        const int length = std::uniform_int_distribution<int>(0, 9)(random);
        for (int k = 0; k < length; ++k)
            typed += keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)];
        const CodeReading reading = ReadSampleCode(typed);
        std::string normalised;
        bool inAlphabet = true;
        // The reader's normalisation for these keys is rebuilt here: dashes and blanks are dropped
        // and letters are upper-cased, while '_' is kept and marks the string as outside the
        // alphabet.
        for (char c : typed) {
            if (c == '-' || c == ' ')
                continue;
            const char upper = static_cast<char>(std::toupper(c));
            normalised += upper;
            inAlphabet = inAlphabet && kCodeAlphabet.find(upper) != std::string_view::npos;
        }
        // The reported length must match the normalised length in every outcome, accepted or
        // refused.
        ASSERT_EQ(reading.length, normalised.size()) << typed;
        // The alphabet is judged before the length, as in the bad-code cases.
        if (!inAlphabet) {
            ASSERT_EQ(reading.fault, CodeFault::OutsideAlphabet) << typed;
            ASSERT_FALSE(reading.sample) << typed;
            continue;
        }
        if (normalised.size() != 6) {
            ASSERT_EQ(reading.fault, CodeFault::WrongLength) << typed;
            ASSERT_FALSE(reading.sample) << typed;
            continue;
        }
        ++ofRightLengthAndAlphabet;
        if (reading.sample) {
            ++accepted;
            const std::string code = SampleCode(*reading.sample);
            // An accepted string must be exactly the canonical code of the sample it reads as.
            ASSERT_EQ(code.substr(0, 3) + code.substr(4), normalised) << typed;
        } else {
            ASSERT_EQ(reading.fault, CodeFault::WrongCheck) << typed;
        }
    }
    // One string in 31 of the right form passes the check: 30 typos in 31 are
    // caught even where they are not one character off.
    ASSERT_GT(ofRightLengthAndAlphabet, 1000);
    // The tolerance is ±40% of the expected 1 in 31.
    const double share = double(accepted) / ofRightLengthAndAlphabet;
    EXPECT_NEAR(share, 1.0 / 31, 0.4 / 31) << accepted << " of " << ofRightLengthAndAlphabet;
}

TEST(SampleCode, NamesTheSameGlassEverywhere)
{
    // r = sample / 31^5, worked out in double precision.
    EXPECT_EQ(SampleRandom(0), 0.0);
    // 14314575 is kSampleCount / 2 in integer division, the same sample that the empty code stands
    // for below.
    EXPECT_EQ(SampleRandom(14314575), 14314575.0 / 28629151.0);
    EXPECT_LT(SampleRandom(kSampleCount - 1), 1.0);
    // The ends of the glass range, and the middle one of the tests.
    const struct {
        const char *code;
        float glassOffset;
    } glasses[] = {{"222-222", 0.01f}, {"ZZZ-ZZM", 0.02f}, {"", 0.015f}};
    for (const auto &glass : glasses) {
        // An empty code takes the middle sample directly instead of reading a code. The offsets
        // are floats and are compared exactly.
        const std::uint32_t sample = *glass.code ? *ReadSampleCode(glass.code).sample : kSampleCount / 2;
        const BenchState state = DesignedBench(SampleRandom(sample));
        EXPECT_EQ(state.GlassOffset, glass.glassOffset) << glass.code;
    }
}

TEST(SampleCode, EachRunDrawsASampleOfItsOwn)
{
    // Seeded from the clock afresh for each run: in range, and not the same
    // sample run after run.
    std::set<std::uint32_t> samples;
    for (int run = 0; run < 50; ++run) {
        const std::uint32_t sample = ClockSeededSample();
        EXPECT_LT(sample, kSampleCount);
        samples.insert(sample);
    }
    // More than 45 distinct samples out of 50 draws allows a few repeats without letting the same
    // sample come back run after run.
    EXPECT_GT(samples.size(), 45u);
}

} // namespace
} // namespace quorvane
