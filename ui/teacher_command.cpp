/*
 * Carries out the teacher's command-line request: it refuses a QTI zip bound for a terminal, reads
 * and checks the passphrase, derives the class list and wipes the passphrase, then picks the
 * students and writes the asked-for format to standard output. A failing step prints one refusal
 * line on standard error and returns at once, 2 for what was given or where the output goes, 1 for
 * a lack of memory or a failed write. The refusal string is shared between steps: each helper
 * fills it only when it returns nothing.
 */
#include "teacher_command.h"

#include "class_list.h"
#include "class_outputs.h"
#include "command_line.h"
#include "handout.h"
#include "passphrase.h"
#include "qti_package.h"
#include "typed_input.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

namespace {

// The teacher's command line's texts in the user's language.
struct Text {
    // Gives Text a tr() whose translation context is TeacherCommand, so the messages here are
    // looked up under that name.
    Q_DECLARE_TR_FUNCTIONS(TeacherCommand)
};

void Refuse(const QString &refusal)
{
    // Each refusal is one UTF-8 line on standard error, prefixed with "quorvane: ".
    std::fputs(QStringLiteral("quorvane: %1\n").arg(refusal).toUtf8().constData(), stderr);
}

// The teacher's passphrase, from the file or the terminal, or nothing with
// the reason (one line) in refusal.
std::optional<std::string> ReadTeachersPassphrase(const CommandLine &line, QString &refusal)
{
    using Fault = PassphraseReading::Fault;
    // No --passphrase-file means asking on the terminal; a file name goes through Qt's file-name
    // encoding to reach the file system.
    PassphraseReading reading =
        line.passphraseFile.isEmpty()
            ? AskPassphrase(Text::tr("Passphrase of the class: ").toStdString())
            : ReadPassphraseFile(QFile::encodeName(line.passphraseFile).toStdString());
    switch (reading.fault) {
    case Fault::NoTerminal:
        refusal = Text::tr("the class list and the answer keys need your passphrase: type it on a terminal, or "
                           "give --passphrase-file FILE");
        return std::nullopt;
    case Fault::FileUnreadable:
        refusal = Text::tr("cannot read the passphrase from %1").arg(OnOneLine(line.passphraseFile));
        return std::nullopt;
    case Fault::Folder:
        refusal = Text::tr("%1 is a folder: give the file whose first line is your passphrase")
                      .arg(OnOneLine(line.passphraseFile));
        return std::nullopt;
    case Fault::NotAFile:
        refusal = Text::tr("%1 is a device or another special file, not a file: give the file whose first line "
                           "is your passphrase")
                      .arg(OnOneLine(line.passphraseFile));
        return std::nullopt;
    case Fault::TooLong:
        // The wording follows the source: a typed passphrase is too long, while a file's first
        // line is not a passphrase at all.
        refusal = line.passphraseFile.isEmpty()
                      ? Text::tr("the passphrase is longer than %1 bytes").arg(kLongestPassphraseLine)
                      : Text::tr("the first line of %1 is longer than %2 bytes: it is not a passphrase")
                            .arg(OnOneLine(line.passphraseFile), QString::number(kLongestPassphraseLine));
        return std::nullopt;
    case Fault::Empty:
        // An empty read is worded by PassphraseRefusal, like any passphrase it refuses.
        refusal = PassphraseRefusal({});
        return std::nullopt;
    case Fault::None:
        break;
    }
    // A passphrase that was read but fails the check is wiped here before nothing is returned; one
    // that passes is wiped by the caller.
    refusal = PassphraseRefusal(*reading.passphrase);
    if (!refusal.isEmpty()) {
        ForgetPassphrase(*reading.passphrase);
        return std::nullopt;
    }
    return reading.passphrase;
}

// The students asked for: the first ones of the class, or those whose codes
// were given (nothing, with the refusal, for a code not of the class).
std::optional<std::vector<ClassMember>> MembersAskedFor(const CommandLine &line, const ClassList &list,
                                                        QString &refusal)
{
    // --class takes the first classSize students; otherwise each code given is looked up.
    if (line.action == CommandLine::Action::PrintClass)
        return FirstStudents(list, line.classSize);
    std::vector<ClassMember> members;
    for (std::uint32_t sample : line.keyed) {
        // The first code not of the class ends the lookup; MemberOf fills refusal.
        const std::optional<ClassMember> member = MemberOf(list, sample, refusal);
        if (!member)
            return std::nullopt;
        members.push_back(*member);
    }
    return members;
}

QByteArray OutputAskedFor(const CommandLine &line, const std::vector<ClassMember> &members,
                          const ClassDetails &details)
{
    using Format = CommandLine::Format;
    // The handout is tested before codesOnly, so it ignores that flag.
    if (line.format == Format::Handout)
        return ClassHandout(members, details).toUtf8();
    if (line.codesOnly) {
        // Codes only: CSV for Csv, the text listing for every other format.
        return (line.format == Format::Csv ? ClassCodesCsv(members, details) : ClassCodesText(members, details))
            .toUtf8();
    }
    std::vector<StudentKey> keys;
    for (const ClassMember &member : members)
        keys.push_back(KeyOf(member));
    switch (line.format) {
    case Format::Text:
        return AnswerKeyText(keys, details).toUtf8();
    case Format::Csv:
        return AnswerKeyCsv(keys, details).toUtf8();
    case Format::Gift:
        return AnswerKeyGift(keys, details).toUtf8();
    case Format::Qti:
        return QtiPackage(keys, details);
    case Format::Handout:
        break;
    }
    // Reached only for Handout, which returned above; the empty array would be reported by the
    // caller as a failed write.
    return {};
}

} // namespace

int AnswerTheTeacher(const CommandLine &line)
{
    // A zip is no use on a terminal: said before the passphrase is asked for.
    if (line.format == CommandLine::Format::Qti && isatty(STDOUT_FILENO)) {
        Refuse(Text::tr("--qti writes a zip file: send it to a file, as in quorvane --class 30 --qti > class.zip"));
        return 2;
    }
    QString refusal;
    std::optional<std::string> passphrase = ReadTeachersPassphrase(line, refusal);
    if (!passphrase) {
        Refuse(refusal);
        return 2;
    }
    const std::optional<ClassList> list = ClassList::FromPassphrase(*passphrase);
    // Wiped straight after hashing, before the result is checked, so it is cleared whether or not
    // hashing worked.
    ForgetPassphrase(*passphrase);
    if (!list) {
        Refuse(Text::tr("cannot work out the class list: not enough memory for the passphrase hash"));
        return 1;
    }
    const ClassDetails details{QString::fromStdString(list->Fingerprint()), line.className, line.site};
    // Whoever types the passphrase sees at once which class it gives; a
    // mistyped one gives another fingerprint.
    if (isatty(STDERR_FILENO)) {
        std::fputs(Text::tr("Class %1: the fingerprint of this passphrase, the same on everything made with it.")
                       .arg(details.fingerprint)
                       .append(QLatin1Char('\n'))
                       .toUtf8()
                       .constData(),
                   stderr);
    }
    const std::optional<std::vector<ClassMember>> members = MembersAskedFor(line, *list, refusal);
    if (!members) {
        Refuse(refusal);
        return 2;
    }
    const QByteArray output = OutputAskedFor(line, *members, details);
    // An empty output, a short write or a failed flush all count as failed writing, exit 1; the
    // flush makes buffered write errors show here.
    if (output.isEmpty() || std::fwrite(output.constData(), 1, output.size(), stdout) != std::size_t(output.size()) ||
        std::fflush(stdout) != 0) {
        Refuse(Text::tr("cannot write the output"));
        return 1;
    }
    return 0;
}

} // namespace quorvane
