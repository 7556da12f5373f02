// The command line as the program reads it: without a window or a display.
#include "command_line.h"
#include "sample_code.h"

#include <QTest>

namespace quorvane {

using Action = CommandLine::Action;
using Format = CommandLine::Format;

// Each test hands ReadCommandLine an argument list that starts with the program name "quorvane"
// and checks only the fields of the returned CommandLine. There is no fixture or shared state
// between the slots.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the arguments as one space-separated string, then the action, sample numbers
    // and output format expected back. Every row here must be accepted with an empty refusal.
    void readsWhatIsAskedFor_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<std::uint32_t>>("samples"); // the window's, or those keyed
        QTest::addColumn<Format>("format");
        // One empty list serves two cases: a window row with no sample chosen, and any printing
        // row with no keyed samples.
        const QList<std::uint32_t> none;
        // The code ZZZ-ZZM is expected to read as the final sample number and 222-222 as sample 0,
        // so these rows cover both ends of the range.
        const std::uint32_t last = kSampleCount - 1;
        // An empty string splits into no arguments, so the reader sees only the program name and
        // must default to the window with plain text.
        QTest::newRow("nothing: the window") << "" << Action::ShowWindow << none << Format::Text;
        QTest::newRow("a sample") << "--sample 222-222" << Action::ShowWindow << QList<std::uint32_t>{0}
                                  << Format::Text;
        // With no dash and in lower case, the code must still give the same sample as ZZZ-ZZM.
        QTest::newRow("a sample typed loosely") << "--sample zzzzzm" << Action::ShowWindow << QList{last}
                                                << Format::Text;
        // The =VALUE form must give the same result as a separate argument.
        QTest::newRow("a sample in one argument") << "--sample=zzz-zzm" << Action::ShowWindow << QList{last}
                                                  << Format::Text;
        // Typographic dashes and no-break spaces, as a word processor gives
        // them; the web page hands its address's sample on as --sample=VALUE.
        QTest::newRow("a sample with an en dash, from the page's address")
            << "--sample=ZZZ\u2013ZZM" << Action::ShowWindow << QList{last} << Format::Text;
        // The test splits only on ASCII spaces, so the no-break space stays inside one argument,
        // and the reader must treat it like a dash.
        QTest::newRow("a sample with a no-break space") << "--sample ZZZ\u00A0ZZM" << Action::ShowWindow
                                                        << QList{last} << Format::Text;
        // Both codes follow --answer-key as separate arguments, and the keyed list must keep their
        // order: 0, then last.
        QTest::newRow("keys with a minus sign and a narrow no-break space")
            << "--answer-key 222\u2212222 ZZZ\u202FZZM" << Action::PrintAnswerKeys << QList<std::uint32_t>{0, last}
            << Format::Text;
        // Qt's own options and their values (offscreen, fusion) must be passed over, not taken as
        // codes or refused. The --sample after them still counts.
        QTest::newRow("Qt's own options pass") << "-platform offscreen -style fusion -reverse --sample 222-222"
                                               << Action::ShowWindow << QList<std::uint32_t>{0} << Format::Text;
        QTest::newRow("help") << "--help" << Action::PrintHelp << none << Format::Text;
        QTest::newRow("short help") << "-h" << Action::PrintHelp << none << Format::Text;
        QTest::newRow("all the help") << "--help-all" << Action::PrintHelp << none << Format::Text;
        QTest::newRow("version") << "--version" << Action::PrintVersion << none << Format::Text;
        QTest::newRow("short version") << "-v" << Action::PrintVersion << none << Format::Text;
        QTest::newRow("answer keys") << "--answer-key 222-222 ZZZ-ZZM" << Action::PrintAnswerKeys
                                     << QList<std::uint32_t>{0, last} << Format::Text;
        // A format flag may sit between --answer-key and its codes without being taken for a code.
        QTest::newRow("answer keys as CSV") << "--answer-key --csv ZZZ-ZZM" << Action::PrintAnswerKeys
                                            << QList{last} << Format::Csv;
        QTest::newRow("answer keys as GIFT") << "--answer-key --gift ZZZ-ZZM" << Action::PrintAnswerKeys
                                             << QList{last} << Format::Gift;
        // Class rows expect no keyed samples, since a class prints no chosen codes.
        QTest::newRow("a class") << "--class 30" << Action::PrintClass << none << Format::Text;
        // 1000 is accepted here, and 1001 is refused in refusesSayingWhy, so this row pins the
        // upper bound.
        QTest::newRow("a class as GIFT") << "--class 1000 --gift" << Action::PrintClass << none << Format::Gift;
        QTest::newRow("a class's codes as CSV") << "--class 1 --codes-only --csv" << Action::PrintClass << none
                                                << Format::Csv;
        // --handout and --qti are whole formats of their own, used in place of --csv or --gift.
        QTest::newRow("a class's handout") << "--class 30 --handout" << Action::PrintClass << none << Format::Handout;
        QTest::newRow("a class as QTI") << "--class 30 --qti" << Action::PrintClass << none << Format::Qti;
        QTest::newRow("keys as QTI") << "--answer-key --qti ZZZ-ZZM" << Action::PrintAnswerKeys << QList{last}
                                     << Format::Qti;
    }

    // Runs once per row of readsWhatIsAskedFor_data, fetching the columns by the names given to
    // addColumn.
    void readsWhatIsAskedFor()
    {
        QFETCH(QString, arguments);
        QFETCH(Action, action);
        QFETCH(QList<std::uint32_t>, samples);
        QFETCH(Format, format);
        // Splitting on ' ' with SkipEmptyParts turns "--sample 222-222" into two arguments. A
        // row's text can therefore hold no ASCII space inside one argument.
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("quorvane")} +
                                                 arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QCOMPARE(line.action, action);
        // QVERIFY2 prints the refusal text itself when a row is wrongly refused, so the failure
        // says why.
        QVERIFY2(line.refusal.isEmpty(), qPrintable(line.refusal));
        QCOMPARE(line.format, format);
        // Only the window carries a single optional sample. Every other action is checked through
        // keyed instead, and that list must match exactly, in order, empty included.
        if (action == Action::ShowWindow) {
            QCOMPARE(line.sample.has_value(), !samples.isEmpty());
            if (line.sample)
                QCOMPARE(*line.sample, samples.first());
        } else {
            // keyed is copied into a QList so it can be compared with the row's list, whatever
            // container it is.
            QCOMPARE(QList<std::uint32_t>(line.keyed.begin(), line.keyed.end()), samples);
        }
    }

    void keepsTheClassAndWhereThePassphraseIs()
    {
        // The brace list passes " Physics 2B " as one argument, with its outer spaces kept, so the
        // trimming has to come from the reader.
        const CommandLine line = ReadCommandLine({"quorvane", "--class", "30", "--codes-only", "--passphrase-file",
                                                  "/tmp/p", "--site", "https://s.example/", "--class-name",
                                                  " Physics 2B "});
        QCOMPARE(line.action, Action::PrintClass);
        QCOMPARE(line.classSize, 30);
        QVERIFY(line.codesOnly);
        // Only the file's path is kept. This test shows nothing read from /tmp/p.
        QCOMPARE(line.passphraseFile, QStringLiteral("/tmp/p"));
        QCOMPARE(line.site, QStringLiteral("https://s.example/"));
        // The leading and trailing spaces are dropped, but the inner space stays: " Physics 2B "
        // becomes "Physics 2B".
        QCOMPARE(line.className, QStringLiteral("Physics 2B"));
    }

    // Each row gives the arguments, a fragment the refusal must contain, and whether a usage line
    // must come with it.
    void refusesSayingWhy_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("because"); // a part of the one-line refusal
        // Rows with false are those refusing a sample code, a site address or a class name. For
        // them, usage must be empty.
        QTest::addColumn<bool>("usage");
        QTest::newRow("an unknown option") << "--bogus" << "Unknown option 'bogus'" << true;
        QTest::newRow("a sample without its code") << "--sample" << "Missing value after '--sample'" << true;
        // The code has the right length and characters, so only its check character can reject it.
        QTest::newRow("a mistyped check") << "--sample 222-223" << "222-223 is not a sample code: its check character"
                                         << false;
        // The refusal names the bad code and both lengths: 6 expected, 3 given.
        QTest::newRow("a code too short") << "--answer-key 222-222 K7Q"
                                          << "K7Q is not a sample code: a code has 6 characters, this one has 3"
                                          << false;
        QTest::newRow("a letter O") << "--answer-key 2O2-222" << "'O' is not one of its characters" << false;
        // The character named whole, as typed, not a byte of it.
        QTest::newRow("a middle dot") << "--answer-key 222\u00B7222"
                                      << "222\u00B7222 is not a sample code: '\u00B7' is not one of its characters"
                                      << false;
        // What was typed shown on one line: a control character as its picture.
        QTest::newRow("a code of two lines") << "--sample K7Q\\n2M3"
                                             << "K7Q\u240A2M3 is not a sample code: '\u240A' is not one" << false;
        QTest::newRow("an option of two lines") << "--bogus\\nx" << "Unknown option 'bogus\u240Ax'" << true;
        QTest::newRow("a class size of two lines") << "--class x\\ny" << "and x\u240Ay is not one" << true;
        // The newline inside the option after --class must still be shown as the line-feed picture
        // when quoted as the missing value's neighbour.
        QTest::newRow("a value missing before an option of two lines")
            << "--class --site=a\\nb"
            << "--class is missing its value: the argument after it, --site=a\u240Ab, is an option" << true;
        QTest::newRow("a middle dot from the page's address")
            << "--sample=K7Q\u00B72M3" << "'\u00B7' is not one of its characters" << false;
        // --answer-key alone reaches the action but has no codes to print.
        QTest::newRow("keys without codes") << "--answer-key" << "needs at least one sample code" << true;
        QTest::newRow("codes without --answer-key") << "222-222" << "sample codes are given to --answer-key" << true;
        QTest::newRow("CSV alone") << "--csv" << "--csv goes with --class or --answer-key" << true;
        QTest::newRow("GIFT alone") << "--gift" << "--gift goes with" << true;
        QTest::newRow("a passphrase file alone") << "--passphrase-file p" << "--passphrase-file goes with" << true;
        QTest::newRow("CSV and GIFT") << "--class 3 --csv --gift" << "one at a time" << true;
        QTest::newRow("a handout and QTI") << "--class 3 --handout --qti" << "one at a time" << true;
        // QTI gives questions, so it cannot be paired with --codes-only.
        QTest::newRow("codes alone as QTI") << "--class 3 --codes-only --qti" << "--qti gives questions" << true;
        QTest::newRow("a handout alone") << "--handout" << "--handout goes with" << true;
        QTest::newRow("a class name alone") << "--class-name 2B" << "--class-name goes with" << true;
        QTest::newRow("codes alone without a class") << "--codes-only" << "--codes-only goes with --class" << true;
        QTest::newRow("codes alone as GIFT") << "--class 3 --codes-only --gift" << "not codes alone" << true;
        // 0 is below the accepted range of 1 to 1000 and is quoted back in the message.
        QTest::newRow("no students") << "--class 0" << "--class: the number of students is a whole number from 1 to "
                                                       "1000, and 0 is not one"
                                     << true;
        QTest::newRow("students not a number") << "--class x" << "and x is not one" << true;
        QTest::newRow("too many students") << "--class 1001" << "from 1 to 1000, and 1001 is not one" << true;
        // --new-samples must be refused like any unknown option.
        QTest::newRow("new samples are gone") << "--new-samples 3" << "Unknown option 'new-samples'" << true;
        // The value of an option that takes one, missing before another.
        QTest::newRow("a class without its size")
            << "--class --passphrase-file f"
            << "--class is missing its value: the argument after it, --passphrase-file, is an option" << true;
        QTest::newRow("a site without its address") << "--answer-key 222-222 --site --csv"
                                                    << "--site is missing its value" << true;
        // Qt's -platform counts as an option here, so --sample does not swallow it as its code.
        QTest::newRow("a sample without its code before Qt's option") << "--sample -platform offscreen"
                                                                       << "--sample is missing its value" << true;
        // A mistyped option: the nearest of the program's, where one is near.
        QTest::newRow("a letter left out") << "--clas 3" << "Unknown option 'clas': did you mean --class?" << true;
        QTest::newRow("letters swapped") << "--answer-kye 222-222" << "did you mean --answer-key?" << true;
        // There is no --passphrase option. The nearest one, --passphrase-file, is suggested
        // instead.
        QTest::newRow("a passphrase on the command line")
            << "--class 3 --passphrase secret123456"
            << "Unknown option 'passphrase': did you mean --passphrase-file?" << true;
        QTest::newRow("a window and keys") << "--sample 222-222 --answer-key 222-222" << "one at a time" << true;
        QTest::newRow("a class and keys") << "--class 3 --answer-key 222-222" << "one at a time" << true;
        QTest::newRow("a site without keys") << "--site https://school.example/q/" << "--site goes with" << true;
        // A file: address is refused as a site, and the whole address is quoted.
        QTest::newRow("a site that is a file") << "--answer-key 222-222 --site file:///home/q/"
                                               << "file:///home/q/ is not a web site's address" << false;
        QTest::newRow("a site without a host") << "--answer-key 222-222 --site https:///q/"
                                               << "is not a web site's address" << false;
        // A fragment in the site address is refused because it would be lost when links are built
        // from it.
        QTest::newRow("a site with a fragment")
            << "--answer-key 222-222 --site https://school.example/#top"
            << "https://school.example/#top cannot start the links: its fragment #top would be lost" << false;
        // Unlike the rows above, "\n" here is a real newline in the source, so the class name
        // holds two lines before any replacement.
        QTest::newRow("a class name of two lines") << "--class 3 --class-name a\nb" << "one line of text" << false;
    }

    void refusesSayingWhy()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, because);
        QFETCH(bool, usage);
        QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Replacing after the split puts a real newline inside one argument, which a space-split
        // string could not carry.
        words.replaceInStrings(QStringLiteral("\\n"), QStringLiteral("\n"));
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("quorvane")} + words);
        QCOMPARE(line.action, Action::Refuse);
        QVERIFY2(line.refusal.contains(because), qPrintable(line.refusal));
        // Whatever newlines the arguments hold, the refusal must stay on one line, as the
        // line-feed picture rows show.
        QVERIFY2(!line.refusal.contains(QLatin1Char('\n')), "one line");
        // Where the usage helps, one line of it, not the whole help.
        if (usage) {
            // The usage must start with the program's synopsis, and contain exactly one newline
            // character.
            QVERIFY2(line.usage.startsWith(QLatin1String("Usage: quorvane [--sample CODE] | --class N")),
                     qPrintable(line.usage));
            QCOMPARE(line.usage.count(QLatin1Char('\n')), 1);
        } else {
            QVERIFY2(line.usage.isEmpty(), qPrintable(line.usage));
        }
    }

    // The --help text must name every option of the program with its value placeholder, plus the
    // phrase "refractive index".
    void helpListsTheProgramsOptionsOnly()
    {
        const CommandLine line = ReadCommandLine({"quorvane", "--help"});
        for (const char *option : {"--sample <code>", "--class <n>", "--class-name <name>", "--codes-only",
                                   "--answer-key", "--csv", "--gift", "--handout", "--qti",
                                   "--passphrase-file <file>", "--site <address>", "--help", "--version",
                                   "refractive index"})
            QVERIFY2(line.usage.contains(QLatin1String(option)), option);
        // Qt's own options, such as -platform, must not appear in the help even though they are
        // accepted.
        QVERIFY(!line.usage.contains(QLatin1String("platform")));
    }
};

} // namespace quorvane

// QtTest calls every private slot in turn, and runs each test once per row of its matching _data
// slot.
QTEST_GUILESS_MAIN(quorvane::CommandLineTest)
#include "command_line_test.moc"
