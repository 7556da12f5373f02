#include "sample_code.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <random>
#include <vector>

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

char32_t ToUpper(char32_t c)
{
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

// What only groups a code's characters: the dash and the blank of a
// keyboard, and what a word processor, a web page or a phone's keyboard puts
// in their place: hyphens, dashes, the minus sign, and no-break, narrow and
// ideographic spaces. The window, the command line and the web page's
// address all read codes here, so all of them take these alike.
constexpr char32_t kSeparators[] = {
    U'-',      U' ',
    U'\u00A0', // no-break space
    U'\u2007', // figure space
    U'\u2009', // thin space
    U'\u202F', // narrow no-break space
    U'\u3000', // ideographic space
    U'\u2010', // hyphen
    U'\u2011', // non-breaking hyphen
    U'\u2012', // figure dash
    U'\u2013', // en dash
    U'\u2014', // em dash
    U'\u2015', // horizontal bar
    U'\u2212', // minus sign
    U'\uFE58', // small em dash
    U'\uFE63', // small hyphen-minus
    U'\uFF0D', // fullwidth hyphen-minus
};

bool IsSeparator(char32_t c)
{
    return std::find(std::begin(kSeparators), std::end(kSeparators), c) != std::end(kSeparators);
}

constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Takes the first UTF-8 character off the text. A byte that does not start
// a well-formed character (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, or past U+10FFFF) is taken alone and reads as
// U+FFFD.
char32_t TakeCharacter(std::string_view &text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 1;
    char32_t c = lead;
    char32_t smallest = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        smallest = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0x80) {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    if (text.size() < length) {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            text.remove_prefix(1);
            return kReplacementCharacter;
        }
        c = c << 6 | (byte(i) & 0x3F);
    }
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        text.remove_prefix(1);
        return kReplacementCharacter;
    }
    text.remove_prefix(length);
    return c;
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
    // The alphabet's places of the first characters, while all are in it:
    // one more than a code's is enough to tell that a text is too long.
    std::vector<std::uint32_t> places;
    while (!text.empty()) {
        const char32_t c = TakeCharacter(text);
        if (IsSeparator(c))
            continue;
        ++reading.length;
        if (reading.fault == CodeFault::OutsideAlphabet)
            continue;
        const char32_t upper = ToUpper(c);
        const std::size_t place =
            upper < 0x80 ? kCodeAlphabet.find(static_cast<char>(upper)) : std::string_view::npos;
        if (place == std::string_view::npos) {
            reading.fault = CodeFault::OutsideAlphabet;
            reading.outsideAlphabet = c;
        } else if (places.size() <= std::size_t{kCodeLength}) {
            places.push_back(static_cast<std::uint32_t>(place));
        }
    }
    if (reading.fault == CodeFault::OutsideAlphabet)
        return reading;
    if (reading.length != std::size_t{kCodeLength}) {
        reading.fault = CodeFault::WrongLength;
        return reading;
    }
    std::uint32_t values[kNumberLength];
    std::uint32_t sample = 0;
    for (int i = 0; i < kNumberLength; ++i) {
        values[i] = places[i];
        sample = sample * kBase + values[i];
    }
    const std::uint32_t check = places[kNumberLength];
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
