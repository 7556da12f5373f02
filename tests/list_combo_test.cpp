// The editable lists: only a pick from the list is a Click; typing never is.
// The list under test holds the prism list's entries.
#include "control_table.h"
#include "list_combo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace quorvane {

// Each slot builds its own Window, waits until it is active, then drives the list with keys or the
// mouse, and judges it by three things: the spy's count of Click signals, ListIndex and the shown
// text.
class ListComboTest : public QObject {
    Q_OBJECT

private:
    static QStringList prisms()
    {
        QStringList entries;
        // Each item's data is its index in this list, as the first test checks, so a test can
        // compare ListIndex against a position here.
        for (const char *entry : kPrismEntries)
            entries << QString::fromUtf8(entry);
        return entries;
    }

    // A list and a button to take the focus, in a shown, active window.
    struct Window {
        QWidget window;
        // Members start in declaration order, so combo exists before the spy below connects to it;
        // the layout in the constructor then puts combo and other inside window.
        ListCombo *combo = new ListCombo(QStringLiteral("SELECT PRISM"), prisms());
        QPushButton *other = new QPushButton(QStringLiteral("other"));
        QSignalSpy clicks{combo, &ListCombo::Click};

        Window()
        {
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(combo);
            layout->addWidget(other);
            window.show();
            // The keyboard tests send keys to the combo, so it needs the focus in an active
            // window, which ready() then waits for.
            window.activateWindow();
            combo->setFocus();
        }
    };

    static bool ready(Window &w)
    {
        // If the spy failed to connect, it would count no clicks and the zero-click tests would
        // pass for the wrong reason.
        return QTest::qWaitForWindowActive(&w.window) && w.clicks.isValid();
    }

    // Opens the list and waits until it is shown.
    static QAbstractItemView *openList(ListCombo *combo)
    {
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        // Gives nullptr when the popup is not exposed in time, so callers check the pointer before
        // using the view.
        return QTest::qWaitForWindowExposed(view->window()) ? view : nullptr;
    }

private slots:
    void startsWithItsEditTextAndNothingPicked()
    {
        Window w;
        QVERIFY(ready(w));
        QCOMPARE(w.combo->currentText(), QStringLiteral("SELECT PRISM"));
        QCOMPARE(w.combo->ListIndex(), -1);
        QCOMPARE(w.combo->count(), prisms().size());
        for (int i = 0; i < prisms().size(); ++i)
            QCOMPARE(w.combo->itemData(i).toInt(), i);
        // The degree sign as designed, U+00B0, whatever the source's encoding.
        QCOMPARE(w.combo->itemText(0), QStringLiteral("GLASS    (60") + QChar(0x00B0) + QStringLiteral(")"));
    }

    void pickWithTheMouseFromTheOpenedList()
    {
        Window w;
        QVERIFY(ready(w));
        QAbstractItemView *view = openList(w.combo);
        QVERIFY(view);
        const QRect entry = view->visualRect(view->model()->index(1, 0));
        // Clicks the middle of row 1 in viewport coordinates, which is where the view takes mouse
        // events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(w.clicks.count(), 1);
        QCOMPARE(w.combo->ListIndex(), 1);
        QCOMPARE(w.combo->currentText(), prisms()[1]);
    }

    void pickWithTheKeyboardFromTheOpenedList()
    {
        Window w;
        QVERIFY(ready(w));
        QAbstractItemView *view = openList(w.combo);
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(w.clicks.count(), 1);
        // Two Down presses and Return pick some row, but which one depends on where the opened
        // view starts, so only the single Click and some pick are checked.
        QVERIFY(w.combo->ListIndex() >= 0);
    }

    void escapeClosesTheListWithoutAPick()
    {
        Window w;
        QVERIFY(ready(w));
        QAbstractItemView *view = openList(w.combo);
        QVERIFY(view);
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(w.clicks.count(), 0);
        QCOMPARE(w.combo->ListIndex(), -1);
        QCOMPARE(w.combo->currentText(), QStringLiteral("SELECT PRISM"));
    }

    void arrowKeysOnTheClosedBoxPick()
    {
        Window w;
        QVERIFY(ready(w));
        // With nothing picked, the first Down picks entry 0; every arrow step after that is one
        // more Click.
        QTest::keyClick(w.combo, Qt::Key_Down);
        QCOMPARE(w.clicks.count(), 1);
        QCOMPARE(w.combo->ListIndex(), 0);
        QTest::keyClick(w.combo, Qt::Key_Down);
        QCOMPARE(w.clicks.count(), 2);
        QCOMPARE(w.combo->ListIndex(), 1);
        QTest::keyClick(w.combo, Qt::Key_Up);
        QCOMPARE(w.clicks.count(), 3);
        QCOMPARE(w.combo->ListIndex(), 0);
    }

    void typingPicksNothingAndAddsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pickFirst");
        QTest::newRow("other text") << QStringLiteral("hello") << false;
        QTest::newRow("an entry's text") << prisms().last() << false;
        // Typing an entry's text, even after a pick or in another case, must not count as choosing
        // that entry.
        QTest::newRow("an entry's text after a pick") << prisms().last() << true;
        QTest::newRow("the picked entry's text in other case") << prisms().first().toLower() << true;
    }

    void typingPicksNothingAndAddsNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pickFirst);
        Window w;
        QVERIFY(ready(w));
        if (pickFirst) {
            QTest::keyClick(w.combo, Qt::Key_Down);
            // Clears the spy after the first pick, so only clicks that come from typing are
            // counted.
            w.clicks.clear();
        }
        // Selecting all first makes the typed text replace the edit text instead of being inserted
        // into it.
        w.combo->lineEdit()->selectAll();
        QTest::keyClicks(w.combo, typed);
        QTest::keyClick(w.combo, Qt::Key_Return);
        // Both Return and Enter are pressed; the item count checked below shows that neither added
        // the typed text as a new entry.
        QTest::keyClick(w.combo, Qt::Key_Enter);
        w.other->setFocus(); // the focus leaves the edit field
        QVERIFY(!w.combo->hasFocus());
        QCOMPARE(w.clicks.count(), 0);
        QCOMPARE(w.combo->count(), prisms().size());
        QCOMPARE(w.combo->currentText(), typed);
        // The text stays exactly as typed, yet nothing counts as picked.
        QCOMPARE(w.combo->ListIndex(), -1);
    }

    void pickingTheSameEntryAgainRestoresItsText()
    {
        Window w;
        QVERIFY(ready(w));
        QTest::keyClick(w.combo, Qt::Key_Down); // picks the first entry
        w.combo->lineEdit()->selectAll();
        QTest::keyClicks(w.combo, QStringLiteral("xyz"));
        // Typing over the picked entry drops the pick, so choosing that same row again is a real
        // change, which must raise a second Click and bring back the entry's text.
        QCOMPARE(w.combo->ListIndex(), -1);
        QAbstractItemView *view = openList(w.combo);
        QVERIFY(view);
        const QRect entry = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
        QCOMPARE(w.clicks.count(), 2);
        QCOMPARE(w.combo->ListIndex(), 0);
        QCOMPARE(w.combo->currentText(), prisms().first());
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::ListComboTest)
#include "list_combo_test.moc"
