#include "sample_code.h"

#include <chrono>
#include <random>

namespace quorvane {

namespace {

constexpr std::uint32_t kBase = 31;
constexpr int kNumberLength = kCodeLength - 1;
// 6 * 26 = 156 = 5 * 31 + 1: dividing by the check character's weight 6.
constexpr std::uint32_t kInverseOfCheckWeight = 26;

// The weighted sum of the first five characters' values, weights 1 to 5.
std::uint32_t WeightedSum(const std::uint32_t (&values)[kNumberLength])
{
    std::uint32_t sum = 0;
    for (int i = 0; i < kNumberLength; ++i)
        sum += (i + 1) * values[i];
    return sum % kBase;
}

char ToUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string SampleCode(std::uint32_t sample)
{
    std::uint32_t values[kNumberLength];
    for (int i = kNumberLength - 1; i >= 0; --i) {
        values[i] = sample % kBase;
        sample /= kBase;
    }
    // The check value c makes WeightedSum + 6 c a multiple of 31.
    const std::uint32_t check = (kBase - WeightedSum(values)) % kBase * kInverseOfCheckWeight % kBase;
    std::string code;
    for (int i = 0; i < kNumberLength; ++i) {
        if (i == kCodeLength / 2)
            code += '-';
        code += kCodeAlphabet[values[i]];
    }
    code += kCodeAlphabet[check];
    return code;
}

CodeReading ReadSampleCode(std::string_view text)
{
    CodeReading reading;
    std::string characters;
    // Dashes and blanks only group the characters.
    for (char c : text) {
        if (c != '-' && c != ' ')
            characters += ToUpper(c);
    }
    reading.length = characters.size();
    for (char c : characters) {
        if (kCodeAlphabet.find(c) == std::string_view::npos) {
            reading.fault = CodeFault::OutsideAlphabet;
            reading.outsideAlphabet = c;
            return reading;
        }
    }
    if (characters.size() != kCodeLength) {
        reading.fault = CodeFault::WrongLength;
        return reading;
    }
    std::uint32_t values[kNumberLength];
    std::uint32_t sample = 0;
    for (int i = 0; i < kNumberLength; ++i) {
        values[i] = static_cast<std::uint32_t>(kCodeAlphabet.find(characters[i]));
        sample = sample * kBase + values[i];
    }
    const auto check = static_cast<std::uint32_t>(kCodeAlphabet.find(characters[kNumberLength]));
    if ((WeightedSum(values) + kCodeLength * check) % kBase != 0) {
        reading.fault = CodeFault::WrongCheck;
        return reading;
    }
    reading.sample = sample;
    return reading;
}

double SampleRandom(std::uint32_t sample)
{
    return static_cast<double>(sample) / kSampleCount;
}

std::uint32_t ClockSeededSample()
{
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<std::uint32_t>(0, kSampleCount - 1)(generator);
}

} // namespace quorvane
