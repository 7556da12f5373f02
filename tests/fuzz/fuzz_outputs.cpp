// Each of a teacher's outputs for any class: its details (a fingerprint, a
// name and a site's address, the last two only where their checks accept
// them, as the command line passes them on) and its students with their
// keys, all made from the input, in any language. The keys' numbers come
// from the input too, in the ranges the ray trace gives, so that no
// passphrase hash nor ray trace slows the fuzzing down.
//
// Read back as the programs that take them read them: the CSV as a
// spreadsheet does, cell for cell; the GIFT as Moodle does, the names and
// texts whole, with nothing from outside taken as GIFT's own marks; the
// handout and the QTI package by an XML parser, well-formed, with the same
// texts back; the text outputs a line for each line they are meant to have.
#include "answer_key.h"
#include "class_list.h"
#include "class_outputs.h"
#include "fuzz_support.h"
#include "handout.h"
#include "prisms_and_lines.h"
#include "qti_package.h"
#include "sample_code.h"
#include "typed_input.h"

#include <QXmlStreamReader>

using namespace quorvane;
using namespace quorvane::fuzzing;

namespace {

struct FuzzedClass {
    ClassDetails details;
    std::vector<ClassMember> members;
    std::vector<StudentKey> keys;
};

FuzzedClass TakeClass(FuzzedDataProvider &input)
{
    FuzzedClass taken;
    for (int i = 0; i < kFingerprintLength; ++i)
        taken.details.fingerprint +=
            QLatin1Char(kCodeAlphabet[input.ConsumeIntegralInRange<std::size_t>(0, kCodeAlphabet.size() - 1)]);
    const int students = input.ConsumeIntegralInRange(1, 3);
    for (int i = 0; i < students; ++i) {
        const ClassMember member{input.ConsumeIntegralInRange(1, kLargestClass),
                                 input.ConsumeIntegralInRange<std::uint32_t>(0, kSampleCount - 1)};
        AnswerKey key;
        key.sample = member.sample;
        for (double &index : key.indices)
            index = input.ConsumeFloatingPointInRange(1.4, 1.9);
        for (int prism = 0; prism < kPrismCount; ++prism) {
            for (LineMinimum &minimum : key.minima[prism]) {
                minimum.deviation = input.ConsumeFloatingPointInRange(10.0, 80.0);
                minimum.position = input.ConsumeIntegralInRange(kFirstScrollPosition, kLastScrollPosition);
                minimum.onScale = input.ConsumeBool();
                minimum.indexFromMinimum = IndexFromMinimum(kPrisms[prism].apexDegrees, minimum.deviation);
            }
        }
        taken.members.push_back(member);
        taken.keys.push_back({member.student, key});
    }
    const QString name = TakeText(input, 400);
    if (ClassNameRefusal(name).isEmpty())
        taken.details.name = name.trimmed();
    const QString site = TakeText(input, 4096);
    if (SiteRefusal(site).isEmpty())
        taken.details.site = site;
    return taken;
}

QString CodeOf(std::uint32_t sample)
{
    return QString::fromStdString(SampleCode(sample));
}

QString LinkOf(const ClassDetails &details, std::uint32_t sample)
{
    return details.site.isEmpty() ? QString() : SampleLink(details.site, CodeOf(sample));
}

// The lines of a text that ends with a line end, each checked to be one.
QStringList LinesOf(const QString &text, const char *output)
{
    if (!text.endsWith(QLatin1Char('\n')))
        Fail(QStringLiteral("%1 does not end with a line end").arg(QLatin1String(output)));
    QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!IsOneLine(line))
            Fail(QStringLiteral("%1 has a line that breaks: %2").arg(QLatin1String(output), line));
    }
    return lines;
}

void CheckTexts(const FuzzedClass &c)
{
    const ClassDetails &details = c.details;
    const QStringList codes = LinesOf(ClassCodesText(c.members, details), "the codes");
    if (codes.size() != 1 + qsizetype(c.members.size()))
        Fail(QStringLiteral("the codes have %1 lines").arg(codes.size()));
    for (std::size_t i = 0; i < c.members.size(); ++i) {
        const QString &line = codes[qsizetype(i) + 1];
        if (!line.contains(CodeOf(c.members[i].sample)) || !line.endsWith(LinkOf(details, c.members[i].sample)))
            Fail(QStringLiteral("a student's line of the codes: ") + line);
    }
    // A title line; for each sample a blank line, its code, its student, its
    // link, its indices, and the table's header and a row per prism and line.
    const qsizetype perSample = 1 + 2 + (details.site.isEmpty() ? 0 : 1) + 1 + 1 + kPrismCount * kLineCount;
    const QStringList key = LinesOf(AnswerKeyText(c.keys, details), "the text key");
    if (key.size() != 1 + perSample * qsizetype(c.keys.size()))
        Fail(QStringLiteral("the text key has %1 lines").arg(key.size()));
}

void CheckCsv(const FuzzedClass &c)
{
    const ClassDetails &details = c.details;
    const std::optional<QList<QStringList>> codes = ReadCsv(ClassCodesCsv(c.members, details));
    if (!codes)
        Fail(QStringLiteral("the codes' CSV does not read: ") + ClassCodesCsv(c.members, details));
    Check(codes->size() == 1 + qsizetype(c.members.size()), "the codes' CSV has a row per student and a header");
    for (std::size_t i = 0; i < c.members.size(); ++i) {
        const ClassMember &member = c.members[i];
        QStringList expected{QString::number(member.student), CodeOf(member.sample), details.fingerprint};
        if (!details.site.isEmpty())
            expected << LinkOf(details, member.sample);
        if ((*codes)[qsizetype(i) + 1] != expected || codes->first().size() != expected.size())
            Fail(QStringLiteral("a row of the codes' CSV reads ") + (*codes)[qsizetype(i) + 1].join(QLatin1Char('|')));
    }

    const QString keyCsv = AnswerKeyCsv(c.keys, details);
    const std::optional<QList<QStringList>> key = ReadCsv(keyCsv);
    if (!key)
        Fail(QStringLiteral("the key's CSV does not read: ") + keyCsv);
    const QStringList header = key->first();
    Check(key->size() == 1 + qsizetype(c.keys.size()) * kPrismCount * kLineCount,
          "the key's CSV has a row per sample, prism and line and a header");
    const qsizetype code = header.indexOf(QStringLiteral("code"));
    const qsizetype student = header.indexOf(QStringLiteral("student"));
    const qsizetype fingerprint = header.indexOf(QStringLiteral("class"));
    const qsizetype link = header.indexOf(QStringLiteral("link"));
    Check(code >= 0 && student >= 0 && fingerprint >= 0 && (link >= 0) == !details.site.isEmpty(),
          "the key's CSV lacks a column");
    for (qsizetype row = 1; row < key->size(); ++row) {
        const QStringList &cells = (*key)[row];
        const StudentKey &expected = c.keys[std::size_t(row - 1) / (kPrismCount * kLineCount)];
        if (cells.size() != header.size() || cells[code] != CodeOf(expected.key.sample) ||
            cells[student] != QString::number(expected.student) || cells[fingerprint] != details.fingerprint ||
            (link >= 0 && cells[link] != LinkOf(details, expected.key.sample)))
            Fail(QStringLiteral("a row of the key's CSV reads ") + cells.join(QLatin1Char('|')));
    }
}

// GIFT as Moodle reads it: up to the first of the marks asked for that no
// backslash takes literally, with the backslashes taken away.
QString GiftUpTo(const QString &gift, qsizetype &at, const QString &mark)
{
    QString text;
    while (at < gift.size() && !gift.mid(at).startsWith(mark)) {
        if (gift[at] == QLatin1Char('\\') && at + 1 < gift.size())
            ++at;
        text += gift[at++];
    }
    if (at == gift.size())
        Fail(QStringLiteral("the GIFT has no %1 where one belongs").arg(mark));
    at += mark.size();
    return text;
}

void CheckGift(const FuzzedClass &c)
{
    const QString gift = AnswerKeyGift(c.keys, c.details);
    const QStringList lines = LinesOf(gift, "the GIFT");
    Check(lines[0].startsWith(QLatin1String("// ")), "the GIFT does not start with its comment");
    Check(lines[1].startsWith(QLatin1String("$CATEGORY: ")), "the GIFT has no category");
    // The category's two steps: a slash between, a doubled one in a name.
    QStringList steps{QString()};
    const QString category = lines[1].mid(11);
    for (qsizetype i = 0; i < category.size(); ++i) {
        if (category[i] == QLatin1Char('/') && i + 1 < category.size() && category[i + 1] == QLatin1Char('/'))
            steps.last() += category[i++];
        else if (category[i] == QLatin1Char('/'))
            steps << QString();
        else
            steps.last() += category[i];
    }
    if (steps.size() != 2 || steps[1] != ClassTitle(c.details).simplified())
        Fail(QStringLiteral("the GIFT's category reads ") + steps.join(QLatin1String(" > ")));

    qsizetype at = gift.indexOf(QLatin1String("\n\n::"));
    for (const StudentKey &key : c.keys) {
        if (at < 0 || !gift.mid(at).startsWith(QLatin1String("\n\n::")))
            Fail(QStringLiteral("a GIFT question does not start where one belongs"));
        at += 4;
        const Question question = QuestionOf(key, c.details);
        const QString name = GiftUpTo(gift, at, QStringLiteral("::"));
        const QString text = GiftUpTo(gift, at, QStringLiteral("{"));
        const QString answers = GiftUpTo(gift, at, QStringLiteral("}"));
        if (name != question.name)
            Fail(QStringLiteral("a GIFT question's name reads back as ") + name);
        if (text != question.text)
            Fail(QStringLiteral("a GIFT question's text reads back as ") + text);
        if (!answers.contains(QLatin1Char('=') + AnswerNumber(question.answer) + QLatin1Char(':')))
            Fail(QStringLiteral("a GIFT question's answers read ") + answers);
        at = gift.indexOf(QLatin1Char('\n'), at);
    }
}

// The texts of an XML document's elements and attributes, by name, which
// must be well-formed.
struct XmlTexts {
    QMultiMap<QString, QString> elements;   // "p.code" for a p of class "code", "title", "mattext"
    QMultiMap<QString, QString> attributes; // "item@title"
};

XmlTexts ReadXml(const QByteArray &xml, const char *output)
{
    XmlTexts texts;
    QXmlStreamReader reader(xml);
    QStringList open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token != QXmlStreamReader::StartElement)
            continue;
        QString name = reader.name().toString();
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            texts.attributes.insert(name + QLatin1Char('@') + attribute.name().toString(),
                                    attribute.value().toString());
            if (attribute.name() == QLatin1String("class"))
                name += QLatin1Char('.') + attribute.value().toString();
        }
        if (name == QLatin1String("title") || name.startsWith(QLatin1String("p.")) ||
            name.startsWith(QLatin1String("h1")) || name == QLatin1String("mattext"))
            texts.elements.insert(name, reader.readElementText());
    }
    if (reader.hasError())
        Fail(QStringLiteral("%1 is not well-formed XML: %2 at line %3")
                 .arg(QLatin1String(output), reader.errorString())
                 .arg(reader.lineNumber()));
    return texts;
}

// The values of a name, first to last.
QStringList InOrder(const QMultiMap<QString, QString> &map, const QString &name)
{
    QStringList values = map.values(name);
    std::reverse(values.begin(), values.end());
    return values;
}

void CheckHandout(const FuzzedClass &c)
{
    const XmlTexts html = ReadXml(ClassHandout(c.members, c.details).toUtf8(), "the handout");
    const QString title = ClassTitle(c.details);
    QStringList codes;
    QStringList links;
    for (const ClassMember &member : c.members) {
        codes << CodeOf(member.sample);
        if (!c.details.site.isEmpty())
            links << LinkOf(c.details, member.sample);
    }
    Check(InOrder(html.elements, QStringLiteral("p.code")) == codes, "the handout's codes read back otherwise");
    Check(InOrder(html.elements, QStringLiteral("p.link")) == links, "the handout's links read back otherwise");
    Check(InOrder(html.elements, QStringLiteral("p.class")) == QStringList(codes.size(), title),
          "the handout's slips name another class");
    const QStringList headings = html.elements.values(QStringLiteral("h1.screen-only"));
    Check(headings.size() == 1 && headings.first().contains(title), "the handout's heading names another class");
}

void CheckQti(const FuzzedClass &c)
{
    const XmlTexts assessment = ReadXml(QtiAssessment(c.keys, c.details), "the QTI assessment");
    ReadXml(QtiManifest(c.details), "the QTI manifest");
    QStringList names;
    QStringList texts;
    for (const StudentKey &key : c.keys) {
        const Question question = QuestionOf(key, c.details);
        names << question.name;
        texts << question.text;
    }
    Check(InOrder(assessment.attributes, QStringLiteral("item@title")) == names,
          "the QTI items' names read back otherwise");
    Check(InOrder(assessment.elements, QStringLiteral("mattext")) == texts, "the QTI items' texts read back otherwise");
    const QStringList titles = assessment.attributes.values(QStringLiteral("assessment@title"));
    Check(titles.size() == 1 && titles.first().contains(ClassTitle(c.details)),
          "the QTI assessment names another class");
    Check(QtiPackage(c.keys, c.details).startsWith("PK\x03\x04"), "no QTI package");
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
    const FuzzedClass fuzzed = TakeClass(input);
    CheckTexts(fuzzed);
    CheckCsv(fuzzed);
    CheckGift(fuzzed);
    CheckHandout(fuzzed);
    CheckQti(fuzzed);
    return 0;
}
