// The command line as any argument vector: the input's bytes, arguments
// apart at each zero byte (as the kernel hands them over), read as Qt reads
// a command line (UTF-8), after the program's name. Whatever it holds, the
// reading is whole and sound in every language: a refusal says why in one
// line with at most a line of usage after it, and what is accepted is what
// the program can carry out.
#include "class_list.h"
#include "command_line.h"
#include "fuzz_support.h"
#include "sample_code.h"
#include "typed_input.h"

using namespace quorvane;
using namespace quorvane::fuzzing;

namespace {

bool SameReading(const CommandLine &a, const CommandLine &b)
{
    return a.action == b.action && a.sample == b.sample && a.classSize == b.classSize &&
           a.codesOnly == b.codesOnly && a.keyed == b.keyed && a.format == b.format &&
           a.passphraseFile == b.passphraseFile && a.site == b.site && a.className == b.className &&
           a.refusal == b.refusal && a.usage == b.usage;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MakeApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const Language language(input);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    QStringList arguments{QStringLiteral("quorvane")};
    for (const QByteArray &argument : QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).split('\0'))
        arguments << QString::fromUtf8(argument);
    const CommandLine line = ReadCommandLine(arguments);
    Check(SameReading(line, ReadCommandLine(arguments)), "the same arguments read twice read otherwise");

    using Action = CommandLine::Action;
    Check(line.action == Action::Refuse || line.refusal.isEmpty(), "a refusal beside an accepted request");
    switch (line.action) {
    case Action::Refuse:
        Check(!line.refusal.isEmpty(), "a refusal without its reason");
        if (!IsOneLine(line.refusal))
            Fail(QStringLiteral("a refusal of more than one line: ") + line.refusal);
        Check(line.usage.isEmpty() || (line.usage.endsWith(QLatin1Char('\n')) && IsOneLine(line.usage.chopped(1))),
              "more than one line of usage after a refusal");
        break;
    case Action::ShowWindow:
        Check(!line.sample || *line.sample < kSampleCount, "a window for a sample past the last");
        break;
    case Action::PrintClass:
        Check(line.classSize >= 1 && line.classSize <= kLargestClass, "a class of a size out of range");
        break;
    case Action::PrintAnswerKeys:
        Check(!line.keyed.empty(), "answer keys of no code");
        for (std::uint32_t sample : line.keyed)
            Check(sample < kSampleCount, "a key for a sample past the last");
        break;
    case Action::PrintHelp:
        Check(!line.usage.isEmpty(), "no help");
        break;
    case Action::PrintVersion:
        break;
    }
    if (line.action == Action::PrintClass || line.action == Action::PrintAnswerKeys) {
        Check(line.site.isEmpty() || SiteRefusal(line.site).isEmpty(), "a site accepted that the check refuses");
        Check(ClassNameRefusal(line.className).isEmpty() && line.className == line.className.trimmed(),
              "a class name accepted that the check refuses");
    } else {
        Check(line.site.isEmpty() && line.className.isEmpty() && line.passphraseFile.isEmpty(),
              "a teacher's option kept for the window");
    }
    return 0;
}
