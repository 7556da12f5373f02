// The teacher's side of a class, as the command line and the teacher's web
// page share it: what people type, read or refused with the reason; every
// output of a class (the codes, the text and CSV keys, the GIFT questions,
// the handout and the QTI package) with the class's fingerprint and name.
#include "class_outputs.h"
#include "handout.h"
#include "qti_package.h"
#include "sample_code.h"
#include "typed_input.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <unzip.h>

#include <cmath>
#include <set>

namespace quorvane {

namespace {

// The class as most outputs see it: fingerprint 7KQM with no name and no site, so titles read
// "class 7KQM" and no links or QR codes are made.
const ClassDetails kClass{QStringLiteral("7KQM"), {}, {}};
// Has both a name and a site, so titles read "Physics 2B (class 7KQM)" and every output carries
// links into that folder.
const ClassDetails kNamedClassOnASite{QStringLiteral("7KQM"), QStringLiteral("Physics 2B"),
                                      QStringLiteral("https://school.example/quorvane/")};

std::vector<StudentKey> TwoStudents()
{
    // Students 7 and 12 get the middle sample and sample 0. The middle sample's glass gives a red
    // index of 1.515000, and sample 0's code is 222-222 with a red index of 1.510000, which the
    // rows below match as text.
    return {{7, WorkOutAnswerKey(kSampleCount / 2)}, {12, WorkOutAnswerKey(0)}};
}

// The files of a zip, by name, read back with minizip's reader.
QMap<QString, QByteArray> Unzipped(const QByteArray &zip)
{
    // minizip opens archives by path, so the zip is written to a temporary file; QTemporaryDir
    // deletes the folder when the function returns.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("package.zip"));
    QFile file(path);
    // If the whole zip cannot be written, an empty map is returned, and the test's comparison of
    // file names then fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size())
        return {};
    file.close();
    QMap<QString, QByteArray> files;
    // unzOpen64 takes a path in the local 8-bit encoding, which QFile::encodeName provides.
    unzFile reader = unzOpen64(QFile::encodeName(path).constData());
    if (!reader)
        return {};
    // unzGoToFirstFile and unzGoToNextFile return UNZ_OK while an entry is current, so the loop
    // stops after the last entry or at the first error.
    for (int more = unzGoToFirstFile(reader); more == UNZ_OK; more = unzGoToNextFile(reader)) {
        char name[256];
        unz_file_info64 info{};
        unzGetCurrentFileInfo64(reader, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        // The buffer is sized from the entry's uncompressed size, so a single unzReadCurrentFile
        // call is enough to read the entry whole.
        QByteArray contents(static_cast<qsizetype>(info.uncompressed_size), '\0');
        unzOpenCurrentFile(reader);
        const int read = unzReadCurrentFile(reader, contents.data(), static_cast<unsigned>(contents.size()));
        unzCloseCurrentFile(reader);
        // A short read stores an empty array under that name, so a truncated file fails the
        // content comparison instead of passing in part.
        files.insert(QString::fromUtf8(name), read == contents.size() ? contents : QByteArray());
    }
    unzClose(reader);
    return files;
}

// The text of each element of this name in an XML document, which must be
// well-formed.
QStringList ElementTexts(const QByteArray &xml, const QString &element, QString *error = nullptr)
{
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Only start elements with this local name count. IncludeChildElements joins the text of
        // nested elements, so a paragraph that wraps a link still yields its whole text.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    // The error is written only when the caller asks for it and the reader stopped on malformed
    // XML; the texts found before that point are still returned.
    if (error && reader.hasError())
        *error = reader.errorString();
    return texts;
}

} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT

private slots:
    // Rows pair what someone types with a piece of the expected refusal. Separators, case and
    // spacing must be forgiven; foreign characters, a wrong length and a wrong check character
    // must be refused, with the offending character named.
    void readsCodesAsTypedAndSaysWhyNot_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("because"); // empty: read
        QTest::newRow("as shown") << "K7Q-2M3" << "";
        QTest::newRow("loosely") << " k7q 2m3 " << "";
        // An en dash and the no-break spaces U+00A0 and U+202F must read as if a plain hyphen or
        // plain spaces had been typed.
        QTest::newRow("with an en dash") << "K7Q\u20132M3" << "";
        QTest::newRow("with no-break spaces") << "\u00A0K7Q\u202F2M3" << "";
        // The character as typed, whole: not a byte of it, nor in capitals.
        QTest::newRow("a letter with a mark") << "K7Q-2M\u00D6"
                                              << "K7Q-2M\u00D6 is not a sample code: '\u00D6' is not one of its "
                                                 "characters";
        // Lower case is forgiven, but 'l' is refused and quoted as typed, not as its capital.
        QTest::newRow("a small l") << "k7q-2ml" << "'l' is not one of its characters";
        // U+1F600 takes two UTF-16 units in a QString, and the refusal must quote it as a single
        // character.
        QTest::newRow("outside the basic plane") << "K7Q-2M\U0001F600" << "'\U0001F600' is not one of its";
        // Control characters shown as their pictures: the reason stays one line.
        QTest::newRow("a line break") << "K7Q\n2M3"
                                      << "K7Q\u240A2M3 is not a sample code: '\u240A' is not one of its characters";
        QTest::newRow("a carriage return and a tab") << "K7Q\r\t"
                                                     << "K7Q\u240D\u2409 is not a sample code: '\u240D' is not";
        // A line separator is shown as U+FFFD, and the loop in the test checks that no line
        // separator survives in the refusal.
        QTest::newRow("a line separator") << "K7Q\u20282M3" << "K7Q\uFFFD2M3 is not a sample code: '\uFFFD'";
        // The refusal gives both counts: the 6 characters a code has and the 3 that were typed.
        QTest::newRow("too short") << "K7Q" << "K7Q is not a sample code: a code has 6 characters, this one has 3";
        // The alphabet leaves out 0, 1, I, L and O; the refusal lists the allowed characters so
        // the student can see that O is not among them.
        QTest::newRow("a letter O") << "2O2-222" << "'O' is not one of its characters (23456789ABCDEFGHJKMNPQRSTUVWXYZ)";
        // Every character is in the alphabet but the last one fails the check, so the refusal
        // names the check.
        QTest::newRow("a mistyped check") << "222-223" << "its check character does not match";
        // What is typed goes into the reason as it stands, once.
        QTest::newRow("markers of the reason's own") << "%1%2"
                                                     << "%1%2 is not a sample code: '%' is not one of its characters";
    }

    void readsCodesAsTypedAndSaysWhyNot()
    {
        QFETCH(QString, typed);
        QFETCH(QString, because);
        QString refusal;
        const std::optional<std::uint32_t> sample = ReadCode(typed, refusal);
        // A code must be read exactly when the row expects no refusal.
        QCOMPARE(sample.has_value(), because.isEmpty());
        // A read code must leave the refusal empty; a refused one must contain the row's part.
        QVERIFY2(refusal.contains(because) && (because.isEmpty() == refusal.isEmpty()), qPrintable(refusal));
        // CodeRefusal must give the same text that ReadCode reported, so the two entry points
        // cannot drift apart.
        QCOMPARE(CodeRefusal(typed), refusal);
        // Each character of the refusal is checked for control characters and line separators, so
        // the refusal prints as one line.
        for (const QChar c : refusal)
            QVERIFY2(c.category() != QChar::Other_Control && c != QChar::LineSeparator, "one line");
    }

    // Rows for the four things a teacher types: class size, site address, class name and
    // passphrase. Each row gives a piece of the expected refusal, or is empty where the input must
    // be accepted.
    void refusesWhatATeacherMistypes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("because"); // empty: accepted
        QTest::newRow("one student") << "size" << "1" << "";
        // Surrounding spaces are allowed, and 1000 is the top of the range.
        QTest::newRow("a full class") << "size" << " 1000 " << "";
        QTest::newRow("no students") << "size" << "0" << "a whole number from 1 to 1000, and 0 is not one";
        QTest::newRow("too many") << "size" << "1001" << "and 1001 is not one";
        QTest::newRow("a fraction") << "size" << "2.5" << "and 2.5 is not one";
        // The line break is quoted as its control picture, as in code refusals, so the refusal
        // keeps to one line.
        QTest::newRow("two lines") << "size" << "2\n5" << "and 2\u240A5 is not one";
        QTest::newRow("nothing") << "size" << "" << "the number of students is missing";
        QTest::newRow("a folder") << "site" << "https://school.example/quorvane/" << "";
        QTest::newRow("a page with a query") << "site" << "http://127.0.0.1:8080/index.html?lang=de" << "";
        // Only an address with a web scheme and a host is taken: a file URL, an empty host and a
        // bare host with a path are all refused.
        QTest::newRow("a file") << "site" << "file:///home/q/" << "is not a web site's address";
        QTest::newRow("no host") << "site" << "https:///q/" << "is not a web site's address";
        QTest::newRow("no scheme") << "site" << "school.example/q/" << "is not a web site's address";
        QTest::newRow("a line break") << "site" << "school.example/\nq/"
                                      << "school.example/\u240Aq/ is not a web site's address";
        // A fragment is refused, not dropped quietly, because the sample links built from the site
        // would not keep it.
        QTest::newRow("a fragment") << "site" << "https://school.example/q/#top"
                                    << "its fragment #top would be lost from them";
        QTest::newRow("a name") << "name" << "Physics 2B / Group A" << "";
        // 81 characters, one over the 80 allowed.
        QTest::newRow("a long name") << "name" << QString(81, QLatin1Char('x')) << "has 81 characters; it may have 80";
        QTest::newRow("a name of two lines") << "name" << "2B\nA" << "one line of text";
        QTest::newRow("a name with a tab") << "name" << "2B\tA" << "one line of text";
        // A character outside the basic plane is accepted in a name, but the noncharacter U+FFFF
        // and a lone surrogate of either half are refused, each quoted by its code point.
        QTest::newRow("a name beyond the basic plane") << "name" << "2B \U0001F52C" << "";
        QTest::newRow("a name with a noncharacter") << "name" << "2B\uFFFF" << "holds U+FFFF, which is not a character";
        QTest::newRow("a name with half a pair") << "name" << QStringLiteral("2B") + QChar(0xD83D)
                                                 << "holds U+D83D, which is not a";
        QTest::newRow("a name with the other half") << "name" << QChar(0xDD2C) + QStringLiteral("2B")
                                                    << "holds U+DD2C, which is not";
        QTest::newRow("a passphrase") << "passphrase" << "correct horse battery" << "";
        QTest::newRow("no passphrase") << "passphrase" << "" << "the passphrase is empty";
        // "guessable" has 9 characters, one short of the 10 needed.
        QTest::newRow("a short one") << "passphrase" << "guessable" << "has 9 characters; it needs at least 10";
        // Characters, not bytes: ten two-byte letters are enough.
        QTest::newRow("letters of two bytes") << "passphrase" << "éééééééééé" << "";
    }

    void refusesWhatATeacherMistypes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, because);
        QString refusal;
        // Size goes through ReadClassSize, which reports through its out parameter; the others
        // return the refusal. The passphrase is passed as UTF-8 via toStdString, so the row of ten
        // é letters, twenty bytes, tests that characters are counted.
        if (kind == QLatin1String("size"))
            ReadClassSize(typed, refusal);
        else if (kind == QLatin1String("site"))
            refusal = SiteRefusal(typed);
        else if (kind == QLatin1String("name"))
            refusal = ClassNameRefusal(typed);
        else
            refusal = PassphraseRefusal(typed.toStdString());
        // An accepted row must give an empty refusal; a refused row must contain the expected
        // part.
        QVERIFY2(because.isEmpty() ? refusal.isEmpty() : refusal.contains(because), qPrintable(refusal));
        QVERIFY2(!refusal.contains(QLatin1Char('\n')), "one line");
    }

    void linksOpenTheSampleOnTheSite_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("link");
        QTest::newRow("a folder") << "https://school.example/quorvane/"
                                  << "https://school.example/quorvane/?sample=K7Q-2M3";
        QTest::newRow("the page itself") << "http://127.0.0.1:8080/index.html"
                                         << "http://127.0.0.1:8080/index.html?sample=K7Q-2M3";
        QTest::newRow("a page with a language") << "https://school.example/q/?lang=de"
                                                << "https://school.example/q/?lang=de&sample=K7Q-2M3";
        // The blank in the path is percent-encoded as %20 in the link.
        QTest::newRow("blanks encoded") << "https://school.example/lab one/"
                                        << "https://school.example/lab%20one/?sample=K7Q-2M3";
        // The page reads the first sample in its address: the site's own
        // goes, escaped or not, and the student's stands alone.
        QTest::newRow("a site that names a sample") << "https://school.example/q/?sample=222-222&lang=de"
                                                    << "https://school.example/q/?lang=de&sample=K7Q-2M3";
        // %73 is an escaped 's', so this parameter is the site's own sample too, and it is removed
        // like the plain one.
        QTest::newRow("a site that names a sample escaped") << "https://school.example/q/?%73ample=222-222"
                                                            << "https://school.example/q/?sample=K7Q-2M3";
    }

    void linksOpenTheSampleOnTheSite()
    {
        QFETCH(QString, site);
        QFETCH(QString, link);
        // Each site must first be accepted, so links are checked only for sites a teacher could
        // actually give.
        QVERIFY(SiteRefusal(site).isEmpty());
        QCOMPARE(SampleLink(site, QStringLiteral("K7Q-2M3")), link);
    }

    void namesTheClassByItsFingerprintAndName()
    {
        QCOMPARE(ClassTitle(kClass), QStringLiteral("class 7KQM"));
        QCOMPARE(ClassTitle(kNamedClassOnASite), QStringLiteral("Physics 2B (class 7KQM)"));
    }

    void csvHasOneHeaderAndARowPerSamplePrismAndLine()
    {
        const std::vector<StudentKey> keys = TwoStudents();
        // SkipEmptyParts drops the empty piece after the final newline, so only the header and the
        // data rows are counted.
        const QStringList lines = AnswerKeyCsv(keys, kClass).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Every sample has one row per prism and line, so two students give twice that many rows
        // after the header.
        constexpr int kRowsPerSample = kPrismCount * kLineCount;
        QCOMPARE(lines.size(), 1 + 2 * kRowsPerSample);
        // The columns a spreadsheet already reads, then the student, the
        // minimum in degrees and minutes, and the class.
        QCOMPARE(lines.first(), QStringLiteral("code,prism,line,index,min_deviation_deg,min_position,on_scale,"
                                               "index_from_min,student,min_deviation_dm,class"));
        QStringList apexAngles;
        for (const Prism &prism : kPrisms)
            apexAngles << QString::number(prism.apexDegrees);
        QStringList lineNames;
        for (const SpectralLine &line : kLines)
            lineNames << QRegularExpression::escape(QString::fromLatin1(line.name));
        // A code of two groups of three from the code alphabet, one of the table's prism angles
        // and line names (regex-escaped), the index to six decimals, the deviation to four, the
        // position, yes or no, the index from the minimum, student 7 or 12, degrees and minutes to
        // a tenth of a minute, and the fingerprint.
        const QRegularExpression row(
            QStringLiteral(R"(^[2-9A-HJKMNP-Z]{3}-[2-9A-HJKMNP-Z]{3},(%1),(%2),)"
                           R"(1\.\d{6},\d{2}\.\d{4},\d{1,3},(yes|no),1\.\d{6},(7|12),\d{2}°\d{2}\.\d′,7KQM$)")
                .arg(apexAngles.join(QLatin1Char('|')), lineNames.join(QLatin1Char('|'))));
        // Every row after the header is checked, so a single malformed row in either sample fails
        // the test.
        for (const QString &line : lines.mid(1))
            QVERIFY2(row.match(line).hasMatch(), qPrintable(line));
        // The middle glass's 60 degree prism and red line, as measured on
        // the designed bench: 38.4895 degrees is 38 degrees and 29.4 minutes.
        QCOMPARE(lines[1], QStringLiteral("%1,60,RED,1.515000,38.4895,98,yes,%2,7,38°29.4′,7KQM")
                               .arg(QString::fromStdString(SampleCode(kSampleCount / 2)))
                               .arg(keys[0].key.minima[0][0].indexFromMinimum, 0, 'f', 6));
        // By sample, then by prism, then by line.
        QVERIFY(lines[1 + kLineCount].startsWith(QStringLiteral("%1,%2,%3,")
                                                     .arg(QString::fromStdString(SampleCode(kSampleCount / 2)))
                                                     .arg(kPrisms[1].apexDegrees)
                                                     .arg(QString::fromLatin1(kLines[0].name))));
        // The second sample's rows begin right after all of the first's: sample 0 is coded 222-222
        // and has a red index of 1.510000.
        QVERIFY(lines[1 + kRowsPerSample].startsWith(QStringLiteral("222-222,60,RED,1.510000,")));
    }

    void keysWithASiteGiveEachSampleItsLink()
    {
        // The first and last samples, whose codes are 222-222 and ZZZ-ZZM.
        const std::vector<StudentKey> keys{{1, WorkOutAnswerKey(0)}, {2, WorkOutAnswerKey(kSampleCount - 1)}};
        // The site holds a comma, so every link built from it has to be quoted in the CSV.
        const ClassDetails onASite{QStringLiteral("7KQM"), {}, QStringLiteral("https://school.example/a,b/")};
        const QStringList lines = AnswerKeyCsv(keys, onASite).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // With a site, the header gains a link column after the class column.
        QVERIFY(lines.first().endsWith(QStringLiteral(",student,min_deviation_dm,class,link")));
        // The link is the last column, quoted where the address holds a comma.
        QVERIFY2(lines[1].startsWith(QStringLiteral("222-222,60,RED,")), qPrintable(lines[1]));
        QVERIFY2(lines[1].endsWith(QStringLiteral(",7KQM,\"https://school.example/a,b/?sample=222-222\"")),
                 qPrintable(lines[1]));
        QVERIFY2(lines.last().endsWith(QStringLiteral("?sample=ZZZ-ZZM\"")), qPrintable(lines.last()));
        // Without a site there is no link.
        QVERIFY(!AnswerKeyCsv(keys, kClass).contains(QLatin1String("link")));

        // The text key adds a Link line after the Student line, and only when the class has a
        // site.
        const QString text = AnswerKeyText({keys[0]}, kNamedClassOnASite);
        QVERIFY2(text.contains(QStringLiteral("\n\nSample 222-222\nStudent 1\n"
                                              "Link: https://school.example/quorvane/?sample=222-222\n")),
                 qPrintable(text));
        QVERIFY(!AnswerKeyText({keys[0]}, kClass).contains(QLatin1String("Link")));
    }

    void textKeySaysWhoseItIsThenEachSample()
    {
        const QString text = AnswerKeyText({{4, WorkOutAnswerKey(kSampleCount / 2)}, {5, WorkOutAnswerKey(0)}},
                                           kNamedClassOnASite);
        const QString code = QString::fromStdString(SampleCode(kSampleCount / 2));
        QVERIFY2(text.startsWith(QStringLiteral("Answer key of Physics 2B (class 7KQM): for the teacher, not for the "
                                                "students.\n\nSample ") +
                                 code + QStringLiteral("\nStudent 4\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("RED 1.515000, YELLOW 1.522000")));
        // 38.4895 degrees: 38 degrees and 29.4 minutes, at position 98.
        const QRegularExpression red(
            QStringLiteral(R"(\n60°\s+RED\s+1\.515000\s+38°29\.4′\s+38\.4895\s+98\s+yes\s+1\.51)"));
        QVERIFY2(red.match(text).hasMatch(), qPrintable(text));
        // A block for each sample, a blank line before it: its code, student,
        // link and indices, and the table's header and rows.
        QCOMPARE(text.split(QStringLiteral("\n\n")).size(), 3);
        // The title's line, then for each of the two samples a blank line, the four lines of code,
        // student, link and indices, the table header and one row per prism and line.
        QCOMPARE(text.count(QLatin1Char('\n')), 1 + 2 * (1 + 4 + 1 + kPrismCount * kLineCount));
    }

    void codesAloneAreNumberedUnderTheirClass()
    {
        const std::vector<ClassMember> members{{1, 0}, {2, kSampleCount - 1}};
        // Student numbers are right-aligned in four columns, with two spaces before the code.
        QCOMPARE(ClassCodesText(members, kClass),
                 QStringLiteral("Sample codes of class 7KQM\n   1  222-222\n   2  ZZZ-ZZM\n"));
        QCOMPARE(ClassCodesCsv(members, kClass), QStringLiteral("student,code,class\n1,222-222,7KQM\n2,ZZZ-ZZM,7KQM\n"));
        const ClassDetails onASite{QStringLiteral("7KQM"), {}, QStringLiteral("https://s.example/")};
        QCOMPARE(ClassCodesCsv(members, onASite),
                 QStringLiteral("student,code,class,link\n1,222-222,7KQM,https://s.example/?sample=222-222\n"
                                "2,ZZZ-ZZM,7KQM,https://s.example/?sample=ZZZ-ZZM\n"));
        // In the text listing, a class with a site shows each link two spaces after its code.
        QVERIFY(ClassCodesText(members, onASite).endsWith(QStringLiteral("ZZZ-ZZM  https://s.example/?sample=ZZZ-ZZM\n")));
    }

    void eachQuestionAsksForALineWhoseMinimumIsOnTheScale()
    {
        // A spread of samples from first to last; each must be set a prism and line whose minimum
        // lies on the scale, so the student can actually read it off.
        for (std::uint32_t sample : {0u, 1u, 2u, 12345u, kSampleCount / 2, kSampleCount - 1}) {
            const AnswerKey key = WorkOutAnswerKey(sample);
            const Assignment asked = AssignmentOf(key);
            QVERIFY2(key.minima[asked.prism][asked.line].onScale, qPrintable(QString::number(sample)));
        }
    }

    void aQuestionNamesItsClassAndAsksForFourDecimals()
    {
        const StudentKey key{3, WorkOutAnswerKey(0)};
        const Question question = QuestionOf(key, kNamedClassOnASite);
        QCOMPARE(question.name, QStringLiteral("Student 3 of Physics 2B (class 7KQM)"));
        const Assignment asked = AssignmentOf(key.key);
        QVERIFY2(question.text.startsWith(QStringLiteral("Sample 222-222. With the %1° prism and the %2 line, find")
                                              .arg(kPrisms[asked.prism].apexDegrees)
                                              .arg(QString::fromLatin1(kLines[asked.line].name))),
                 qPrintable(question.text));
        QVERIFY(question.text.contains(QStringLiteral("Give it to 4 decimal places.")));
        QVERIFY(question.text.endsWith(
            QStringLiteral("Open your sample: https://school.example/quorvane/?sample=222-222")));
        // Rounding to four places costs far less than the full marks' range.
        QCOMPARE(question.answer, key.key.minima[asked.prism][asked.line].indexFromMinimum);
        // Rounding to four places moves the answer by at most 0.5e-4; the full-marks range must be
        // over four times that, and the half-marks range wider again.
        QVERIFY(0.5e-4 < question.fullMarksWithin / 4 && question.fullMarksWithin < question.halfMarksWithin);
    }

    // Each line has a phrase of its own in the questions: each must name
    // its own line, in the lines' order.
    void everyLineIsAskedForByItsOwnName()
    {
        std::set<int> asked;
        // Samples 4099 apart are tried, at most 200 of them, until every line has been asked for;
        // the final check fails if any line never comes up.
        for (std::uint32_t sample = 0; asked.size() < std::size_t(kLineCount) && sample < 200; ++sample) {
            const StudentKey key{1, WorkOutAnswerKey(sample * 4099)};
            const Assignment assignment = AssignmentOf(key.key);
            const QString text = QuestionOf(key, kClass).text;
            // Each question must name the line that its assignment chose, so a phrase tied to the
            // wrong line shows up here.
            QVERIFY2(text.contains(QStringLiteral("prism and the %1 line, find")
                                       .arg(QString::fromLatin1(kLines[assignment.line].name))),
                     qPrintable(text));
            asked.insert(assignment.line);
        }
        QCOMPARE(asked.size(), std::size_t(kLineCount));
    }

    void giftEscapesWhatItsReaderWouldTakeAsMarkup()
    {
        // The link's colon and equals sign are escaped; the answers are not.
        const ClassDetails onASite{QStringLiteral("7KQM"), {}, QStringLiteral("https://s.example/q/")};
        const QString gift = AnswerKeyGift({{3, WorkOutAnswerKey(0)}}, onASite);
        // GIFT reads ':' and '=' as markup, so both are escaped with a backslash inside the link.
        QVERIFY2(gift.contains(QStringLiteral("https\\://s.example/q/?sample\\=222-222")), qPrintable(gift));
        QVERIFY2(gift.contains(QStringLiteral("::Student 3 of class 7KQM::Sample 222-222. With the ")), qPrintable(gift));
        // The numeric answer block: full marks written as answer:range, then %50% half marks, each
        // with six decimals.
        const QRegularExpression answers(QStringLiteral(R"(\{#\n    =1\.\d{6}:0\.\d{6}\n    =%50%1\.\d{6}:0\.\d{6}\n\})"));
        QVERIFY2(answers.match(gift).hasMatch(), qPrintable(gift));
    }

    void giftFilesTheClassUnderItsOwnCategory()
    {
        // A slash in the name is doubled, as Moodle reads a slash itself in
        // a category's name; GIFT's own marks in it are escaped elsewhere.
        const ClassDetails named{QStringLiteral("7KQM"), QStringLiteral("2B/A {lab}"), {}};
        const QString gift = AnswerKeyGift({{1, WorkOutAnswerKey(0)}}, named);
        // The category path puts the class under a common parent and doubles the name's slash,
        // while the braces are left as they are.
        QVERIFY2(gift.contains(QStringLiteral("\n$CATEGORY: Quorvane minimum deviation/2B//A {lab} (class 7KQM)\n")),
                 qPrintable(gift));
        // In the question's title the braces are escaped for GIFT and the slash stays single.
        QVERIFY2(gift.contains(QStringLiteral("\n::Student 1 of 2B/A \\{lab\\} (class 7KQM)::")), qPrintable(gift));
        // Two classes, two categories.
        QVERIFY(!AnswerKeyGift({{1, WorkOutAnswerKey(0)}}, kClass).contains(QLatin1String("2B")));
    }

    void handoutHasASlipPerStudentEightToASheet()
    {
        std::vector<ClassMember> members;
        // Ten students with samples 1000 to 10000, so the slips need a second sheet of eight.
        for (int student = 1; student <= 10; ++student)
            members.push_back({student, static_cast<std::uint32_t>(student * 1000)});
        // The name and the site hold <, > and &, which must be escaped for the page to parse as
        // XML.
        const ClassDetails tricky{QStringLiteral("7KQM"), QStringLiteral("<2B> & A"),
                                  QStringLiteral("https://school.example/q/?lang=de&x=1")};
        const QByteArray html = ClassHandout(members, tricky).toUtf8();
        // Written so that an XML parser reads it whole: every tag closed and
        // every special character escaped.
        QString error;
        // QXmlStreamReader serves as a strictness check: the page must parse without error, which
        // rules out unclosed tags and bare ampersands.
        const QStringList codes = ElementTexts(html, QStringLiteral("p"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(html.startsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
        // One section and one svg QR code per student; ten slips at eight to a sheet need two
        // sheet divs.
        QCOMPARE(ElementTexts(html, QStringLiteral("section")).size(), 10);
        QCOMPARE(html.count("<div class=\"sheet\">"), 2);
        QCOMPARE(ElementTexts(html, QStringLiteral("svg")).size(), 10);
        for (const ClassMember &member : members) {
            const QString code = QString::fromStdString(SampleCode(member.sample));
            QVERIFY(codes.contains(code));
            // The paragraph texts hold each slip's code, link and student line, and the class
            // title with its characters unescaped again.
            QVERIFY(codes.contains(SampleLink(tricky.site, code)));
            QVERIFY(codes.contains(QStringLiteral("Student %1").arg(member.student)));
        }
        QVERIFY(codes.contains(QStringLiteral("<2B> & A (class 7KQM)")));
        // Without a site: the codes alone, no links and no QR codes.
        const QByteArray plain = ClassHandout(members, kClass).toUtf8();
        // With no site, neither an svg nor an https address appears anywhere in the page.
        QVERIFY(!plain.contains("<svg") && !plain.contains("https://"));
        QCOMPARE(ElementTexts(plain, QStringLiteral("section")).size(), 10);
    }

    // A site's links must fit the handout's QR codes: the longest site
    // accepted gives links of exactly what the largest readable code holds,
    // and its handout has them; a byte more is refused, not a handout that
    // stops or a code too fine to read.
    void sitesAreAcceptedAsLongAsTheirLinksFitAQrCode()
    {
        const QString link = SampleLink(QStringLiteral("https://school.example/"), QStringLiteral("K7Q-2M3"));
        const qsizetype room = kLongestQrText - link.size();
        const QString longest = QStringLiteral("https://school.example/") + QString(room, QLatin1Char('a'));
        QCOMPARE(SampleLink(longest, QStringLiteral("K7Q-2M3")).size(), kLongestQrText);
        QVERIFY2(SiteRefusal(longest).isEmpty(), qPrintable(SiteRefusal(longest)));
        const ClassDetails onTheLongest{QStringLiteral("7KQM"), {}, longest};
        const QString handout = ClassHandout({{1, 0}}, onTheLongest);
        QCOMPARE(ElementTexts(handout.toUtf8(), QStringLiteral("svg")).size(), 1);
        // Its QR code is of the largest size that the slip keeps readable.
        QVERIFY(handout.contains(QStringLiteral("viewBox=\"0 0 %1 %1\"").arg(kLargestQrModules + 8)));

        // One more character makes the links one too long, and the refusal gives both counts. In
        // the euro-sign check below, each sign escapes in the link to nine characters (%E2%82%AC),
        // so room / 9 + 1 of them overflow.
        const QString refusal = SiteRefusal(longest + QLatin1Char('a'));
        QVERIFY2(refusal.contains(QStringLiteral("its links would have %1 characters, and a QR code holds %2")
                                      .arg(kLongestQrText + 1)
                                      .arg(kLongestQrText)),
                 qPrintable(refusal));
        // Characters escaped in the links count as their escapes.
        QVERIFY(!SiteRefusal(QStringLiteral("https://school.example/") + QString(room / 9 + 1, QChar(0x20AC))).isEmpty());
    }

    void qrCodeIsASquareOfModulesWithItsQuietZone()
    {
        const QString svg = QrCodeSvg(QStringLiteral("https://school.example/quorvane/?sample=K7Q-2M3"),
                                      QStringLiteral("a & b"));
        // 47 bytes at 15 % error correction: version 4, 33 modules, and
        // four of quiet zone on each side.
        QVERIFY2(svg.contains(QStringLiteral("viewBox=\"0 0 41 41\"")), qPrintable(svg.left(200)));
        // The title is escaped like the handout's text.
        QVERIFY(svg.contains(QStringLiteral("<title>a &amp; b</title>")));
        // The three finder patterns' corners: dark at 4, light outside.
        QVERIFY(svg.contains(QStringLiteral("d=\"M4 4h7v1h-7z")));
        QString error;
        // The path is read only to check that the SVG is well-formed XML.
        ElementTexts(svg.toUtf8(), QStringLiteral("path"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void qtiPackageHoldsTheManifestAndAnItemPerStudent()
    {
        const std::vector<StudentKey> keys = TwoStudents();
        const QByteArray package = QtiPackage(keys, kNamedClassOnASite);
        // "PK\x03\x04" is the signature of a zip local file header.
        QVERIFY(package.startsWith("PK\x03\x04"));
        // The same bytes every time: the files carry a fixed date.
        QCOMPARE(QtiPackage(keys, kNamedClassOnASite), package);
        const QMap<QString, QByteArray> files = Unzipped(package);
        // QMap keeps its keys sorted, so this checks which files are present, not their order in
        // the zip.
        QCOMPARE(files.keys(), (QStringList{QStringLiteral("imsmanifest.xml"), QStringLiteral("quorvane-7KQM.xml")}));
        // The stored files equal what QtiManifest and QtiAssessment return, so the package changes
        // neither of them.
        QCOMPARE(files.value(QStringLiteral("imsmanifest.xml")), QtiManifest(kNamedClassOnASite));
        const QByteArray assessment = files.value(QStringLiteral("quorvane-7KQM.xml"));
        QCOMPARE(assessment, QtiAssessment(keys, kNamedClassOnASite));

        QString error;
        QCOMPARE(ElementTexts(files.value(QStringLiteral("imsmanifest.xml")), QStringLiteral("file"), &error).size(), 1);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The section selects one item from the per-student items.
        QCOMPARE(ElementTexts(assessment, QStringLiteral("selection_number")), QStringList{QStringLiteral("1")});
        const QStringList texts = ElementTexts(assessment, QStringLiteral("mattext"), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QStringList lower = ElementTexts(assessment, QStringLiteral("vargte"));
        const QStringList upper = ElementTexts(assessment, QStringLiteral("varlte"));
        // The scores run 100, then 50, for each student in turn, matching the full-marks and
        // half-marks conditions.
        const QStringList scores = ElementTexts(assessment, QStringLiteral("setvar"));
        QCOMPARE(texts.size(), 2);
        QCOMPARE(scores, (QStringList{QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("100"),
                                      QStringLiteral("50")}));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Question question = QuestionOf(keys[i], kNamedClassOnASite);
            QCOMPARE(texts[int(i)], question.text);
            // Full marks, then half marks: each range the answer's, written
            // with six decimals and a point.
            for (int grade = 0; grade < 2; ++grade) {
                const double within = grade == 0 ? question.fullMarksWithin : question.halfMarksWithin;
                // Student i's full-marks bounds sit at 2i and the half-marks bounds at 2i + 1, in
                // the order they appear in the file.
                const int at = 2 * int(i) + grade;
                // The bounds are written by AnswerNumber, and the regex checks a lower bound of
                // the form 1.dddddd, as every index here lies between 1 and 2.
                QCOMPARE(lower[at], AnswerNumber(question.answer - within));
                QCOMPARE(upper[at], AnswerNumber(question.answer + within));
                QVERIFY(QRegularExpression(QStringLiteral(R"(^1\.\d{6}$)")).match(lower[at]).hasMatch());
            }
        }
    }
};

} // namespace quorvane

// QTEST_GUILESS_MAIN starts only a QCoreApplication, which is enough because these tests build
// text and bytes and no widgets.
QTEST_GUILESS_MAIN(quorvane::ClassroomTest)
#include "classroom_test.moc"
