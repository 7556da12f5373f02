// The window and its sample: the code shown, the same glass from the same
// code, the mark where the answer key says, and the help window.
#include "answer_key.h"
#include "command_line.h"
#include "control_table.h"
#include "typed_input.h"
#include "help_window.h"
#include "sample_dialog.h"
#include "sample_windows.h"
#include "image_columns.h"
#include "named_rows.h"
#include "window_probe.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace quorvane {

using testing::LineNamed;
using testing::PrismWithApex;
using testing::WindowProbe;
using testing::WindowShowingAModelError;

class SampleWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Sample 0 is shown as the code 222-222, so the label carries that code in the words "Sample
    // 222-222" and the form reports the bare code.
    void showsTheRunsCodeSmallInTheFramesEmptySpace()
    {
        WindowProbe probe(0);
        // The control is looked up by its designed name and cast; a null result means no such
        // label exists, which the next check catches.
        auto *label = qobject_cast<QLabel *>(probe.control(QStringLiteral("SampleLabel")));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Sample 222-222"));
        QCOMPARE(probe.form.sampleCode(), QStringLiteral("222-222"));
        QVERIFY(label->isVisible());
        // The label's size must be exactly the design's small typeface, compared as a floating
        // point size.
        QCOMPARE(label->font().pointSizeF(), DesignedPointSize(TypeFace::Small));
        // It moves and covers none of the designed controls.
        for (const char *name : {"Frame2", "Picture1", "HScroll1", "Label3"}) {
            // Each name is also the failure message, so a failing check names the control the
            // label overlaps.
            const QWidget *control = probe.control(QLatin1StringView(name));
            QVERIFY2(!label->geometry().intersects(control->geometry()), name);
        }
        // Frame1's rectangle must hold the whole label, not just part of it.
        QVERIFY(probe.control(QStringLiteral("Frame1"))->rect().contains(label->geometry()));
    }

    void sameCodeAndSameActionsDrawTheSamePictures()
    {
        // One fixed sample code for both probes, so any difference between them can only come from
        // the drawing.
        const std::uint32_t sample = 12345678;
        const auto act = [](WindowProbe &probe) {
            QVERIFY(probe.pickFromList(probe.combo2(), 1));
            QVERIFY(probe.pickFromList(probe.combo1(), 4));
            // The scroll value sets the rotation; 91 is simply one fixed position used by every
            // probe here.
            probe.hscroll1()->setValue(91);
        };
        WindowProbe first(sample);
        act(first);
        // copy() takes a deep copy, so later drawing cannot change the saved pictures.
        const QImage bench = first.bench().copy();
        const QImage strip = first.strip().copy();
        WindowProbe second(sample);
        act(second);
        // The glass offset worked out from the sample code must come out the same for the same
        // code.
        QCOMPARE(second.form.state().GlassOffset, first.form.state().GlassOffset);
        QCOMPARE(second.bench(), bench);
        QCOMPARE(second.strip(), strip);
        // Another code is another glass.
        WindowProbe other(sample + 1000000);
        act(other);
        QVERIFY(other.form.state().GlassOffset != first.form.state().GlassOffset);
        QVERIFY(other.strip() != strip);
    }

    void markStandsWhereTheAnswerKeySaysTheMinimumIs_data()
    {
        // Each row names a prism index and a line index, both found by helpers from the apex angle
        // and the line's name.
        QTest::addColumn<int>("prism");
        QTest::addColumn<int>("line");
        QTest::newRow("60 degrees, RED") << PrismWithApex(60) << LineNamed("RED");
        QTest::newRow("60 degrees, PURPLE") << PrismWithApex(60) << LineNamed("PURPLE");
        QTest::newRow("50 degrees, GREEN") << PrismWithApex(50) << LineNamed("GREEN");
        QTest::newRow("40 degrees, BLUE") << PrismWithApex(40) << LineNamed("BLUE");
    }

    void markStandsWhereTheAnswerKeySaysTheMinimumIs()
    {
        QFETCH(int, prism);
        QFETCH(int, line);
        const std::uint32_t sample = 20261213;
        // The answer key for this sample gives, for each prism and line, the scroll position of
        // the minimum and its deviation.
        const LineMinimum minimum = WorkOutAnswerKey(sample).minima[prism][line];
        WindowProbe probe(sample);
        QVERIFY(probe.pickFromList(probe.combo2(), prism));
        QVERIFY(probe.pickFromList(probe.combo1(), line));
        probe.hscroll1()->setValue(minimum.position);
        // These are the strip's columns that hold a pixel of the selected line's marker colour.
        const QList<int> columns = probe.stripColumnsOf(ToQColor(kLines[line].markerColour));
        QVERIFY(!columns.isEmpty());
        // Each column's centre (column + 0.5) must lie within 1.5 pixels of the column for the
        // minimum deviation.
        for (int column : columns)
            QVERIFY2(qAbs(column + 0.5 - probe.stripColumnOf(minimum.deviation)) <= 1.5,
                     qPrintable(QString::number(column)));
        // A step either way, the mark stands further along the scale.
        for (int step : {-1, 1}) {
            // At one step off the minimum, no marker column may stand more than 1.5 pixels left of
            // the minimum's column.
            probe.hscroll1()->setValue(minimum.position + step);
            for (int column : probe.stripColumnsOf(ToQColor(kLines[line].markerColour)))
                QVERIFY(column + 1.5 >= probe.stripColumnOf(minimum.deviation));
        }
    }

    void ctrlNAsksForACodeAndRefusesAMistypedOneUnderTheField()
    {
        WindowProbe probe(0);
        // The spy counts each emission of anotherSampleChosen, so a refused code must leave the
        // count at 0.
        QSignalSpy chosen(&probe.form, &Form1::anotherSampleChosen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        auto *dialog = probe.form.findChild<SampleDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Measure another sample"));
        // The dialog takes focus at once, so typed keys go straight into its code field.
        QCOMPARE(QApplication::focusWidget(), dialog->codeField());

        // A mistyped check: the command line's own words, and the dialog stays.
        QTest::keyClicks(dialog->codeField(), QStringLiteral("222-223"));
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        // The refusal text must equal the one CodeRefusal gives for the same input.
        QCOMPARE(dialog->refusal(), CodeRefusal(QStringLiteral("222-223")));
        QVERIFY(dialog->refusal().contains(QLatin1String("check character")));
        QVERIFY(dialog->isVisible());
        QCOMPARE(chosen.count(), 0);

        // Typed loosely: lowercase, a blank for the dash. OK starts it.
        dialog->codeField()->clear();
        QTest::keyClicks(dialog->codeField(), QStringLiteral("zzz zzm"));
        // No refusal is shown for the loosely typed code before Return is pressed.
        QVERIFY(dialog->refusal().isEmpty());
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(chosen.count(), 1);
        // The signal's first argument is the sample number; "zzz zzm" reads as kSampleCount - 1.
        QCOMPARE(chosen.first().first().value<std::uint32_t>(), kSampleCount - 1);
    }

    // A code reads the same typed into the window, given on the command line
    // and in the web page's address (which the page hands on as
    // --sample=VALUE): with typographic dashes and no-break spaces, and
    // refused in the same words.
    void aCodeReadsAlikeInTheWindowOnTheCommandLineAndInTheAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused"); // the character a refusal names; empty: read
        QTest::newRow("a dash") << "zzz-zzm" << "";
        QTest::newRow("an en dash") << "ZZZ\u2013ZZM" << "";
        QTest::newRow("an em dash") << "ZZZ\u2014ZZM" << "";
        QTest::newRow("a minus sign") << "zzz\u2212zzm" << "";
        QTest::newRow("a no-break space") << "ZZZ\u00A0ZZM" << "";
        QTest::newRow("a narrow no-break space") << "ZZZ\u202FZZM" << "";
        QTest::newRow("a middle dot") << "ZZZ\u00B7ZZM" << "\u00B7";
        QTest::newRow("a letter with a mark") << "ZZZ-ZZ\u00D6" << "\u00D6";
    }

    void aCodeReadsAlikeInTheWindowOnTheCommandLineAndInTheAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        // A row whose refused column is empty is one whose code must be read.
        const bool read = refused.isEmpty();
        // The address's form, --sample=VALUE, and the --answer-key form must both accept or both
        // refuse what the window does.
        const CommandLine fromTheAddress =
            ReadCommandLine({QStringLiteral("quorvane"), QStringLiteral("--sample=") + typed});
        const CommandLine keys = ReadCommandLine({QStringLiteral("quorvane"), QStringLiteral("--answer-key"), typed});
        QCOMPARE(fromTheAddress.sample.has_value(), read);
        // The answer-key action is chosen only when the code is read.
        QCOMPARE(keys.action == CommandLine::Action::PrintAnswerKeys, read);

        WindowProbe probe(0);
        QSignalSpy chosen(&probe.form, &Form1::anotherSampleChosen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        auto *dialog = probe.form.findChild<SampleDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A key for each character, as a keyboard with that character sends it
        // (QTest::keyClicks takes Latin-1 only).
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, dialog->codeField(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        // The field must hold every typed character as sent, including those outside Latin-1.
        QCOMPARE(dialog->codeField()->text(), typed);
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        if (read) {
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.first().first().value<std::uint32_t>(), kSampleCount - 1);
            // All three routes must give the same sample number.
            QCOMPARE(*fromTheAddress.sample, kSampleCount - 1);
            QCOMPARE(keys.keyed, std::vector<std::uint32_t>{kSampleCount - 1});
        } else {
            QCOMPARE(chosen.count(), 0);
            // A refused code gets word-for-word the same refusal in the window and from both
            // command line forms.
            QCOMPARE(dialog->refusal(), fromTheAddress.refusal);
            QCOMPARE(dialog->refusal(), keys.refusal);
            // The character named is the one typed.
            QVERIFY2(dialog->refusal().contains(QStringLiteral("'%1' is not one of its characters").arg(refused)),
                     qPrintable(dialog->refusal()));
        }
    }

    // Another sample chosen with Ctrl+N starts in a new window and the old
    // one goes: the model's messages go on reaching the window shown.
    void aModelErrorReachesTheWindowOfTheSampleChosenNext()
    {
        // SampleWindows keeps the window on show; show() takes a callable that gives the sample
        // number to start with, here 0.
        SampleWindows windows;
        windows.show([] { return std::uint32_t{0}; });
        // A QPointer turns null when its Form1 is deleted, which the check after the deferred
        // deletes relies on.
        const QPointer<Form1> first = windows.shown();
        // Before Ctrl+N, model errors must go to the first window.
        QCOMPARE(WindowShowingAModelError(), first.data());
        first->activateWindow();
        // The window must be active so that it, and not another, handles the Ctrl+N key press.
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
        auto *dialog = first->findChild<SampleDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::keyClicks(dialog->codeField(), QStringLiteral("zzz-zzm"));
        QTest::keyClick(dialog->codeField(), Qt::Key_Return);
        // After the dialog accepts, shown() must give a new window for the code just typed, shown
        // in capitals with a dash.
        Form1 *next = windows.shown();
        QVERIFY(next != first);
        QCOMPARE(next->sampleCode(), QStringLiteral("ZZZ-ZZM"));
        // The old window goes once the dialog's event is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // Model errors now go to the new window.
        QCOMPARE(WindowShowingAModelError(), next);
    }

    void aClickOnTheSampleCodeAsksForAnotherAndCancelKeepsThisOne()
    {
        WindowProbe probe(0);
        QSignalSpy chosen(&probe.form, &Form1::anotherSampleChosen);
        QWidget *label = probe.control(QStringLiteral("SampleLabel"));
        // A left click on the sample label opens the same dialog as Ctrl+N.
        QTest::mouseClick(label, Qt::LeftButton);
        auto *dialog = probe.form.findChild<SampleDialog *>();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // A code is typed but never accepted: Escape dismisses the dialog without choosing it.
        QTest::keyClicks(dialog->codeField(), QStringLiteral("222-222"));
        QTest::keyClick(dialog->codeField(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(chosen.count(), 0);
        // The window keeps its own sample code after the cancel.
        QCOMPARE(probe.form.sampleCode(), QStringLiteral("222-222"));
    }

    void f1ShowsHelpWithTheCodeAndNoAnswer()
    {
        WindowProbe probe(0);
        // F1 goes to whichever widget has focus and must open a HelpWindow owned by the form.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto *help = probe.form.findChild<HelpWindow *>();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        // The help text is read as plain text from the window's text browser.
        const QString text = help->findChild<QTextBrowser *>()->toPlainText();
        for (const char *expected : {"minimum deviation", "to the right", "Sample 222-222", "Ctrl+N", "(here 222-222)",
                                     "F11", "Ctrl+0", "loupe"})
            QVERIFY2(text.contains(QLatin1String(expected)), expected);
        // No index and no formula: the method is the teacher's.
        for (const char *answer : {"1.5", "sin", "n =", "="})
            QVERIFY2(!text.contains(QLatin1String(answer)), answer);
        // F1 again shows the same window.
        help->close();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // After closing and pressing F1 again, the form still has exactly one HelpWindow, so the
        // first is shown again rather than a second made.
        QCOMPARE(probe.form.findChildren<HelpWindow *>().size(), 1);
    }
};

} // namespace quorvane

// QTEST_MAIN supplies main, creating the application and running each private slot; the moc
// include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(quorvane::SampleWindowTest)
#include "sample_window_test.moc"
