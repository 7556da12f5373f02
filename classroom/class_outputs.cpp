/*
 * Turns a ClassList's samples into what a teacher hands out or keeps: the students' codes as text
 * or CSV, the answer key as an aligned text table or CSV, and a GIFT quiz with one graded numeric
 * question per student. Members come from FirstStudents, or from a typed code through
 * MemberWithCode and MemberOf, which look the code's sample up among the class's students. KeyOf
 * then pairs each member with the answer key worked out from its sample, and the key outputs read
 * those keys. Every output is headed by ClassTitle and, when ClassDetails has a site, gives each
 * code a link from SampleLink. The texts meant for people are translated, while the CSV of the key
 * keeps the untranslated line names and yes or no.
 */
#include "class_outputs.h"

#include "class_list.h"
#include "sample_code.h"
#include "typed_input.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace quorvane {

namespace {

// The key's texts in the user's language.
struct Text {
    // Gives tr() the "AnswerKey" translation context, the same context LineInQuestion passes to
    // QCoreApplication::translate, so all of the key's texts share one context.
    Q_DECLARE_TR_FUNCTIONS(AnswerKey)
};

// Fixed-point text with exactly this many decimals, so 1.5 at 6 decimals reads "1.500000".
QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// How many columns of a terminal a text takes: two for each wide (Chinese,
// Japanese, Korean) character, none for a combining mark (Devanagari vowel
// signs), one for the rest.
qsizetype TerminalWidth(const QString &text)
{
    qsizetype width = 0;
    // Counts code points rather than UTF-16 units, so a character outside the BMP is one character
    // here, not two.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        // A hard-coded list of wide blocks, such as Hangul syllables from 0xAC00 and fullwidth
        // forms from 0xFF00; "中文" takes 4 columns and "ab" takes 2.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6);
        width += wide ? 2 : 1;
    }
    return width;
}

// 38.4895 as 38°29.4′: whole degrees and minutes of arc to a tenth.
QString DegreesAndMinutes(double degrees)
{
    double whole = std::floor(degrees);
    // Minutes are rounded to a tenth here. For 38.99999 the fraction times 600 gives 599.994,
    // which rounds to 600 and so to 60.0 minutes, and the carry below turns that into 39°00.0′.
    double minutes = std::round((degrees - whole) * 600) / 10;
    if (minutes >= 60) {
        whole += 1;
        minutes -= 60;
    }
    // The minutes are padded with zeros to four characters, so 5.2 prints as "05.2" and every
    // value has the same width.
    return QStringLiteral("%1°%2′").arg(whole, 0, 'f', 0).arg(minutes, 4, 'f', 1, QLatin1Char('0'));
}

// A CSV field as it stands, or quoted where it holds a comma or a quote.
QString CsvField(QString text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    // Each quote inside the field is doubled and the field wrapped in quotes, so a"b,c becomes
    // "a""b,c".
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A text as GIFT reads it literally: its special characters escaped.
QString GiftEscaped(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        // These are the characters GIFT gives a meaning to; each gets a backslash, including the
        // backslash itself.
        if (QStringView(u"~=#{}:\\").contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

// The lines as a question names them: a phrase of its own for each, since
// languages make "line" and the colour agree ("la raie VERTE").
struct LinePhrase {
    // The untranslated English phrase, which is also the key looked up in the translations.
    const char *source;
    // The text that QT_TRANSLATE_NOOP3 passes along with the phrase; here it is the whole
    // question, so a translator sees each phrase where it is used.
    const char *comment;
};
constexpr LinePhrase kLinesInQuestions[] = {
    QT_TRANSLATE_NOOP3("AnswerKey", "the RED line", "With the 60° prism and the RED line, find the minimum deviation"),
    QT_TRANSLATE_NOOP3("AnswerKey", "the YELLOW line", "With the 60° prism and the YELLOW line, find the minimum deviation"),
    QT_TRANSLATE_NOOP3("AnswerKey", "the GREEN line", "With the 60° prism and the GREEN line, find the minimum deviation"),
    QT_TRANSLATE_NOOP3("AnswerKey", "the BLUE-GREEN line",
                       "With the 60° prism and the BLUE-GREEN line, find the minimum deviation"),
    QT_TRANSLATE_NOOP3("AnswerKey", "the BLUE line", "With the 60° prism and the BLUE line, find the minimum deviation"),
    QT_TRANSLATE_NOOP3("AnswerKey", "the PURPLE line", "With the 60° prism and the PURPLE line, find the minimum deviation"),
};
// One phrase per spectral line, in the order of kLines, so an index k means the same line in both
// tables.
static_assert(std::size(kLinesInQuestions) == kLineCount);

QString LineInQuestion(int line)
{
    // line must lie in 0 to kLineCount - 1; nothing here checks it.
    return QCoreApplication::translate("AnswerKey", kLinesInQuestions[line].source, kLinesInQuestions[line].comment);
}

QString CodeOf(std::uint32_t sample)
{
    return QString::fromStdString(SampleCode(sample));
}

} // namespace

std::vector<ClassMember> FirstStudents(const ClassList &list, int count)
{
    std::vector<ClassMember> members;
    // Students are numbered from 1. A count of zero or less gives an empty list, and a count above
    // kLargestClass makes SampleOf's at() throw.
    for (int student = 1; student <= count; ++student)
        members.push_back({student, list.SampleOf(student)});
    return members;
}

std::optional<ClassMember> MemberOf(const ClassList &list, std::uint32_t sample, QString &refusal)
{
    // refusal is written only when the sample is not found; a member that is found leaves it as it
    // was.
    const std::optional<int> student = list.StudentOf(sample);
    if (!student) {
        refusal = Text::tr("%1 is not a code of this class: no student from 1 to %2 has it with this passphrase")
                      .arg(CodeOf(sample), QString::number(kLargestClass));
        return std::nullopt;
    }
    return ClassMember{*student, sample};
}

std::optional<ClassMember> MemberWithCode(const ClassList &list, const QString &code, QString &refusal)
{
    const std::optional<std::uint32_t> sample = ReadCode(code, refusal);
    // A code that does not read never reaches the list. A code that reads but belongs to no
    // student gets the refusal from MemberOf.
    return sample ? MemberOf(list, *sample, refusal) : std::nullopt;
}

StudentKey KeyOf(const ClassMember &member)
{
    return {member.student, WorkOutAnswerKey(member.sample)};
}

QString ClassTitle(const ClassDetails &details)
{
    const QString fingerprint = Text::tr("class %1").arg(details.fingerprint);
    const QString name = details.name.trimmed();
    // A name that is blank or only spaces falls back to the fingerprint alone, giving "class
    // 7KQM"; otherwise the result is "Name (class 7KQM)".
    return name.isEmpty() ? fingerprint : Text::tr("%1 (%2)").arg(name, fingerprint);
}

QString SampleLink(const QString &site, const QString &code)
{
    QUrl link(site);
    QUrlQuery query(link);
    // The page reads the first sample in its address: one that the site's
    // own address holds would stand before this one.
    query.removeAllQueryItems(QStringLiteral("sample"));
    query.addQueryItem(QStringLiteral("sample"), code);
    link.setQuery(query);
    // The link is fully encoded, so a code or site with special characters can be pasted into a
    // browser or a CSV cell as it is.
    return link.toString(QUrl::FullyEncoded);
}

QString ClassCodesText(const std::vector<ClassMember> &members, const ClassDetails &details)
{
    QString text = Text::tr("Sample codes of %1").arg(ClassTitle(details)) + QLatin1Char('\n');
    for (const ClassMember &member : members) {
        const QString code = CodeOf(member.sample);
        // The student number is right-aligned in four columns, so "   7  " and "1000  " line the
        // codes up for every class size up to kLargestClass.
        QString line = QStringLiteral("%1  %2").arg(member.student, 4).arg(code);
        if (!details.site.isEmpty())
            line += QStringLiteral("  ") + SampleLink(details.site, code);
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString ClassCodesCsv(const std::vector<ClassMember> &members, const ClassDetails &details)
{
    // The link column and its header appear only when a site is set, so every row has as many
    // fields as the header.
    QString csv = details.site.isEmpty() ? QStringLiteral("student,code,class\n")
                                         : QStringLiteral("student,code,class,link\n");
    for (const ClassMember &member : members) {
        const QString code = CodeOf(member.sample);
        csv += QString::number(member.student) + QLatin1Char(',') + code + QLatin1Char(',') +
               CsvField(details.fingerprint);
        if (!details.site.isEmpty())
            csv += QLatin1Char(',') + CsvField(SampleLink(details.site, code));
        csv += QLatin1Char('\n');
    }
    return csv;
}

QString AnswerKeyText(const std::vector<StudentKey> &keys, const ClassDetails &details)
{
    QString text = Text::tr("Answer key of %1: for the teacher, not for the students.").arg(ClassTitle(details)) +
                   QLatin1Char('\n');
    for (const auto &[student, key] : keys) {
        text += QLatin1Char('\n');
        const QString code = CodeOf(key.sample);
        text += Text::tr("Sample %1").arg(code) + QLatin1Char('\n');
        text += Text::tr("Student %1").arg(student) + QLatin1Char('\n');
        if (!details.site.isEmpty())
            text += Text::tr("Link: %1").arg(SampleLink(details.site, code)) + QLatin1Char('\n');
        // Line names are translated in the "Form1" context, the one the main window uses, so the
        // key names each line the same way the student's window does.
        QStringList indices;
        for (int k = 0; k < kLineCount; ++k)
            indices << QCoreApplication::translate("Form1", kLines[k].name) + QLatin1Char(' ') + Fixed(key.indices[k], 6);
        text += Text::tr("Refractive indices: %1").arg(indices.join(QStringLiteral(", "))) + QLatin1Char('\n');
        const QStringList header{Text::tr("Prism"), Text::tr("Line"), Text::tr("Index"),
                                 Text::tr("Minimum deviation"), Text::tr("Degrees"), Text::tr("Position"),
                                 Text::tr("On the scale"), Text::tr("Index from the minimum")};
        // The header goes in as the first row, so it counts toward the column widths like any
        // cell.
        QList<QStringList> rows{header};
        for (int prism = 0; prism < kPrismCount; ++prism) {
            for (int k = 0; k < kLineCount; ++k) {
                const LineMinimum &minimum = key.minima[prism][k];
                rows << QStringList{QStringLiteral("%1°").arg(kPrisms[prism].apexDegrees),
                                    QCoreApplication::translate("Form1", kLines[k].name),
                                    Fixed(key.indices[k], 6),
                                    DegreesAndMinutes(minimum.deviation),
                                    Fixed(minimum.deviation, 4),
                                    QString::number(minimum.position),
                                    minimum.onScale ? Text::tr("yes") : Text::tr("no"),
                                    Fixed(minimum.indexFromMinimum, 6)};
            }
        }
        // Columns as wide on a terminal as their widest cell, two blanks apart.
        QList<qsizetype> widths(header.size(), 0);
        for (const QStringList &row : rows)
            for (qsizetype column = 0; column < row.size(); ++column)
                widths[column] = std::max(widths[column], TerminalWidth(row[column]));
        for (const QStringList &row : rows) {
            QString line;
            // Each cell is padded to its column's width plus two blanks, measured in terminal
            // columns, so wide or combining characters do not push later columns out of line.
            for (qsizetype column = 0; column < row.size(); ++column)
                line += row[column] + QString(widths[column] + 2 - TerminalWidth(row[column]), QLatin1Char(' '));
            // trimmed() removes the padding left after the last cell.
            text += line.trimmed() + QLatin1Char('\n');
        }
    }
    return text;
}

QString AnswerKeyCsv(const std::vector<StudentKey> &keys, const ClassDetails &details)
{
    // The header has 11 fields, and the fields are joined in this order below. The line names and
    // yes or no stay untranslated, so a spreadsheet can read them the same in any language.
    QString csv = QStringLiteral("code,prism,line,index,min_deviation_deg,min_position,on_scale,index_from_min,"
                                 "student,min_deviation_dm,class");
    csv += details.site.isEmpty() ? QStringLiteral("\n") : QStringLiteral(",link\n");
    for (const auto &[student, key] : keys) {
        const QString code = CodeOf(key.sample);
        const QString link =
            details.site.isEmpty() ? QString() : QLatin1Char(',') + CsvField(SampleLink(details.site, code));
        for (int prism = 0; prism < kPrismCount; ++prism) {
            for (int k = 0; k < kLineCount; ++k) {
                const LineMinimum &minimum = key.minima[prism][k];
                csv += QStringList{code,
                                   QString::number(kPrisms[prism].apexDegrees),
                                   QString::fromLatin1(kLines[k].name),
                                   Fixed(key.indices[k], 6),
                                   Fixed(minimum.deviation, 4),
                                   QString::number(minimum.position),
                                   minimum.onScale ? QStringLiteral("yes") : QStringLiteral("no"),
                                   Fixed(minimum.indexFromMinimum, 6),
                                   QString::number(student),
                                   DegreesAndMinutes(minimum.deviation),
                                   CsvField(details.fingerprint)}
                           .join(QLatin1Char(','));
                // link is empty or starts with its own comma, so rows without a site keep the 11
                // fields of the header.
                csv += link + QLatin1Char('\n');
            }
        }
    }
    return csv;
}

Assignment AssignmentOf(const AnswerKey &key)
{
    // The (prism, line) pairs whose minimum lies on the scale, listed prism by prism and then line
    // by line.
    std::vector<Assignment> onScale;
    for (int prism = 0; prism < kPrismCount; ++prism) {
        for (int k = 0; k < kLineCount; ++k) {
            if (key.minima[prism][k].onScale)
                onScale.push_back({prism, k});
        }
    }
    if (onScale.empty())
        return {};
    // The sample picks among those pairs: with 5 pairs on the scale, sample 1234 gives 1234 % 5 =
    // 4, the fifth pair. The same sample always gets the same task.
    return onScale[key.sample % onScale.size()];
}

Question QuestionOf(const StudentKey &studentKey, const ClassDetails &details)
{
    const AnswerKey &key = studentKey.key;
    const QString code = CodeOf(key.sample);
    const auto [prism, k] = AssignmentOf(key);
    const LineMinimum &minimum = key.minima[prism][k];
    const int apex = kPrisms[prism].apexDegrees;
    // The ranges rounded up, never tighter than the reading's error.
    const auto within = [&](double minutes) {
        // Rounding up to the sixth decimal means the tolerance is never below the true error: an
        // error of 0.0003412 becomes 0.000342.
        return std::ceil(IndexErrorOfReading(apex, minimum.deviation, minutes) * 1e6) / 1e6;
    };
    QString text = Text::tr("Sample %1. With the %2° prism and %3, find the minimum deviation and work out the "
                            "refractive index of the glass. What index did you measure? Give it to %4 decimal "
                            "places.")
                       .arg(code, QString::number(apex), LineInQuestion(k), QString::number(kAnswerDecimals));
    if (!details.site.isEmpty())
        text += QLatin1Char(' ') + Text::tr("Open your sample: %1").arg(SampleLink(details.site, code));
    // The fields are, in order, the name, the text, the answer (the index worked out from the
    // minimum), and the tolerances for full marks and half marks, from readings 2 and 5 minutes
    // off.
    return {Text::tr("Student %1 of %2").arg(QString::number(studentKey.student), ClassTitle(details)), text,
            minimum.indexFromMinimum, within(2), within(5)};
}

QString AnswerNumber(double value)
{
    // Six decimals, the same as the indices in the key's tables.
    return Fixed(value, 6);
}

QString AnswerKeyGift(const std::vector<StudentKey> &keys, const ClassDetails &details)
{
    // Moodle reads a slash in a category's name as a step down into another
    // category, and a doubled one as the slash itself.
    QString category = Text::tr("Quorvane minimum deviation") + QLatin1Char('/') +
                       ClassTitle(details).replace(QLatin1Char('/'), QStringLiteral("//"));
    // simplified() collapses line breaks and runs of spaces in both values, so a class name with a
    // line break cannot break the comment line or the $CATEGORY line into two.
    QString gift = QStringLiteral("// %1\n$CATEGORY: %2\n")
                       .arg(Text::tr("Quorvane: the index of each student's sample in %1, graded by the minimum "
                                     "deviation")
                                .arg(ClassTitle(details))
                                .simplified(),
                            category.simplified());
    for (const StudentKey &key : keys) {
        const Question question = QuestionOf(key, details);
        const QString answer = AnswerNumber(question.answer);
        // This is GIFT's numeric form: {# opens the answers, =answer:tolerance gives full marks
        // within the tolerance, and =%50% gives half marks within the wider one. The name and text
        // are escaped so that a colon or brace in them cannot end them early.
        gift += QStringLiteral("\n::") + GiftEscaped(question.name) + QStringLiteral("::") +
                GiftEscaped(question.text) + QStringLiteral("{#\n    =") + answer + QLatin1Char(':') +
                AnswerNumber(question.fullMarksWithin) + QStringLiteral("\n    =%50%") + answer + QLatin1Char(':') +
                AnswerNumber(question.halfMarksWithin) + QStringLiteral("\n}\n");
    }
    return gift;
}

} // namespace quorvane
