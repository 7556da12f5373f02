// What the fuzz targets share: the application object that the texts'
// translations need, one of the program's languages chosen by the input, a
// check that ends the run as a crash (whose input libFuzzer keeps) where
// the program's answer is wrong, and readers of what the program writes,
// which read it as the programs that take it do: a spreadsheet's CSV, a web
// page's address, a quiz system's GIFT.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane::fuzzing {

// Ends the run with the reason, as a crash: libFuzzer keeps the input.
[[noreturn]] inline void Fail(const QString &reason)
{
    std::fprintf(stderr, "wrong: %s\n", reason.toUtf8().constData());
    std::abort();
}

inline void Check(bool right, const char *what)
{
    if (!right)
        Fail(QString::fromUtf8(what));
}

// The application object, made once, before the first input.
inline void MakeApplication()
{
    static int argc = 1;
    static char name[] = "quorvane";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

// The program's translations, loaded once; English is none.
inline const std::vector<std::unique_ptr<QTranslator>> &Translations()
{
    static const std::vector<std::unique_ptr<QTranslator>> translations = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        loaded.push_back(nullptr);
        for (const QString &language : QStringLiteral(QUORVANE_LANGUAGES).split(QLatin1Char(','))) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(QStringLiteral(":/i18n/quorvane_%1.qm").arg(language)))
                Fail(QStringLiteral("no translation into %1").arg(language));
            loaded.push_back(std::move(translator));
        }
        return loaded;
    }();
    return translations;
}

// One of the program's languages, chosen by the input, installed while it
// lives.
class Language {
public:
    explicit Language(FuzzedDataProvider &input)
        : m_translator(Translations()[input.ConsumeIntegralInRange<std::size_t>(0, Translations().size() - 1)].get())
    {
        if (m_translator)
            QCoreApplication::installTranslator(m_translator);
    }
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator);
    }
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

private:
    QTranslator *m_translator;
};

// Text from the input, as UTF-8 (bytes that are not UTF-8 read as U+FFFD,
// as Qt reads a command line's), up to a length in bytes.
inline QString TakeText(FuzzedDataProvider &input, std::size_t longest)
{
    const std::string bytes = input.ConsumeRandomLengthString(longest);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Whether a text stands on one line: no line end of any kind, nor another
// control character, which a terminal acts on instead of showing.
inline bool IsOneLine(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

// The rows of a CSV text as a spreadsheet reads them (RFC 4180): cells
// apart by commas, a cell in quotes may hold commas, line ends and quotes
// (doubled), every row ends with a line end. Nothing where the text breaks
// these rules.
inline std::optional<QList<QStringList>> ReadCsv(const QString &csv)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype at = 0;
    while (at < csv.size()) {
        if (csv[at] == QLatin1Char('"')) {
            if (!cell.isEmpty())
                return std::nullopt; // a quote inside a cell that is not quoted
            for (++at;; ++at) {
                if (at == csv.size())
                    return std::nullopt; // no closing quote
                if (csv[at] == QLatin1Char('"')) {
                    if (at + 1 < csv.size() && csv[at + 1] == QLatin1Char('"'))
                        ++at;
                    else
                        break;
                }
                cell += csv[at];
            }
            ++at;
            if (at == csv.size() || (csv[at] != QLatin1Char(',') && csv[at] != QLatin1Char('\n')))
                return std::nullopt; // text after the closing quote
            continue;
        }
        if (csv[at] == QLatin1Char(',')) {
            row << cell;
            cell.clear();
        } else if (csv[at] == QLatin1Char('\n')) {
            row << cell;
            cell.clear();
            rows << row;
            row.clear();
        } else {
            cell += csv[at];
        }
        ++at;
    }
    if (!cell.isEmpty() || !row.isEmpty())
        return std::nullopt; // the last row has no line end
    return rows;
}

// The first value of a name in a link's query, as the web page reads its
// address (URLSearchParams): the query from the first '?' up to a '#',
// pairs apart by '&', name and value apart by the first '=', '+' a blank and
// %XX an escaped byte of UTF-8. Nothing where the name is not there.
inline std::optional<QString> QueryValue(const QString &link, const QString &name)
{
    const qsizetype question = link.indexOf(QLatin1Char('?'));
    if (question < 0)
        return std::nullopt;
    const qsizetype hash = link.indexOf(QLatin1Char('#'), question);
    const QString query = link.mid(question + 1, hash < 0 ? -1 : hash - question - 1);
    const auto decoded = [](const QString &part) {
        QByteArray bytes = part.toUtf8().replace('+', ' ');
        QByteArray out;
        const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '%' && i + 2 < bytes.size() && hex(bytes[i + 1]) && hex(bytes[i + 2])) {
                out += static_cast<char>(bytes.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                out += bytes[i];
            }
        }
        return QString::fromUtf8(out);
    };
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (decoded(pair.left(equals < 0 ? pair.size() : equals)) == name)
            return equals < 0 ? QString() : decoded(pair.mid(equals + 1));
    }
    return std::nullopt;
}

} // namespace quorvane::fuzzing
