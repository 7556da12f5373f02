// The command line as the program reads it, and the answer keys as it
// prints them: without a window or a display.
#include "answer_key_output.h"
#include "command_line.h"
#include "sample_code.h"

#include <QRegularExpression>
#include <QTest>

namespace quorvane {

using Action = CommandLine::Action;
using Format = CommandLine::Format;

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatIsAskedFor_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<std::uint32_t>>("samples"); // the window's, or those keyed
        QTest::addColumn<Format>("format");
        const QList<std::uint32_t> none;
        const std::uint32_t last = kSampleCount - 1;
        QTest::newRow("nothing: the window") << "" << Action::ShowWindow << none << Format::Text;
        QTest::newRow("a sample") << "--sample 222-222" << Action::ShowWindow << QList<std::uint32_t>{0}
                                  << Format::Text;
        QTest::newRow("a sample typed loosely") << "--sample zzzzzm" << Action::ShowWindow << QList{last}
                                                << Format::Text;
        QTest::newRow("a sample in one argument") << "--sample=zzz-zzm" << Action::ShowWindow << QList{last}
                                                  << Format::Text;
        QTest::newRow("Qt's own options pass") << "-platform offscreen -style fusion -reverse --sample 222-222"
                                               << Action::ShowWindow << QList<std::uint32_t>{0} << Format::Text;
        QTest::newRow("help") << "--help" << Action::PrintHelp << none << Format::Text;
        QTest::newRow("short help") << "-h" << Action::PrintHelp << none << Format::Text;
        QTest::newRow("all the help") << "--help-all" << Action::PrintHelp << none << Format::Text;
        QTest::newRow("version") << "--version" << Action::PrintVersion << none << Format::Text;
        QTest::newRow("short version") << "-v" << Action::PrintVersion << none << Format::Text;
        QTest::newRow("answer keys") << "--answer-key 222-222 ZZZ-ZZM" << Action::PrintAnswerKeys
                                     << QList<std::uint32_t>{0, last} << Format::Text;
        QTest::newRow("answer keys as CSV") << "--answer-key --csv ZZZ-ZZM" << Action::PrintAnswerKeys
                                            << QList{last} << Format::Csv;
        QTest::newRow("answer keys as GIFT") << "--answer-key --gift ZZZ-ZZM" << Action::PrintAnswerKeys
                                             << QList{last} << Format::Gift;
        QTest::newRow("a class") << "--class 30" << Action::PrintClass << none << Format::Text;
        QTest::newRow("a class as GIFT") << "--class 1000 --gift" << Action::PrintClass << none << Format::Gift;
        QTest::newRow("a class's codes as CSV") << "--class 1 --codes-only --csv" << Action::PrintClass << none
                                                << Format::Csv;
    }

    void readsWhatIsAskedFor()
    {
        QFETCH(QString, arguments);
        QFETCH(Action, action);
        QFETCH(QList<std::uint32_t>, samples);
        QFETCH(Format, format);
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("quorvane")} +
                                                 arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QCOMPARE(line.action, action);
        QVERIFY2(line.refusal.isEmpty(), qPrintable(line.refusal));
        QCOMPARE(line.format, format);
        if (action == Action::ShowWindow) {
            QCOMPARE(line.sample.has_value(), !samples.isEmpty());
            if (line.sample)
                QCOMPARE(*line.sample, samples.first());
        } else {
            QCOMPARE(QList<std::uint32_t>(line.keyed.begin(), line.keyed.end()), samples);
        }
    }

    void keepsTheClassAndWhereThePassphraseIs()
    {
        const CommandLine line = ReadCommandLine({"quorvane", "--class", "30", "--codes-only", "--passphrase-file",
                                                  "/tmp/p", "--site", "https://s.example/"});
        QCOMPARE(line.action, Action::PrintClass);
        QCOMPARE(line.classSize, 30);
        QVERIFY(line.codesOnly);
        QCOMPARE(line.passphraseFile, QStringLiteral("/tmp/p"));
        QCOMPARE(line.site, QStringLiteral("https://s.example/"));
    }

    void refusesSayingWhy_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("because"); // a part of the one-line refusal
        QTest::addColumn<bool>("usage");
        QTest::newRow("an unknown option") << "--bogus" << "Unknown option 'bogus'" << true;
        QTest::newRow("a sample without its code") << "--sample" << "Missing value after '--sample'" << true;
        QTest::newRow("a mistyped check") << "--sample 222-223" << "222-223 is not a sample code: its check character"
                                         << false;
        QTest::newRow("a code too short") << "--answer-key 222-222 K7Q"
                                          << "K7Q is not a sample code: a code has 6 characters, this one has 3"
                                          << false;
        QTest::newRow("a letter O") << "--answer-key 2O2-222" << "'O' is not one of its characters" << false;
        QTest::newRow("keys without codes") << "--answer-key" << "needs at least one sample code" << true;
        QTest::newRow("codes without --answer-key") << "222-222" << "sample codes are given to --answer-key" << true;
        QTest::newRow("CSV alone") << "--csv" << "--csv goes with --class or --answer-key" << true;
        QTest::newRow("GIFT alone") << "--gift" << "--gift goes with" << true;
        QTest::newRow("a passphrase file alone") << "--passphrase-file p" << "--passphrase-file goes with" << true;
        QTest::newRow("CSV and GIFT") << "--class 3 --csv --gift" << "one at a time" << true;
        QTest::newRow("codes alone without a class") << "--codes-only" << "--codes-only goes with --class" << true;
        QTest::newRow("codes alone as GIFT") << "--class 3 --codes-only --gift" << "not codes alone" << true;
        QTest::newRow("no students") << "--class 0" << "from 1 to 1000" << true;
        QTest::newRow("students not a number") << "--class x" << "from 1 to 1000" << true;
        QTest::newRow("too many students") << "--class 1001" << "from 1 to 1000" << true;
        QTest::newRow("new samples are gone") << "--new-samples 3" << "Unknown option 'new-samples'" << true;
        QTest::newRow("a passphrase on the command line") << "--class 3 --passphrase secret123456"
                                                          << "Unknown option 'passphrase'" << true;
        QTest::newRow("a window and keys") << "--sample 222-222 --answer-key 222-222" << "one at a time" << true;
        QTest::newRow("a class and keys") << "--class 3 --answer-key 222-222" << "one at a time" << true;
        QTest::newRow("a site without keys") << "--site https://school.example/q/" << "--site goes with" << true;
        QTest::newRow("a site that is a file") << "--answer-key 222-222 --site file:///home/q/"
                                               << "file:///home/q/ is not a web site's address" << false;
        QTest::newRow("a site without a host") << "--answer-key 222-222 --site https:///q/"
                                               << "is not a web site's address" << false;
        QTest::newRow("a site with a fragment") << "--answer-key 222-222 --site https://school.example/#top"
                                                << "is not a web site's address" << false;
    }

    void refusesSayingWhy()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, because);
        QFETCH(bool, usage);
        const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("quorvane")} +
                                                 arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QCOMPARE(line.action, Action::Refuse);
        QVERIFY2(line.refusal.contains(because), qPrintable(line.refusal));
        QVERIFY2(!line.refusal.contains(QLatin1Char('\n')), "one line");
        QCOMPARE(line.showUsage, usage);
    }

    void helpListsTheProgramsOptionsOnly()
    {
        const CommandLine line = ReadCommandLine({"quorvane", "--help"});
        for (const char *option : {"--sample <code>", "--class <n>", "--codes-only", "--answer-key", "--csv", "--gift",
                                   "--passphrase-file <file>", "--site <address>", "--help", "--version",
                                   "refractive index"})
            QVERIFY2(line.usage.contains(QLatin1String(option)), option);
        QVERIFY(!line.usage.contains(QLatin1String("platform")));
    }

    void csvHasOneHeaderAndARowPerSamplePrismAndLine()
    {
        const std::vector<StudentKey> keys{{7, WorkOutAnswerKey(kSampleCount / 2)}, {12, WorkOutAnswerKey(0)}};
        const QStringList lines = AnswerKeyCsv(keys).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        constexpr int kRowsPerSample = kPrismCount * kLineCount;
        QCOMPARE(lines.size(), 1 + 2 * kRowsPerSample);
        // The columns a spreadsheet already reads, then the student and the
        // minimum in degrees and minutes.
        QCOMPARE(lines.first(), QStringLiteral("code,prism,line,index,min_deviation_deg,min_position,on_scale,"
                                               "index_from_min,student,min_deviation_dm"));
        QStringList apexAngles;
        for (const Prism &prism : kPrisms)
            apexAngles << QString::number(prism.apexDegrees);
        QStringList lineNames;
        for (const SpectralLine &line : kLines)
            lineNames << QRegularExpression::escape(QString::fromLatin1(line.name));
        const QRegularExpression row(
            QStringLiteral(R"(^[2-9A-HJKMNP-Z]{3}-[2-9A-HJKMNP-Z]{3},(%1),(%2),)"
                           R"(1\.\d{6},\d{2}\.\d{4},\d{1,3},(yes|no),1\.\d{6},(7|12),\d{2}°\d{2}\.\d′$)")
                .arg(apexAngles.join(QLatin1Char('|')), lineNames.join(QLatin1Char('|'))));
        for (const QString &line : lines.mid(1))
            QVERIFY2(row.match(line).hasMatch(), qPrintable(line));
        // The middle glass's 60 degree prism and red line, as measured on
        // the designed bench: 38.4895 degrees is 38 degrees and 29.4 minutes.
        QCOMPARE(lines[1], QStringLiteral("%1,60,RED,1.515000,38.4895,98,yes,%2,7,38°29.4′")
                               .arg(QString::fromStdString(SampleCode(kSampleCount / 2)))
                               .arg(keys[0].key.minima[0][0].indexFromMinimum, 0, 'f', 6));
        // By sample, then by prism, then by line.
        QVERIFY(lines[1 + kLineCount].startsWith(QStringLiteral("%1,%2,%3,")
                                                     .arg(QString::fromStdString(SampleCode(kSampleCount / 2)))
                                                     .arg(kPrisms[1].apexDegrees)
                                                     .arg(QString::fromLatin1(kLines[0].name))));
        QVERIFY(lines[1 + kRowsPerSample].startsWith(QStringLiteral("222-222,60,RED,1.510000,")));
    }

    void sampleLinksOpenTheSampleOnTheSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("link");
        QTest::newRow("a folder") << "https://school.example/quorvane/"
                                  << "https://school.example/quorvane/?sample=K7Q-2M3";
        QTest::newRow("the page itself") << "http://127.0.0.1:8080/index.html"
                                         << "http://127.0.0.1:8080/index.html?sample=K7Q-2M3";
        QTest::newRow("a page with a language") << "https://school.example/q/?lang=de"
                                                << "https://school.example/q/?lang=de&sample=K7Q-2M3";
        QTest::newRow("blanks encoded") << "https://school.example/lab one/"
                                        << "https://school.example/lab%20one/?sample=K7Q-2M3";
    }

    void sampleLinksOpenTheSampleOnTheSite()
    {
        QFETCH(QString, site);
        QFETCH(QString, link);
        QCOMPARE(SampleLink(site, QStringLiteral("K7Q-2M3")), link);
        const CommandLine line = ReadCommandLine({"quorvane", "--answer-key", "K7Q-2M3", "--site", site});
        QVERIFY2(line.refusal.isEmpty(), qPrintable(line.refusal));
        QCOMPARE(line.site, site);
    }

    void keysWithASiteGiveEachSampleItsLink()
    {
        const std::vector<StudentKey> keys{{1, WorkOutAnswerKey(0)}, {2, WorkOutAnswerKey(kSampleCount - 1)}};
        const QString site = QStringLiteral("https://school.example/a,b/");
        const QStringList lines = AnswerKeyCsv(keys, site).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.first().endsWith(QStringLiteral(",student,min_deviation_dm,link")));
        // The link is the last column, quoted where the address holds a comma.
        QVERIFY2(lines[1].startsWith(QStringLiteral("222-222,60,RED,")), qPrintable(lines[1]));
        QVERIFY2(lines[1].endsWith(QStringLiteral(",\"https://school.example/a,b/?sample=222-222\"")),
                 qPrintable(lines[1]));
        QVERIFY2(lines.last().endsWith(QStringLiteral("?sample=ZZZ-ZZM\"")), qPrintable(lines.last()));
        // Without a site there is no link.
        QVERIFY(!AnswerKeyCsv(keys).contains(QLatin1String("link")));

        const QString text = AnswerKeyText({keys[0]}, QStringLiteral("https://school.example/q/"));
        QVERIFY2(text.startsWith(QStringLiteral(
                     "Sample 222-222\nStudent 1\nLink: https://school.example/q/?sample=222-222\n")),
                 qPrintable(text));
        QVERIFY(!AnswerKeyText({keys[0]}).contains(QLatin1String("Link")));
    }

    void textShowsTheCodeStudentIndicesAndMinimaInDegreesAndMinutes()
    {
        const QString text = AnswerKeyText({{4, WorkOutAnswerKey(kSampleCount / 2)}});
        const QString code = QString::fromStdString(SampleCode(kSampleCount / 2));
        QVERIFY(text.startsWith(QStringLiteral("Sample ") + code + QStringLiteral("\nStudent 4\n")));
        QVERIFY(text.contains(QStringLiteral("RED 1.515000, YELLOW 1.522000")));
        // 38.4895 degrees: 38 degrees and 29.4 minutes, at position 98.
        const QRegularExpression red(
            QStringLiteral(R"(\n60°\s+RED\s+1\.515000\s+38°29\.4′\s+38\.4895\s+98\s+yes\s+1\.51)"));
        QVERIFY2(red.match(text).hasMatch(), qPrintable(text));
        QCOMPARE(text.count(QLatin1Char('\n')), 3 + 1 + kPrismCount * kLineCount);
    }

    void codesAloneAreNumberedWithTheirLinks()
    {
        const std::vector<ClassMember> members{{1, 0}, {2, kSampleCount - 1}};
        QCOMPARE(ClassCodesText(members), QStringLiteral("   1  222-222\n   2  ZZZ-ZZM\n"));
        QCOMPARE(ClassCodesCsv(members), QStringLiteral("student,code\n1,222-222\n2,ZZZ-ZZM\n"));
        QCOMPARE(ClassCodesCsv(members, QStringLiteral("https://s.example/")),
                 QStringLiteral("student,code,link\n1,222-222,https://s.example/?sample=222-222\n"
                                "2,ZZZ-ZZM,https://s.example/?sample=ZZZ-ZZM\n"));
        QVERIFY(ClassCodesText(members, QStringLiteral("https://s.example/"))
                    .endsWith(QStringLiteral("ZZZ-ZZM  https://s.example/?sample=ZZZ-ZZM\n")));
    }

    void eachQuestionAsksForALineWhoseMinimumIsOnTheScale()
    {
        for (std::uint32_t sample : {0u, 1u, 2u, 12345u, kSampleCount / 2, kSampleCount - 1}) {
            const AnswerKey key = WorkOutAnswerKey(sample);
            const Assignment asked = AssignmentOf(key);
            QVERIFY2(key.minima[asked.prism][asked.line].onScale, qPrintable(QString::number(sample)));
        }
    }

    void giftEscapesWhatItsReaderWouldTakeAsMarkup()
    {
        // The link's colon and equals sign are escaped; the answers are not.
        const QString gift = AnswerKeyGift({{3, WorkOutAnswerKey(0)}}, QStringLiteral("https://s.example/q/"));
        QVERIFY2(gift.contains(QStringLiteral("https\\://s.example/q/?sample\\=222-222")), qPrintable(gift));
        QVERIFY2(gift.contains(QStringLiteral("::Student 3::Sample 222-222. With the ")), qPrintable(gift));
        const QRegularExpression answers(QStringLiteral(R"(\{#\n    =1\.\d{6}:0\.\d{6}\n    =%50%1\.\d{6}:0\.\d{6}\n\})"));
        QVERIFY2(answers.match(gift).hasMatch(), qPrintable(gift));
    }
};

} // namespace quorvane

QTEST_GUILESS_MAIN(quorvane::CommandLineTest)
#include "command_line_test.moc"
