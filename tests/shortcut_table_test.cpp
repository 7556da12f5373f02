// The window's shortcuts and their one table: the window binds every key of
// it, the help lists every row in every language, and README.md and the
// manual page name every key.
#include "help_window.h"
#include "shortcut_table.h"
#include "translation.h"
#include "window_probe.h"

#include <QFile>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace quorvane {

// The two documents that name the keys, which write them in their own ways.
enum class Document { Readme, ManualPage };

} // namespace quorvane

Q_DECLARE_METATYPE(quorvane::Document)

namespace quorvane {

using testing::Translation;
using testing::WindowProbe;

namespace {

// A key as Qt writes it ("Ctrl+N", "F11"), with the keys in `spelled`
// written as words: "Ctrl++" would not read.
QString KeyName(QKeyCombination key, const QHash<Qt::Key, QString> &spelled)
{
    const QString whole = QKeySequence(key).toString(QKeySequence::PortableText);
    const QString keyAlone = QKeySequence(key.key()).toString(QKeySequence::PortableText);
    return whole.chopped(keyAlone.size()) + spelled.value(key.key(), keyAlone);
}

// A key as README.md and the manual page write it: Ctrl+Plus, Ctrl+Minus,
// Ctrl+=.
QString DocumentedName(QKeyCombination key)
{
    return KeyName(key, {{Qt::Key_Plus, QStringLiteral("Plus")}, {Qt::Key_Minus, QStringLiteral("Minus")}});
}

// A key as the help names it: = spelled out too, as the help shows no sign
// that reads as a formula.
QString HelpName(QKeyCombination key)
{
    return KeyName(key, {{Qt::Key_Plus, QStringLiteral("Plus")},
                         {Qt::Key_Minus, QStringLiteral("Minus")},
                         {Qt::Key_Equal, QStringLiteral("Equals")}});
}

QList<QKeyCombination> TableKeys()
{
    QList<QKeyCombination> keys;
    for (const ShortcutRow &row : kShortcuts) {
        for (const QKeySequence &key : KeySequences(row))
            keys << key[0];
    }
    return keys;
}

// Whether a text names the key as a word of its own: "F11" does not name F1,
// nor "Ctrl+M" or "K7Q-2M3" M.
bool NamesAsAWord(const QString &text, const QString &name)
{
    const QRegularExpression word(QStringLiteral("(?<![\\w+])%1(?![\\w+=])").arg(QRegularExpression::escape(name)));
    return word.match(text).hasMatch();
}

// What the manual page's KEYS section sets in bold: the keys its entries
// name (".BR Ctrl+Plus \" (or \" Ctrl+= )" sets Ctrl+Plus and Ctrl+=).
QStringList BoldInTheKeysSection(const QString &page)
{
    const QStringList lines = page.split(QLatin1Char('\n'));
    const auto start = std::find(lines.begin(), lines.end(), QLatin1String(".SH KEYS"));
    const auto end = std::find_if(start == lines.end() ? start : start + 1, lines.end(),
                                  [](const QString &line) { return line.startsWith(QLatin1String(".SH ")); });
    static const QRegularExpression argument(QStringLiteral("\"[^\"]*\"|\\S+"));
    QStringList bold;
    for (const QString &line : QStringList(start, end)) {
        QStringList words;
        for (const QRegularExpressionMatch &match : argument.globalMatch(line))
            words << match.captured();
        // .B sets all its words in bold, .BR every other one from the first.
        if (words.value(0) == QLatin1String(".B")) {
            bold += words.mid(1);
        } else if (words.value(0) == QLatin1String(".BR")) {
            for (qsizetype i = 1; i < words.size(); i += 2)
                bold << words[i];
        }
    }
    return bold;
}

// Whether a document names a key: the README anywhere in its text, the
// manual page as a key of its KEYS section.
bool Names(Document document, const QString &text, const QString &name)
{
    return document == Document::ManualPage ? BoldInTheKeysSection(text).contains(name) : NamesAsAWord(text, name);
}

// The table's keys, as the documents write them, that a document leaves out.
QStringList KeysNotNamed(Document document, const QString &text)
{
    QStringList missing;
    for (QKeyCombination key : TableKeys()) {
        const QString name = DocumentedName(key);
        if (!Names(document, text, name))
            missing << name;
    }
    return missing;
}

// The lines of the help's key table: the keys, and what they do.
QList<QStringList> HelpKeyLines(const QTextDocument &help)
{
    const auto cellText = [](const QTextTableCell &cell) {
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    QList<QStringList> lines;
    for (QTextFrame *frame : help.rootFrame()->childFrames()) {
        if (const auto *table = qobject_cast<QTextTable *>(frame)) {
            for (int row = 0; row < table->rows(); ++row)
                lines << QStringList{cellText(table->cellAt(row, 0)), cellText(table->cellAt(row, 1))};
        }
    }
    return lines;
}

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class ShortcutTableTest : public QObject {
    Q_OBJECT

private slots:
    void windowBindsEveryKeyOfTheTableOnce()
    {
        WindowProbe probe;
        QList<QKeySequence> bound;
        for (const QShortcut *shortcut : probe.form.findChildren<QShortcut *>())
            bound += shortcut->keys();
        QList<QKeySequence> table;
        for (QKeyCombination key : TableKeys())
            table << QKeySequence(key);
        std::sort(bound.begin(), bound.end());
        std::sort(table.begin(), table.end());
        QCOMPARE(bound, table);
        // A key in two rows would do neither: Qt finds it ambiguous.
        QVERIFY(std::adjacent_find(table.begin(), table.end()) == table.end());
    }

    void helpNamesEachRowsKeys()
    {
        for (const ShortcutRow &row : kShortcuts) {
            for (const QKeySequence &key : KeySequences(row))
                QVERIFY2(NamesAsAWord(QLatin1String(row.helpKeys), HelpName(key[0])), row.helpKeys);
        }
    }

    void helpListsEveryRowInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language"); // empty: English
        const QStringList languages = QStringList{QString()} + QStringLiteral(QUORVANE_LANGUAGES).split(QLatin1Char(','));
        for (const QString &language : languages)
            QTest::newRow(language.isEmpty() ? "English" : qPrintable(language)) << language;
    }

    void helpListsEveryRowInEveryLanguage()
    {
        QFETCH(QString, language);
        const Translation translation(language);
        QVERIFY(translation.loaded);
        QTextDocument help;
        help.setHtml(HelpWindow::helpText(QStringLiteral("222-222")));
        const QList<QStringList> lines = HelpKeyLines(help);
        const char *context = HelpWindow::staticMetaObject.className();
        for (const ShortcutRow &row : kShortcuts) {
            // None left unfinished.
            for (const char *source : {row.helpKeys, row.helpText})
                QVERIFY2(translation.has(context, source), source);
            const QStringList line{QCoreApplication::translate(context, row.helpKeys),
                                   QCoreApplication::translate(context, row.helpText)};
            QVERIFY2(lines.contains(line), qPrintable(line.join(QStringLiteral(": "))));
        }
    }

    void documentsNameEveryKey_data()
    {
        QTest::addColumn<Document>("document");
        QTest::addColumn<QString>("text");
        QTest::newRow("README.md") << Document::Readme << ReadText(QStringLiteral(QUORVANE_README));
        QTest::newRow("quorvane.1") << Document::ManualPage << ReadText(QStringLiteral(QUORVANE_MANUAL_PAGE));
    }

    void documentsNameEveryKey()
    {
        QFETCH(Document, document);
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        const QStringList missing = KeysNotNamed(document, text);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not named: ") + missing.join(QStringLiteral(", "))));
    }

    void aKeyLeftOutOfADocumentIsMissed_data() { documentsNameEveryKey_data(); }

    void aKeyLeftOutOfADocumentIsMissed()
    {
        // A copy of the document with a key's name taken out wherever it
        // stands, for every key in turn.
        QFETCH(Document, document);
        QFETCH(QString, text);
        for (QKeyCombination key : TableKeys()) {
            const QString name = DocumentedName(key);
            QString copy = text;
            copy.remove(name);
            QVERIFY2(KeysNotNamed(document, copy).contains(name), qPrintable(name));
        }
    }

    void aKeyIsNamedOnlyAsAWordOfItsOwn_data()
    {
        QTest::addColumn<Document>("document");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("named");
        QTest::newRow("F1 beside F11") << Document::Readme << "F11 fits it to the screen." << "F1" << false;
        QTest::newRow("F1 in brackets") << Document::Readme << "the help window (F1) shows it" << "F1" << true;
        QTest::newRow("M in a code") << Document::Readme << "the code K7Q-2M3" << "M" << false;
        QTest::newRow("M with Ctrl") << Document::Readme << "press Ctrl+M" << "M" << false;
        QTest::newRow("Ctrl+= in brackets") << Document::Readme << "Ctrl+Plus (or Ctrl+=) and" << "Ctrl+=" << true;
        QTest::newRow("bold in the keys") << Document::ManualPage << ".SH KEYS\n.TP\n.BR M \" (or \" F2 )\n" << "F2"
                                          << true;
        QTest::newRow("roman in the keys") << Document::ManualPage << ".SH KEYS\n.TP\n.BR M \" (or F2 \" )\n"
                                           << "F2" << false;
        QTest::newRow("bold outside the keys") << Document::ManualPage << ".SH DESCRIPTION\n.B F2\n.SH KEYS\n.B M\n"
                                               << "F2" << false;
    }

    void aKeyIsNamedOnlyAsAWordOfItsOwn()
    {
        QFETCH(Document, document);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, named);
        QCOMPARE(Names(document, text, name), named);
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::ShortcutTableTest)
#include "shortcut_table_test.moc"
