#include "command_line.h"

#include "sample_code.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>

namespace quorvane {

namespace {

// The command line's texts in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's own options for the window (QGuiApplication's and QApplication's):
// accepted here and left for the window, not shown in the help.
void AcceptQtWindowOptions(QCommandLineParser &parser)
{
    static const char *const withValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                            "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                            "qwindowicon", "icon", "display", "name", "session", "style",
                                            "stylesheet", "qmljsdebugger", "visual", "ncols"};
    static const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Reads one sample code, or says in one line why it is refused.
std::optional<std::uint32_t> ReadCode(const QString &text, QString &refusal)
{
    const CodeReading reading = ReadSampleCode(text.toStdString());
    if (reading.sample)
        return reading.sample;
    switch (reading.fault) {
    case CodeFault::WrongLength:
        refusal = Text::tr("%1 is not a sample code: a code has %2 characters, this one has %3")
                      .arg(text)
                      .arg(kCodeLength)
                      .arg(reading.length);
        break;
    case CodeFault::OutsideAlphabet:
        refusal = Text::tr("%1 is not a sample code: '%2' is not one of its characters (%3)")
                      .arg(text, QString::fromLatin1(&reading.outsideAlphabet, 1),
                           QString::fromLatin1(kCodeAlphabet.data(), kCodeAlphabet.size()));
        break;
    case CodeFault::WrongCheck:
        refusal = Text::tr("%1 is not a sample code: its check character does not match, a character is "
                             "mistyped")
                      .arg(text);
        break;
    }
    return std::nullopt;
}

// An address that a browser opens as a web page: http or https, a host, and
// no fragment (the sample goes into the query).
bool IsWebSiteAddress(const QString &text)
{
    const QUrl address(text);
    return address.isValid() && (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http")) &&
           !address.host().isEmpty() && !address.hasFragment();
}

// The help text is written out only where it is printed.
CommandLine Refused(CommandLine line, const QString &refusal, bool showUsage, const QCommandLineParser &parser)
{
    line.action = CommandLine::Action::Refuse;
    line.refusal = refusal;
    line.showUsage = showUsage;
    if (showUsage)
        line.usage = parser.helpText();
    return line;
}

} // namespace

QString CodeRefusal(const QString &text)
{
    QString refusal;
    ReadCode(text, refusal);
    return refusal;
}

CommandLine ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Measure a glass prism's refractive index by the minimum-deviation method."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption sample(QStringLiteral("sample"),
                                    Text::tr("Start with the glass of this sample code instead of a new one."),
                                    Text::tr("code"));
    const QCommandLineOption classList(QStringLiteral("class"),
                                       Text::tr("Print a class list of n students (1 to %1): each student's "
                                                "number, sample code and answer key, made from your passphrase.")
                                           .arg(kLargestClass),
                                       Text::tr("n"));
    const QCommandLineOption codesOnly(QStringLiteral("codes-only"),
                                       Text::tr("With --class: the numbered codes alone, as a handout."));
    const QCommandLineOption answerKey(QStringLiteral("answer-key"),
                                       Text::tr("Print the answer keys of these codes of your class, with the "
                                                "students' numbers."));
    const QCommandLineOption csv(QStringLiteral("csv"), Text::tr("Print CSV, for a spreadsheet."));
    const QCommandLineOption gift(QStringLiteral("gift"),
                                  Text::tr("Print the keys as Moodle GIFT questions, one for each student."));
    const QCommandLineOption passphraseFile(QStringLiteral("passphrase-file"),
                                            Text::tr("Read your passphrase from the first line of this file "
                                                     "instead of asking for it."),
                                            Text::tr("file"));
    const QCommandLineOption site(QStringLiteral("site"),
                                  Text::tr("Give each sample the link that opens it on the web site at this "
                                           "address."),
                                  Text::tr("address"));
    parser.addOptions({sample, classList, codesOnly, answerKey, csv, gift, passphraseFile, site});
    parser.addPositionalArgument(Text::tr("codes"), Text::tr("With --answer-key: the sample codes."),
                                 Text::tr("[codes...]"));
    AcceptQtWindowOptions(parser);

    CommandLine line;
    if (!parser.parse(arguments))
        return Refused(line, parser.errorText(), true, parser);
    // --help-all, which the help lists, is the help too (Qt's own window
    // options are not shown in it).
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::PrintHelp;
        line.usage = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::PrintVersion;
        return line;
    }

    const QStringList codes = parser.positionalArguments();
    const int teacherRequests = int(parser.isSet(classList)) + int(parser.isSet(answerKey));
    if (teacherRequests > 1 || (teacherRequests > 0 && parser.isSet(sample)))
        return Refused(line, Text::tr("--sample, --class and --answer-key go one at a time"), true, parser);
    if (!codes.isEmpty() && !parser.isSet(answerKey))
        return Refused(line, Text::tr("sample codes are given to --answer-key"), true, parser);
    for (const QCommandLineOption &teachers : {csv, gift, passphraseFile, site}) {
        if (parser.isSet(teachers) && teacherRequests == 0)
            return Refused(line, Text::tr("--%1 goes with --class or --answer-key").arg(teachers.names().first()),
                           true, parser);
    }
    if (parser.isSet(codesOnly) && !parser.isSet(classList))
        return Refused(line, Text::tr("--codes-only goes with --class"), true, parser);
    if (parser.isSet(csv) && parser.isSet(gift))
        return Refused(line, Text::tr("--csv and --gift go one at a time"), true, parser);
    if (parser.isSet(codesOnly) && parser.isSet(gift))
        return Refused(line, Text::tr("--gift gives questions with their answers, not codes alone"), true, parser);
    line.format = parser.isSet(csv)    ? CommandLine::Format::Csv
                  : parser.isSet(gift) ? CommandLine::Format::Gift
                                       : CommandLine::Format::Text;
    line.passphraseFile = parser.value(passphraseFile);
    if (parser.isSet(site)) {
        line.site = parser.value(site);
        if (!IsWebSiteAddress(line.site))
            return Refused(line,
                           Text::tr("%1 is not a web site's address: it starts with https:// or http:// and "
                                    "names a host")
                               .arg(line.site),
                           false, parser);
    }

    QString refusal;
    if (parser.isSet(sample)) {
        line.sample = ReadCode(parser.value(sample), refusal);
        return line.sample ? line : Refused(line, refusal, false, parser);
    }
    if (parser.isSet(answerKey)) {
        if (codes.isEmpty())
            return Refused(line, Text::tr("--answer-key needs at least one sample code"), true, parser);
        for (const QString &code : codes) {
            const std::optional<std::uint32_t> read = ReadCode(code, refusal);
            if (!read)
                return Refused(line, refusal, false, parser);
            line.keyed.push_back(*read);
        }
        line.action = CommandLine::Action::PrintAnswerKeys;
        return line;
    }
    if (parser.isSet(classList)) {
        bool number = false;
        line.classSize = parser.value(classList).toInt(&number);
        if (!number || line.classSize < 1 || line.classSize > kLargestClass)
            return Refused(line, Text::tr("--class takes a number of students from 1 to %1").arg(kLargestClass),
                           true, parser);
        line.codesOnly = parser.isSet(codesOnly);
        line.action = CommandLine::Action::PrintClass;
        return line;
    }
    return line;
}

} // namespace quorvane
