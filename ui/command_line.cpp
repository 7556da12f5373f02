/*
 * Turns the program's arguments into a CommandLine: what to do (help, version, refuse, print a
 * class list, print answer keys, or open the window) and what that needs. ReadCommandLine declares
 * every option on a QCommandLineParser, scans the raw arguments for an option whose value is
 * missing before the parser sees them, then parses and checks help, version, misplaced options, a
 * teacher's request and a sample code, in that order. Each refusal carries a message and, where
 * usage may help, a usage line. Qt's own window options are declared hidden, so they are accepted
 * and left for the window. A mistyped option gets the nearest shown option by edit distance.
 */
#include "command_line.h"

#include "sample_code.h"
#include "typed_input.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace quorvane {

namespace {

// The command line's texts in the user's language.
struct Text {
    // tr() looks texts up under the context "CommandLine".
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's own options for the window (QGuiApplication's and QApplication's):
// accepted here and left for the window, not shown in the help.
constexpr const char *kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                               "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                               "qwindowicon", "icon", "display", "name", "session", "style",
                                               "stylesheet", "qmljsdebugger", "visual", "ncols"};
// Qt's window options that take no value, declared as flags so that the parser does not call them
// unknown.
constexpr const char *kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap"};

// The program's own options.
struct Options {
    // The options as declared; the parser's isSet and value find them by their names.
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption sample;
    QCommandLineOption classList;
    QCommandLineOption className;
    QCommandLineOption codesOnly;
    QCommandLineOption answerKey;
    QCommandLineOption csv;
    QCommandLineOption gift;
    QCommandLineOption handout;
    QCommandLineOption qti;
    QCommandLineOption passphraseFile;
    QCommandLineOption site;

    // The formats of the teacher's outputs, one at a time (text without one).
    QList<QCommandLineOption> formats() const { return {csv, gift, handout, qti}; }
    // What only a class list or answer keys take.
    QList<QCommandLineOption> teachersOnly() const
    {
        // --codes-only is not here: it goes with --class alone and has its own check.
        return {className, csv, gift, handout, qti, passphraseFile, site};
    }
    // Those shown in the help, which a mistyped option is compared with.
    QList<QCommandLineOption> all() const
    {
        // Also the list that MissingValueRefusal reads for options that take a value; help and
        // version are here though the parser already holds them.
        return {help, version, sample, classList, className, codesOnly, answerKey, csv, gift, handout, qti,
                passphraseFile, site};
    }
};

Options DeclareOptions(QCommandLineParser &parser)
{
    // "-class 3" is read as "--class 3", not as the flags c, l, a, s, s.
    parser.setApplicationDescription(
        Text::tr("Measure a glass prism's refractive index by the minimum-deviation method."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Filled in field order; an option given a value name takes a value, the others are flags.
    Options options{
        help,
        version,
        {QStringLiteral("sample"), Text::tr("Start with the glass of this sample code instead of a new one."),
         Text::tr("code")},
        {QStringLiteral("class"),
         Text::tr("Print a class list of n students (1 to %1): each student's number, sample code and answer "
                  "key, made from your passphrase.")
             .arg(kLargestClass),
         Text::tr("n")},
        {QStringLiteral("class-name"),
         Text::tr("Name the class in every output (the quiz questions' category, say), so that two groups' "
                  "questions stay apart."),
         Text::tr("name")},
        {QStringLiteral("codes-only"), Text::tr("With --class: the numbered codes alone, as a handout.")},
        {QStringLiteral("answer-key"),
         Text::tr("Print the answer keys of these codes of your class, with the students' numbers.")},
        {QStringLiteral("csv"), Text::tr("Print CSV, for a spreadsheet.")},
        {QStringLiteral("gift"), Text::tr("Print the keys as Moodle GIFT questions, one for each student.")},
        {QStringLiteral("handout"),
         Text::tr("Print the handout as a web page to print: a slip for each student with the code, and with "
                  "--site the link and its QR code.")},
        {QStringLiteral("qti"),
         Text::tr("Write the keys as an IMS QTI 1.2 package (a zip) of questions for Canvas, Blackboard and "
                  "others; send it to a file.")},
        {QStringLiteral("passphrase-file"),
         Text::tr("Read your passphrase from the first line of this file instead of asking for it."),
         Text::tr("file")},
        {QStringLiteral("site"), Text::tr("Give each sample the link that opens it on the web site at this address."),
         Text::tr("address")},
    };
    // addHelpOption and addVersionOption already added these two, so they are skipped.
    for (const QCommandLineOption &option : options.all()) {
        if (option.names() != help.names() && option.names() != version.names())
            parser.addOption(option);
    }
    parser.addPositionalArgument(Text::tr("codes"), Text::tr("With --answer-key: the sample codes."),
                                 Text::tr("[codes...]"));
    // The value name makes the parser take the next argument as the option's value.
    for (const char *name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), {}, QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return options;
}

// One line of usage, after a refusal that the usage may help with.
QString UsageLine()
{
    return Text::tr("Usage: %1 (quorvane --help says more)")
        .arg(QStringLiteral("quorvane [--sample CODE] | --class N [options] | --answer-key [options] CODE..."));
}

// A refusal; with the usage, the line and a newline go into usage.
CommandLine Refused(const QString &refusal, bool withUsage)
{
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.refusal = refusal;
    if (withUsage)
        line.usage = UsageLine() + QLatin1Char('\n');
    return line;
}

// The option that an argument names ("--class=3" and "-class" name
// "class"), or nothing when it is not an option.
QString OptionNamed(const QString &argument)
{
    // A lone "-" and "--" (the end of the options) are not options. "--class=3" gives "class=3"
    // and then "class"; "-class" gives "class".
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") || argument == QLatin1String("--"))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.section(QLatin1Char('='), 0, 0);
}

// An option that takes a value followed by another option, which the parser
// would take as the value: --class --passphrase-file f. Gives the refusal,
// or nothing.
QString MissingValueRefusal(const QStringList &arguments, const Options &options)
{
    // help-all is known to the parser too (ReadCommandLine asks for it), though options.all() does
    // not list it.
    QStringList known{QStringLiteral("help-all")};
    QStringList withValue;
    for (const QCommandLineOption &option : options.all()) {
        known << option.names();
        if (!option.valueName().isEmpty())
            withValue << option.names();
    }
    for (const char *name : kQtOptionsWithValue) {
        known << QString::fromLatin1(name);
        withValue << QString::fromLatin1(name);
    }
    for (const char *name : kQtFlags)
        known << QString::fromLatin1(name);
    // Starts after the program's name; the last argument has none after it to check, and
    // everything after "--" is a positional argument.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--"))
            break;
        // "--class=3" already holds its value.
        if (argument.contains(QLatin1Char('=')) || !withValue.contains(OptionNamed(argument)))
            continue;
        // "--class --passphrase-file f" is refused; "--class -5" is not, since "5" names no known
        // option and is left as the value.
        if (known.contains(OptionNamed(arguments[i + 1])))
            return Text::tr("%1 is missing its value: the argument after it, %2, is an option")
                .arg(OnOneLine(argument), OnOneLine(arguments[i + 1]));
        // Skipping the value keeps a dash-led value from being checked as an option itself.
        ++i; // the value
    }
    return {};
}

// How many single-character edits turn one word into the other.
qsizetype EditDistance(const QString &from, const QString &to)
{
    // One row of the edit table: before row i, row[j] is the distance from the first i-1 letters
    // of from to the first j of to; diagonal keeps the cell above and to the left. "clas" to
    // "class" gives 1.
    QList<qsizetype> row(to.size() + 1);
    for (qsizetype j = 0; j <= to.size(); ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= from.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= to.size(); ++j) {
            const qsizetype above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[to.size()];
}

// The parser's refusal, naming the nearest of the program's options after an
// unknown one that is close to it.
QString ParseRefusal(const QCommandLineParser &parser, const Options &options)
{
    // Qt's own words quote what was typed as it stands.
    const QStringList unknown = parser.unknownOptionNames();
    // No unknown name: the error is of another kind, so Qt's text stands.
    if (unknown.isEmpty())
        return OnOneLine(parser.errorText());
    const QString &mistyped = unknown.first();
    QString nearest;
    // Distances up to max(2, length/3) count: "clas" allows 2, a nine-letter name 3. The strict
    // comparison below keeps the first of equally near names.
    qsizetype nearestDistance = std::max<qsizetype>(2, mistyped.size() / 3) + 1;
    for (const QCommandLineOption &option : options.all()) {
        for (const QString &name : option.names()) {
            // The start of a longer name counts as one edit away.
            const qsizetype distance =
                mistyped.size() >= 4 && name.startsWith(mistyped) ? 1 : EditDistance(mistyped, name);
            // Single-letter names such as "h" and "v" are never suggested.
            if (name.size() > 1 && distance < nearestDistance) {
                nearest = name;
                nearestDistance = distance;
            }
        }
    }
    // Nothing near enough: Qt's own words.
    if (nearest.isEmpty())
        return OnOneLine(parser.errorText());
    return Text::tr("Unknown option '%1': did you mean --%2?").arg(OnOneLine(mistyped), nearest);
}

// Options given where they do not belong, or together where they go one at
// a time: the refusal, or nothing.
QString MisplacedOptionRefusal(const QCommandLineParser &parser, const Options &options)
{
    // 0, 1 or 2 for --class and --answer-key given.
    const int teacherRequests = int(parser.isSet(options.classList)) + int(parser.isSet(options.answerKey));
    if (teacherRequests > 1 || (teacherRequests > 0 && parser.isSet(options.sample)))
        return Text::tr("--sample, --class and --answer-key go one at a time");
    // Sample codes are positional arguments, which only --answer-key takes.
    if (!parser.positionalArguments().isEmpty() && !parser.isSet(options.answerKey))
        return Text::tr("sample codes are given to --answer-key");
    for (const QCommandLineOption &teachers : options.teachersOnly()) {
        if (parser.isSet(teachers) && teacherRequests == 0)
            return Text::tr("--%1 goes with --class or --answer-key").arg(teachers.names().first());
    }
    if (parser.isSet(options.codesOnly) && !parser.isSet(options.classList))
        return Text::tr("--codes-only goes with --class");
    const QList<QCommandLineOption> formats = options.formats();
    // More than one of the four formats given.
    if (std::count_if(formats.begin(), formats.end(), [&](const auto &f) { return parser.isSet(f); }) > 1)
        return Text::tr("--csv, --gift, --handout and --qti go one at a time");
    // GIFT and QTI give questions with answers, which --codes-only leaves out.
    for (const QCommandLineOption &questions : {options.gift, options.qti}) {
        if (parser.isSet(options.codesOnly) && parser.isSet(questions))
            return Text::tr("--%1 gives questions with their answers, not codes alone")
                .arg(questions.names().first());
    }
    return {};
}

// The first set of csv, gift, handout and qti; after MisplacedOptionRefusal at most one is set,
// and none means text.
CommandLine::Format FormatAskedFor(const QCommandLineParser &parser, const Options &options)
{
    using Format = CommandLine::Format;
    if (parser.isSet(options.csv))
        return Format::Csv;
    if (parser.isSet(options.gift))
        return Format::Gift;
    if (parser.isSet(options.handout))
        return Format::Handout;
    if (parser.isSet(options.qti))
        return Format::Qti;
    return Format::Text;
}

// A class list or answer keys, as the options ask for them.
CommandLine ReadTeachersRequest(const QCommandLineParser &parser, const Options &options)
{
    CommandLine line;
    line.format = FormatAskedFor(parser, options);
    // Empty when no --passphrase-file is given.
    line.passphraseFile = parser.value(options.passphraseFile);
    if (parser.isSet(options.site)) {
        line.site = parser.value(options.site);
        // The site is checked only when given.
        if (const QString refusal = SiteRefusal(line.site); !refusal.isEmpty())
            return Refused(refusal, false);
    }
    // Stored trimmed, while ClassNameRefusal is given the value as typed.
    line.className = parser.value(options.className).trimmed();
    if (const QString refusal = ClassNameRefusal(parser.value(options.className)); !refusal.isEmpty())
        return Refused(refusal, false);

    // --answer-key: every code is read in the order given; the first unreadable one refuses the
    // whole line, and repeated codes are each kept.
    if (parser.isSet(options.answerKey)) {
        const QStringList codes = parser.positionalArguments();
        if (codes.isEmpty())
            return Refused(Text::tr("--answer-key needs at least one sample code"), true);
        for (const QString &code : codes) {
            QString refusal;
            const std::optional<std::uint32_t> sample = ReadCode(code, refusal);
            if (!sample)
                return Refused(refusal, false);
            line.keyed.push_back(*sample);
        }
        line.action = CommandLine::Action::PrintAnswerKeys;
        return line;
    }
    QString refusal;
    // Otherwise this is --class; its refusal is prefixed with the option's name.
    const std::optional<int> size = ReadClassSize(parser.value(options.classList), refusal);
    if (!size)
        return Refused(QStringLiteral("--class: ") + refusal, true);
    line.classSize = *size;
    line.codesOnly = parser.isSet(options.codesOnly);
    line.action = CommandLine::Action::PrintClass;
    return line;
}

} // namespace

CommandLine ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options = DeclareOptions(parser);
    // Done before parsing, because the parser would take the following option as the value.
    if (const QString refusal = MissingValueRefusal(arguments, options); !refusal.isEmpty())
        return Refused(refusal, true);
    if (!parser.parse(arguments))
        return Refused(ParseRefusal(parser, options), true);

    CommandLine line;
    // --help-all, which the help lists, is the help too (Qt's own window
    // options are not shown in it).
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::PrintHelp;
        line.usage = parser.helpText();
        return line;
    }
    if (parser.isSet(options.version)) {
        line.action = CommandLine::Action::PrintVersion;
        return line;
    }
    // Help and version are answered before these checks, so "--help --csv" still prints the help.
    if (const QString refusal = MisplacedOptionRefusal(parser, options); !refusal.isEmpty())
        return Refused(refusal, true);
    // MisplacedOptionRefusal has ruled out --sample with either of these.
    if (parser.isSet(options.classList) || parser.isSet(options.answerKey))
        return ReadTeachersRequest(parser, options);
    // Without --sample the line goes back as CommandLine defaults it, with the action it sets.
    if (parser.isSet(options.sample)) {
        QString refusal;
        line.sample = ReadCode(parser.value(options.sample), refusal);
        if (!line.sample)
            return Refused(refusal, false);
    }
    return line;
}

} // namespace quorvane
