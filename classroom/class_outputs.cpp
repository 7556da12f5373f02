#include "answer_key_output.h"

#include "sample_code.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <cmath>

namespace quorvane {

namespace {

// The key's texts in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AnswerKey)
};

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
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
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
    double minutes = std::round((degrees - whole) * 600) / 10;
    if (minutes >= 60) {
        whole += 1;
        minutes -= 60;
    }
    return QStringLiteral("%1°%2′").arg(whole, 0, 'f', 0).arg(minutes, 4, 'f', 1, QLatin1Char('0'));
}

// A CSV field as it stands, or quoted where it holds a comma or a quote.
QString CsvField(QString text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')))
        return text;
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A text as GIFT reads it literally: its special characters escaped.
QString GiftEscaped(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (QStringView(u"~=#{}:\\").contains(c))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

} // namespace

QString SampleLink(const QString &site, const QString &code)
{
    QUrl link(site);
    QUrlQuery query(link);
    query.addQueryItem(QStringLiteral("sample"), code);
    link.setQuery(query);
    return link.toString(QUrl::FullyEncoded);
}

QString ClassCodesText(const std::vector<ClassMember> &members, const QString &site)
{
    QString text;
    for (const ClassMember &member : members) {
        const QString code = QString::fromStdString(SampleCode(member.sample));
        QString line = QStringLiteral("%1  %2").arg(member.student, 4).arg(code);
        if (!site.isEmpty())
            line += QStringLiteral("  ") + SampleLink(site, code);
        text += line + QLatin1Char('\n');
    }
    return text;
}

QString ClassCodesCsv(const std::vector<ClassMember> &members, const QString &site)
{
    QString csv = site.isEmpty() ? QStringLiteral("student,code\n") : QStringLiteral("student,code,link\n");
    for (const ClassMember &member : members) {
        const QString code = QString::fromStdString(SampleCode(member.sample));
        csv += QString::number(member.student) + QLatin1Char(',') + code;
        if (!site.isEmpty())
            csv += QLatin1Char(',') + CsvField(SampleLink(site, code));
        csv += QLatin1Char('\n');
    }
    return csv;
}

QString AnswerKeyText(const std::vector<StudentKey> &keys, const QString &site)
{
    QString text;
    for (const auto &[student, key] : keys) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        const QString code = QString::fromStdString(SampleCode(key.sample));
        text += Text::tr("Sample %1").arg(code) + QLatin1Char('\n');
        text += Text::tr("Student %1").arg(student) + QLatin1Char('\n');
        if (!site.isEmpty())
            text += Text::tr("Link: %1").arg(SampleLink(site, code)) + QLatin1Char('\n');
        QStringList indices;
        for (int k = 0; k < kLineCount; ++k)
            indices << QCoreApplication::translate("Form1", kLines[k].name) + QLatin1Char(' ') + Fixed(key.indices[k], 6);
        text += Text::tr("Refractive indices: %1").arg(indices.join(QStringLiteral(", "))) + QLatin1Char('\n');
        const QStringList header{Text::tr("Prism"), Text::tr("Line"), Text::tr("Index"),
                                 Text::tr("Minimum deviation"), Text::tr("Degrees"), Text::tr("Position"),
                                 Text::tr("On the scale"), Text::tr("Index from the minimum")};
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
            for (qsizetype column = 0; column < row.size(); ++column)
                line += row[column] + QString(widths[column] + 2 - TerminalWidth(row[column]), QLatin1Char(' '));
            text += line.trimmed() + QLatin1Char('\n');
        }
    }
    return text;
}

QString AnswerKeyCsv(const std::vector<StudentKey> &keys, const QString &site)
{
    QString csv = QStringLiteral("code,prism,line,index,min_deviation_deg,min_position,on_scale,index_from_min,"
                                 "student,min_deviation_dm");
    csv += site.isEmpty() ? QStringLiteral("\n") : QStringLiteral(",link\n");
    for (const auto &[student, key] : keys) {
        const QString code = QString::fromStdString(SampleCode(key.sample));
        const QString link = site.isEmpty() ? QString() : QLatin1Char(',') + CsvField(SampleLink(site, code));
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
                                   DegreesAndMinutes(minimum.deviation)}
                           .join(QLatin1Char(','));
                csv += link + QLatin1Char('\n');
            }
        }
    }
    return csv;
}

Assignment AssignmentOf(const AnswerKey &key)
{
    std::vector<Assignment> onScale;
    for (int prism = 0; prism < kPrismCount; ++prism) {
        for (int k = 0; k < kLineCount; ++k) {
            if (key.minima[prism][k].onScale)
                onScale.push_back({prism, k});
        }
    }
    if (onScale.empty())
        return {};
    return onScale[key.sample % onScale.size()];
}

QString AnswerKeyGift(const std::vector<StudentKey> &keys, const QString &site)
{
    QString gift = QStringLiteral("// %1\n$CATEGORY: %2\n")
                       .arg(Text::tr("Quorvane: the index of each student's sample, graded by the minimum "
                                     "deviation"),
                            Text::tr("Quorvane minimum deviation"));
    for (const auto &[student, key] : keys) {
        const QString code = QString::fromStdString(SampleCode(key.sample));
        const auto [prism, k] = AssignmentOf(key);
        const LineMinimum &minimum = key.minima[prism][k];
        const int apex = kPrisms[prism].apexDegrees;
        // The tolerances rounded up, never tighter than the reading's error.
        const auto tolerance = [&](double minutes) {
            return std::ceil(IndexErrorOfReading(apex, minimum.deviation, minutes) * 1e6) / 1e6;
        };
        QString question = Text::tr("Sample %1. With the %2° prism and the %3 line, find the minimum deviation "
                                    "and work out the refractive index of the glass. What index did you "
                                    "measure?")
                               .arg(code)
                               .arg(apex)
                               .arg(QCoreApplication::translate("Form1", kLines[k].name));
        if (!site.isEmpty())
            question += QLatin1Char(' ') + Text::tr("Open your sample: %1").arg(SampleLink(site, code));
        const QString answer = Fixed(minimum.indexFromMinimum, 6);
        gift += QStringLiteral("\n::") + GiftEscaped(Text::tr("Student %1").arg(student)) + QStringLiteral("::") +
                GiftEscaped(question) + QStringLiteral("{#\n    =") + answer + QLatin1Char(':') +
                Fixed(tolerance(2), 6) + QStringLiteral("\n    =%50%") + answer + QLatin1Char(':') +
                Fixed(tolerance(5), 6) + QStringLiteral("\n}\n");
    }
    return gift;
}

} // namespace quorvane
