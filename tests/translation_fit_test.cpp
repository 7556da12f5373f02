// Every translation's texts fit their controls at the designed size and in
// the designed typefaces: no button, list or label cuts a text off, and no
// label's wrapped text runs out of its height. English, the designed
// language, is checked the same way. The help names the prisms as the prism
// list does, in every language. And the program loads the translations of
// the desktop's language, Qt's own included, or none.
#include "control_table.h"
#include "help_window.h"
#include "sample_code.h"
#include "sample_dialog.h"
#include "translation.h"
#include "translations.h"
#include "window_probe.h"

#include <QLibraryInfo>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>

namespace quorvane {

using testing::Translation;
using testing::WindowProbe;

namespace {

// What a text needs of its control, in pixels, and what the control has.
struct Fit {
    QString what;
    int needed;
    int available;
};

// How tall a text stands in a font, wrapped to a width (0: on one line): its
// lines spaced as the font spaces them, and the last as tall as the tallest
// typeface that draws it. Devanagari and Chinese come from other typefaces
// than the control's own, which may stand taller than its lines.
int TextHeight(const QString &text, const QFont &font, int width = 0)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    int lines = 0;
    qreal lineHeight = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (width > 0)
            line.setLineWidth(width);
        ++lines;
        lineHeight = std::max(lineHeight, line.height());
    }
    layout.endLayout();
    qreal tallest = lineHeight;
    for (const QGlyphRun &run : layout.glyphRuns())
        tallest = std::max(tallest, run.rawFont().ascent() + run.rawFont().descent());
    return qCeil((lines - 1) * lineHeight + tallest);
}

// How tall a text stands wrapped to a width as it is drawn: each line as tall
// as the typefaces that draw it (a line of Devanagari or Chinese stands
// taller than one of Latin letters in the same font).
int WrappedHeight(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return qCeil(height);
}

// The widest code there can be: all its characters the widest one.
QString WidestCode()
{
    return QStringLiteral("WWW-WWW");
}

// The fits of the controls' texts; of the shown controls only, where asked
// (a control not yet shown has no laid-out text field to measure).
QList<Fit> FitsOf(WindowProbe &probe, bool shownOnly = false)
{
    QList<Fit> fits;
    for (const ControlRow &row : kControls) {
        QWidget *control = probe.control(QLatin1StringView(row.name));
        if (!control || !row.text || (shownOnly && !control->isVisible()))
            continue;
        const QFontMetrics metrics(control->font());
        const QString name = QLatin1StringView(row.name);
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QSize needed = button->style()->sizeFromContents(
                QStyle::CT_PushButton, &option, metrics.size(Qt::TextShowMnemonic, button->text()), button);
            fits << Fit{name + QStringLiteral(" \"%1\" across").arg(button->text()), needed.width(), button->width()}
                 << Fit{name + QStringLiteral(" \"%1\" down").arg(button->text()),
                        TextHeight(button->text(), button->font()), button->height()};
        } else if (auto *list = qobject_cast<ListCombo *>(control)) {
            // The edit text and every entry, within the text field beside the arrow.
            QStringList texts{list->currentText()};
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
            const QLineEdit *field = list->lineEdit();
            const int room = field->contentsRect().width() - field->textMargins().left() - field->textMargins().right() - 4;
            for (const QString &text : texts) {
                fits << Fit{name + QStringLiteral(" \"%1\" across").arg(text), metrics.horizontalAdvance(text), room}
                     << Fit{name + QStringLiteral(" \"%1\" down").arg(text), TextHeight(text, list->font()),
                            field->height()};
            }
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            const QRect room = label->contentsRect();
            QString text = label->text();
            if (name == QLatin1String("SampleLabel"))
                text = QCoreApplication::translate("Form1", row.text).arg(WidestCode());
            if (label->isHidden() && !text.isEmpty() && row.names)
                continue; // read by a screen reader only
            if (row.wraps) {
                const QRect wrapped =
                    metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignLeft, text);
                fits << Fit{name + QStringLiteral(" \"%1\" across").arg(text), wrapped.width(), room.width()}
                     << Fit{name + QStringLiteral(" \"%1\" down").arg(text),
                            TextHeight(text, label->font(), room.width()), room.height()};
            } else {
                fits << Fit{name + QStringLiteral(" \"%1\" across").arg(text), metrics.horizontalAdvance(text),
                            room.width()}
                     << Fit{name + QStringLiteral(" \"%1\" down").arg(text), TextHeight(text, label->font()),
                            room.height()};
            }
        }
    }
    return fits;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en (designed)") << QString();
        for (const QString &language : QStringLiteral(QUORVANE_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyTextFitsItsControl()
    {
        QFETCH(QString, language);
        const Translation translation(language);
        QVERIFY(translation.loaded);
        WindowProbe probe;
        // At start, where the prism list shows its own text; then with a
        // prism picked, every control shown and the prism list showing the
        // picked entry.
        QList<Fit> fits = FitsOf(probe, true);
        QVERIFY(fits.size() > 10);
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        const QList<Fit> picked = FitsOf(probe);
        QVERIFY(picked.size() > 20);
        fits += picked;
        QStringList cut;
        for (const Fit &fit : fits) {
            if (fit.needed > fit.available)
                cut << QStringLiteral("%1 needs %2 px of %3").arg(fit.what).arg(fit.needed).arg(fit.available);
        }
        cut.removeDuplicates();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        // Translated, where a translation is loaded: no text left in English.
        if (!language.isEmpty()) {
            QVERIFY(probe.command2()->text() != QLatin1String("QUIT"));
            QVERIFY(probe.combo2()->currentText() != QLatin1String("SELECT PRISM"));
            QVERIFY(probe.label3()->text() != QLatin1String("Rotate the prism by using the scrollbar"));
        }
    }

    // "Measure another sample" shows a refused code's reason whole under the
    // field, as tall as its wrapped lines need, whatever the reason and the
    // language; the field and the buttons keep their room.
    void sampleDialogShowsARefusalWhole_data() { everyTextFitsItsControl_data(); }

    void sampleDialogShowsARefusalWhole()
    {
        QFETCH(QString, language);
        const Translation translation(language);
        QVERIFY(translation.loaded);
        WindowProbe probe(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        auto *dialog = probe.form.findChild<SampleDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *refusal = dialog->findChild<QLabel *>(QStringLiteral("SampleCodeRefusal"));
        QVERIFY(refusal);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // Each kind of refusal, of the longest code the field takes: too
        // long, a character outside the alphabet (the longest reason, which
        // lists the alphabet), and a mistyped check.
        const int longest = dialog->codeField()->maxLength();
        for (const QString &typed : {QString(longest, QLatin1Char('W')),
                                     QStringLiteral("WWW-WWO") + QString(longest - 7, QLatin1Char('W')),
                                     QStringLiteral("222-223")}) {
            dialog->codeField()->setText(typed);
            QTest::keyClick(dialog->codeField(), Qt::Key_Return);
            QVERIFY2(!dialog->refusal().isEmpty(), qPrintable(typed));
            // The layout settles as the event loop would let it.
            QCoreApplication::sendPostedEvents();
            const QRect room = refusal->contentsRect();
            const int needed = WrappedHeight(dialog->refusal(), refusal->font(), room.width());
            QVERIFY2(needed <= room.height(), qPrintable(QStringLiteral("\"%1\" needs %2 px of %3")
                                                             .arg(dialog->refusal())
                                                             .arg(needed)
                                                             .arg(room.height())));
            QVERIFY(dialog->rect().contains(refusal->geometry()));
            QVERIFY(!refusal->geometry().intersects(buttons->geometry()));
            QVERIFY(!refusal->geometry().intersects(dialog->codeField()->geometry()));
            QVERIFY(dialog->rect().contains(buttons->geometry()));
            QVERIFY(buttons->height() >= buttons->sizeHint().height());
        }
    }

    void helpNamesThePrismsAsTheListDoes_data() { everyTextFitsItsControl_data(); }

    void helpNamesThePrismsAsTheListDoes()
    {
        QFETCH(QString, language);
        const Translation translation(language);
        QVERIFY(translation.loaded);
        WindowProbe probe;
        QTextDocument help;
        help.setHtml(HelpWindow::helpText(QStringLiteral("222-222")));
        const QString text = help.toPlainText();
        for (int i = 0; i < probe.combo2()->count(); ++i) {
            // The help's text runs blanks together.
            const QString entry = probe.combo2()->itemText(i).simplified();
            QVERIFY2(text.contains(entry), qPrintable(entry));
        }
    }

    void dialogButtonsSpeakTheLanguageWithoutQtsOwnTranslations_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : QStringLiteral(QUORVANE_LANGUAGES).split(QLatin1Char(',')))
            QTest::newRow(qPrintable(language)) << language;
    }

    void dialogButtonsSpeakTheLanguageWithoutQtsOwnTranslations()
    {
        // The program's translations alone, as where Qt has none (Hindi).
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/quorvane_%1.qm").arg(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        HelpWindow help(QStringLiteral("222-222"));
        SampleDialog dialog;
        const auto button = [](const QWidget &window, QDialogButtonBox::StandardButton which) {
            return window.findChild<QDialogButtonBox *>()->button(which)->text();
        };
        const struct {
            QString shown;
            const char *context;
            const char *source;
        } buttons[] = {
            {button(help, QDialogButtonBox::Close), HelpWindow::staticMetaObject.className(), "Close"},
            {button(dialog, QDialogButtonBox::Ok), SampleDialog::staticMetaObject.className(), "OK"},
            {button(dialog, QDialogButtonBox::Cancel), SampleDialog::staticMetaObject.className(), "Cancel"},
        };
        for (const auto &[shown, context, source] : buttons) {
            const QString translated = translator.translate(context, source);
            QVERIFY2(!translated.isEmpty(), source);
            QCOMPARE(shown, translated);
        }
    }

    void loadsTheDesktopsLanguageOrNone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("quit"); // QUIT's text there
        QTest::addColumn<bool>("qtTranslated"); // Qt's own scroll-bar menu
        QTest::newRow("German") << "de_DE" << "BEENDEN" << true;
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "SAIR" << true;
        QTest::newRow("Simplified Chinese") << "zh_CN" << "退出" << true;
        QTest::newRow("English") << "en_GB" << "QUIT" << false;
        QTest::newRow("Swedish, not translated") << "sv_SE" << "QUIT" << false;
    }

    void loadsTheDesktopsLanguageOrNone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, quit);
        QFETCH(bool, qtTranslated);
        QLocale::setDefault(QLocale(locale));
        InstallTranslations(*QCoreApplication::instance());
        QCOMPARE(QCoreApplication::translate("Form1", "QUIT"), quit);
        const QString scrollHere = QCoreApplication::translate("QScrollBar", "Scroll here");
        QCOMPARE(scrollHere != QLatin1String("Scroll here"), qtTranslated);
    }

    // Back to English after each case, whatever it loaded.
    void cleanup()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(m_systemLocale);
    }

private:
    const QLocale m_systemLocale;
};

} // namespace quorvane

QTEST_MAIN(quorvane::TranslationFitTest)
#include "translation_fit_test.moc"
