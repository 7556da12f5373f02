// Sample codes: the name of a run's glass, short enough to read aloud and to
// type, such as K7Q-2M3.
//
// A code is six characters from an alphabet without look-alikes (no 0 or O,
// no 1, I or L): five that stand for a sample number, 0 up to 31^5, and a
// check character that makes a weighted sum of all six a multiple of 31, so
// that one mistyped character or two neighbours swapped is refused rather
// than naming another glass. It is shown in two groups of three; case, dashes
// and blanks do not matter when it is read, nor do the typographic dashes and
// no-break spaces that a word processor or a web page puts in their place.
//
// The sample number fixes the random number r = number / 31^5 from which the
// glass is made (InitGlass), the same on any machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
inline constexpr int kCodeLength = 6; // five for the number, one to check
inline constexpr std::uint32_t kSampleCount = 31u * 31 * 31 * 31 * 31;
// The most students that a class list gives samples to.
inline constexpr int kLargestClass = 1000;

// What is wrong with a code that is refused.
enum class CodeFault { WrongLength, OutsideAlphabet, WrongCheck };

struct CodeReading {
    std::optional<std::uint32_t> sample; // the sample number, when the code is good
    CodeFault fault = CodeFault::WrongLength;
    std::size_t length = 0; // the characters read, dashes and blanks left out
    // The first character outside the alphabet, as typed; U+FFFD for bytes
    // that are not UTF-8.
    char32_t outsideAlphabet = 0;
};

// The code of a sample number (0 <= number < kSampleCount), as it is shown:
// "K7Q-2M3".
std::string SampleCode(std::uint32_t sample);

// Reads a code (UTF-8) as a person types it: any case, with or without
// dashes or blanks of any kind between the characters.
CodeReading ReadSampleCode(std::string_view text);

// The random number r, 0 <= r < 1, that makes the sample's glass.
double SampleRandom(std::uint32_t sample);

// A sample number from a pseudo-random generator seeded from the clock.
std::uint32_t ClockSeededSample();

} // namespace quorvane
