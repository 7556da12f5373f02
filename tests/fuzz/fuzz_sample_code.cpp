// Sample codes as anyone may type them: whatever text reads as a code names
// a sample whose code, as the program writes it, reads back to the same
// sample; any other text is refused for a reason that fits it, in one line
// that names the character as typed, in every language. The window, the
// command line and the web page read through ReadCode, which reads the
// text as ReadSampleCode does.
#include "fuzz_support.h"
#include "sample_code.h"
#include "typed_input.h"

#include <string>
#include <string_view>

using namespace quorvane;
using namespace quorvane::fuzzing;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MakeApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const CodeReading reading = ReadSampleCode(text);
    if (reading.sample) {
        Check(*reading.sample < kSampleCount, "a code read as a sample past the last");
        Check(reading.length == std::size_t{kCodeLength}, "a code read from another count of characters");
        const std::string code = SampleCode(*reading.sample);
        Check(code.size() == std::size_t{kCodeLength} + 1 && code[kCodeLength / 2] == '-',
              "a code written in another form than K7Q-2M3");
        const CodeReading again = ReadSampleCode(code);
        Check(again.sample == reading.sample, "a written code reads back to another sample");
    } else {
        switch (reading.fault) {
        case CodeFault::WrongLength:
            Check(reading.length != std::size_t{kCodeLength}, "refused for its length with the right length");
            break;
        case CodeFault::WrongCheck:
            Check(reading.length == std::size_t{kCodeLength}, "refused for its check with the wrong length");
            break;
        case CodeFault::OutsideAlphabet: {
            const char32_t c = reading.outsideAlphabet;
            Check(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "no character named");
            const char32_t upper = c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
            Check(upper >= 0x80 || kCodeAlphabet.find(static_cast<char>(upper)) == std::string_view::npos,
                  "a character of the alphabet named as outside it");
            break;
        }
        }
    }

    // As the window, the command line and the web page read it: the same
    // reading of the same text (which Qt holds as UTF-16, bytes that are not
    // UTF-8 made U+FFFD), refused in one line in any language.
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    FuzzedDataProvider choice(data, size);
    const Language language(choice);
    QString refusal;
    const std::optional<std::uint32_t> sample = ReadCode(typed, refusal);
    if (typed.toUtf8() == QByteArray(text.data(), static_cast<qsizetype>(text.size())))
        Check(sample == reading.sample, "the window reads a code otherwise than the code reader");
    Check(sample.has_value() == refusal.isEmpty(), "a code both read and refused, or neither");
    Check(refusal == CodeRefusal(typed), "two refusals of one code");
    if (!sample) {
        Check(IsOneLine(refusal), "a refusal of more than one line");
        // The text quoted whole, and besides it the character named as
        // typed (a control character as its picture), in any language.
        const QString quoted = OnOneLine(typed);
        const qsizetype at = refusal.indexOf(quoted);
        Check(at >= 0, "a refusal that does not quote the text typed");
        const CodeReading typedReading = ReadSampleCode(typed.toStdString());
        if (typedReading.fault == CodeFault::OutsideAlphabet)
            Check(QString(refusal).remove(at, quoted.size())
                      .contains(OnOneLine(QString::fromUcs4(&typedReading.outsideAlphabet, 1))),
                  "a refusal that does not name the character typed");
    }
    return 0;
}
