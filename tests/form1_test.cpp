// The main window driven as a user drives it, on the offscreen platform.
// The controls' places, texts and typefaces, the lists' entries, the scroll
// bar's range and start (0 to 120, 60), the scale's labels, the marks'
// colours and the apex angle in radians with pi as 3.14159 are written out as
// designed: checking the window against its design is the point.
#include "exactly.h"
#include "form1.h"
#include "window_probe.h"

#include "error_box.h"
#include "layout_units.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

namespace quorvane {

using testing::WindowProbe;

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    // One row per child control in its first state, before a prism is picked. Places are in layout
    // units and are turned into pixels against the form when checked, so one table holds for any
    // screen. An empty text skips the text check, and a point size of 0 skips both font checks;
    // the picture boxes and the scroll bar use that.
    void controlsStandAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRectF>("place"); // layout units; Frame1's place is set at start-up
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        // An empty string, so rows that give it have their text left unchecked.
        const QString none;
        QTest::newRow("Frame2") << "Frame2" << "Frame1" << QRectF(120, 240, 2775, 4575) << none << true << true << 8.25 << false;
        QTest::newRow("Label1") << "Label1" << "Frame2" << QRectF(120, 240, 2535, 1335) << "MEASUREMENT: QUORVANE" << true << true << 13.5 << true;
        QTest::newRow("Combo2") << "Combo2" << "Frame2" << QRectF(0, 1680, 2775, 480) << "SELECT PRISM" << true << true << 13.5 << true;
        // RESET starts disabled: there is nothing to reset before a prism is picked.
        QTest::newRow("Command1") << "Command1" << "Frame2" << QRectF(240, 2400, 2175, 615) << "RESET" << false << true << 13.5 << true;
        QTest::newRow("Command2") << "Command2" << "Frame2" << QRectF(240, 3000, 2175, 615) << "QUIT" << true << true << 13.5 << true;
        // The line list starts hidden, as do the strip and the hint label below, and the scroll
        // bar starts disabled; the second state shows or enables them.
        QTest::newRow("Combo1") << "Combo1" << "Frame2" << QRectF(0, 3840, 2775, 480) << "SELECT A LINE" << true << false << 13.5 << true;
        // Picture1 measures 8535 by 7695 units. Half of each is the bench's HalfWidth and
        // HalfHeight that start-up fills in.
        QTest::newRow("Picture1") << "Picture1" << "Frame1" << QRectF(3000, 240, 8535, 7695) << none << true << true << 0.0 << false;
        QTest::newRow("Picture2") << "Picture2" << "Picture1" << QRectF(120, 6600, 8175, 855) << none << true << false << 0.0 << false;
        // Label2 sits at the top of Picture2, at its own y of 0. The test of a covered window
        // relies on that when it compares only the strip below the label.
        QTest::newRow("Label2") << "Label2" << "Picture2" << QRectF(3960, 0, 255, 255) << "35" << true << true << 8.25 << false;
        QTest::newRow("HScroll1") << "HScroll1" << "Frame1" << QRectF(3000, 7920, 8535, 255) << none << false << true << 0.0 << false;
        QTest::newRow("Label3") << "Label3" << "Frame1" << QRectF(120, 7320, 2775, 855) << "Rotate the prism by using the scrollbar" << true << false << 13.5 << true;
    }

    void controlsStandAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRectF, place);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        WindowProbe probe;
        QWidget *control = probe.control(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // The comparison is exact, so the conversion here must round just as the form's own
        // placing does; a pixel off either way fails.
        QCOMPARE(control->geometry(), LayoutToPixels(place, probe.form));
        if (!text.isEmpty())
            QCOMPARE(WindowProbe::textOf(control), text);
        QCOMPARE(control->isEnabled(), enabled);
        // isVisibleTo asks whether the control would show with its parent, so a control hidden on
        // its own counts as hidden even when the window is on screen.
        QCOMPARE(control->isVisibleTo(control->parentWidget()), visible);
        if (pointSize > 0) {
            // Used in place of QCOMPARE, which compares floating-point values with a relative
            // tolerance.
            QCOMPARE_EXACTLY(control->font().pointSizeF(), pointSize);
            QCOMPARE(control->font().bold(), bold);
        }
    }

    // Checks that the form is frameless, has no title and covers the screen's whole geometry, and
    // that Frame1 has its designed size. Frame1 is centred across the screen but placed a third of
    // the way down. For example, a 900-pixel-high form with a 600-pixel frame puts the frame at y
    // 100, leaving 100 pixels above it and 200 below.
    void windowFillsTheScreenWithoutTitleAndCentresItsFrame()
    {
        WindowProbe probe;
        QVERIFY(probe.form.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(probe.form.windowTitle().isEmpty());
        QCOMPARE(probe.form.geometry(), probe.form.screen()->geometry());
        QWidget *frame = probe.control(QStringLiteral("Frame1"));
        QCOMPARE(frame->size(), LayoutToPixels(QRectF(0, 0, 11655, 8295), probe.form).size());
        // Integer division: a spare width of 301 pixels gives x 150, and the odd pixel goes to the
        // right.
        QCOMPARE(frame->x(), (probe.form.width() - frame->width()) / 2);
        QCOMPARE(frame->y(), (probe.form.height() - frame->height()) / 3);
        // Frame2 sets its own smaller face. The controls inside Frame2 still show the bold 13.5
        // point face, because their rows in the control table ask for it.
        QCOMPARE_EXACTLY(probe.control(QStringLiteral("Frame2"))->font().pointSizeF(), 8.25);
        QCOMPARE_EXACTLY(probe.form.font().pointSizeF(), 13.5);
        QVERIFY(probe.form.font().bold());
    }

    // Both lists hold their designed entries in order, with each entry's data equal to its
    // position. Neither has a pick at start, even though its text shows a prompt.
    void listsHoldTheirEntriesWithPositionsAsData()
    {
        WindowProbe probe;
        // The runs of spaces inside the prism entries are part of the text and are compared
        // exactly.
        const QStringList prisms{QStringLiteral("GLASS    (60°)"), QStringLiteral("GLASS    (50°)"),
                                 QStringLiteral("GLASS    (40°)")};
        const QStringList lines{QStringLiteral("RED"),        QStringLiteral("YELLOW"), QStringLiteral("GREEN"),
                                QStringLiteral("BLUE-GREEN"), QStringLiteral("BLUE"),   QStringLiteral("PURPLE")};
        // A structured binding over an initializer list of pairs runs the same checks on both
        // lists: first the prisms in Combo2, then the lines in Combo1.
        for (const auto &[combo, entries] : {std::pair{probe.combo2(), prisms}, std::pair{probe.combo1(), lines}}) {
            QCOMPARE(combo->count(), entries.size());
            for (int i = 0; i < entries.size(); ++i) {
                QCOMPARE(combo->itemText(i), entries[i]);
                // An entry's data is its own position, 0 for the first.
                QCOMPARE(combo->itemData(i).toInt(), i);
            }
            // ListIndex is -1 while nothing has been picked from the list.
            QCOMPARE(combo->ListIndex(), -1);
        }
    }

    // Start-up fills in the bench's dimensions and defaults, but draws nothing until a prism is
    // picked.
    void startUpFillsTheBenchAndDrawsNothing()
    {
        WindowProbe probe;
        const BenchState &state = probe.form.state();
        // 8535 / 2 = 4267.5 and 7695 / 2 = 3847.5: half of Picture1's designed width and height.
        QCOMPARE_EXACTLY(state.HalfWidth, 4267.5f);
        QCOMPARE_EXACTLY(state.HalfHeight, 3847.5f);
        QCOMPARE_EXACTLY(state.GlassOffset, 0.015f);
        // SelectedLine is a position in the line list; 0 is RED, the first entry.
        QCOMPARE(state.SelectedLine, std::int16_t(0));
        QVERIFY(probe.benchIsEmpty());
        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(probe.hscroll1()->minimum(), 0);
        QCOMPARE(probe.hscroll1()->maximum(), 120);
        // With both steps at 1, a click on an arrow and a click on the trough each move the prism
        // one step. The scroll bar tests below rely on this.
        QCOMPARE(probe.hscroll1()->singleStep(), 1);
        QCOMPARE(probe.hscroll1()->pageStep(), 1);
    }

    void glassDiffersFromRunToRun()
    {
        // Two generators seeded from the clock a moment apart.
        const std::uint32_t first = ClockSeededSample();
        const std::uint32_t second = ClockSeededSample();
        // Both samples must be usable as positions below kSampleCount.
        QVERIFY(first < kSampleCount && second < kSampleCount);
        QVERIFY(first != second);
        // The sample's value lies in the half-open range from 0 to 1.
        QVERIFY(SampleRandom(first) >= 0 && SampleRandom(first) < 1);
    }

    // Picking the first prism, 60 degrees, takes the window from its first state to its second in
    // one redraw, sets Label2 to "41" and draws the bench.
    void prismPickMovesTheWindowToItsSecondState()
    {
        WindowProbe probe;
        QVERIFY(probe.isWaitingForAPrism());
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QVERIFY(probe.isPrismChosen());
        QCOMPARE(probe.redraws(), 1);
        QCOMPARE(probe.label2()->text(), QStringLiteral("41"));
        QVERIFY(!probe.benchIsEmpty());
        // The kept pictures must equal what a redraw from the current state would paint, so
        // nothing stale is left on the bench or the strip.
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    void windowsTwoStatesAreThoseOfTheControlTable()
    {
        // Every control as its row says: while the window waits for a
        // prism, and once one is picked.
        WindowProbe probe;
        // During the pick's redraw the lists are visible already, and the
        // rest of the second state is still to come.
        bool listsBeforeTheRest = false;
        // Runs on every cleared signal and overwrites the flag each time, so the flag reflects the
        // last drawing of the pick. The pick test above shows a pick makes exactly one drawing.
        connect(probe.picture1(), &PictureBox::cleared, this, [&] {
            listsBeforeTheRest = probe.combo1()->isVisible() && !probe.label3()->isVisible() &&
                                 !probe.hscroll1()->isEnabled() && !probe.command1()->isEnabled();
        });
        // The first pass checks the first state and the second pass the state after a pick,
        // against the same table rows.
        for (bool picked : {false, true}) {
            if (picked) {
                QVERIFY(probe.pickFromList(probe.combo2(), 0));
                QVERIFY(listsBeforeTheRest);
            }
            for (const ControlRow &row : kControls) {
                // The window's own row describes the form, not a child control, so it is skipped.
                if (row.kind == ControlKind::Window)
                    continue;
                const QWidget *control = probe.control(QLatin1StringView(row.name));
                // A control shows in the second state if its row shows it from the start, or if a
                // prism pick or its reset shows it.
                const bool shown = row.shown || (picked && (row.shownByPrismReset || row.shownByPrismPick));
                const bool enabled = row.enabled || (picked && row.enabledByPrismPick);
                // The row's name is the failure message, so a failure names the control that
                // differs.
                QVERIFY2(control->isVisibleTo(control->parentWidget()) == shown, row.name);
                QVERIFY2(control->isEnabledTo(control->parentWidget()) == enabled, row.name);
            }
        }
    }

    // Tab focus visits only controls that are both shown and enabled. After a pick the cycle has
    // five stops, and Combo2 comes last.
    void focusFollowsTheDesignedOrder()
    {
        WindowProbe probe;
        // Waiting for a prism: RESET, the scroll bar and the line list are
        // disabled or hidden and skipped.
        QCOMPARE(probe.focusCycle(), (QStringList{"Command2", "Combo2"}));
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QCOMPARE(probe.focusCycle(), (QStringList{"Command1", "HScroll1", "Command2", "Combo1", "Combo2"}));
    }

    // At 60, RESET has nothing to move, so only its own redraw runs. Anywhere else the scroll
    // bar's return to 60 redraws first and RESET then redraws again, which makes 2.
    void resetRedrawsOnceAtTheStartAndTwiceElsewhere_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("redraws");
        QTest::newRow("at 60") << 60 << 1;
        QTest::newRow("at 98") << 98 << 2;
        QTest::newRow("at 0") << 0 << 2;
    }

    void resetRedrawsOnceAtTheStartAndTwiceElsewhere()
    {
        QFETCH(int, position);
        QFETCH(int, redraws);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        // copy() takes a deep copy, so the snapshot keeps the start picture whatever is drawn
        // later.
        const QImage atStart = probe.bench().copy();
        probe.hscroll1()->setValue(position);
        // The count is cleared after the move, so only redraws caused by the click are counted.
        probe.resetRedrawCount();
        QTest::mouseClick(probe.command1(), Qt::LeftButton);
        QCOMPARE(probe.redraws(), redraws);
        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(probe.bench(), atStart);
        // RESET hands the keyboard to the scroll bar, so the next arrow key turns the prism
        // straight away.
        QVERIFY(probe.hscroll1()->hasFocus());
        // The arrow keys turn the prism at once.
        QTest::keyClick(probe.hscroll1(), Qt::Key_Right);
        QCOMPARE(probe.hscroll1()->value(), 61);
    }

    // Each key press is its own step with its own redraw: 60 goes to 61, then 60, then 59, which
    // makes three redraws.
    void arrowKeysTurnThePrismOneStepEach()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setFocus();
        probe.resetRedrawCount();
        QTest::keyClick(probe.hscroll1(), Qt::Key_Right);
        QCOMPARE(probe.hscroll1()->value(), 61);
        QTest::keyClick(probe.hscroll1(), Qt::Key_Left);
        QTest::keyClick(probe.hscroll1(), Qt::Key_Left);
        QCOMPARE(probe.hscroll1()->value(), 59);
        QCOMPARE(probe.redraws(), 3);
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    // The arrow and trough clicks go 60 to 61, 62, 61 and back to 60, one redraw for each of the
    // four clicks.
    void arrowAndPageClicksTurnOneStepEach()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.resetRedrawCount();
        probe.clickScrollBar(QStyle::SC_ScrollBarAddLine);
        QCOMPARE(probe.hscroll1()->value(), 61);
        probe.clickScrollBar(QStyle::SC_ScrollBarAddPage);
        QCOMPARE(probe.hscroll1()->value(), 62);
        probe.clickScrollBar(QStyle::SC_ScrollBarSubLine);
        probe.clickScrollBar(QStyle::SC_ScrollBarSubPage);
        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(probe.redraws(), 4);
    }

    // While the thumb is held, the value stays at 60 and nothing is redrawn. Releasing it takes
    // the new value, with a single redraw.
    void draggingTheThumbRedrawsOnlyOnRelease()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.resetRedrawCount();
        const QImage before = probe.bench().copy();
        // The callback runs while the thumb is still held down.
        probe.dragThumb(200, [&] {
            QCOMPARE(probe.redraws(), 0);
            QCOMPARE(probe.hscroll1()->value(), 60);
            QCOMPARE(probe.bench(), before);
        });
        QCOMPARE(probe.redraws(), 1);
        QVERIFY(probe.hscroll1()->value() > 60);
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    // Typed text is never a pick, even when it equals an entry of the list exactly.
    void typingIntoTheListsChangesNothing_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::newRow("prism list, other text") << "Combo2" << "hello";
        QTest::newRow("prism list, another prism") << "Combo2" << "GLASS    (40°)";
        QTest::newRow("line list, another line") << "Combo1" << "BLUE";
    }

    void typingIntoTheListsChangesNothing()
    {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setValue(98);
        const BenchState before = probe.form.state();
        const QImage bench = probe.bench().copy();
        const QImage strip = probe.strip().copy();
        probe.resetRedrawCount();

        // Both lists are ListCombo widgets with an editable field.
        auto *combo = qobject_cast<ListCombo *>(probe.control(list));
        combo->setFocus();
        // With everything selected, the typed text replaces the field instead of being added to
        // it.
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, typed);
        QTest::keyClick(combo, Qt::Key_Return);
        // Moving the focus away must not commit the typed text as a pick.
        probe.command2()->setFocus(); // the focus leaves the field

        QCOMPARE(probe.redraws(), 0);
        QCOMPARE(probe.bench(), bench);
        QCOMPARE(probe.strip(), strip);
        QCOMPARE(probe.form.state().SelectedLine, before.SelectedLine);
        // Typing over Combo2 drops its earlier pick of entry 0 back to -1, even when the typed
        // text matches another prism.
        QCOMPARE(combo->ListIndex(), -1);
    }

    // The prism picked from the list stays in use after its text is typed over. Moving to 73 and
    // back to 70 gives the same bench as before the typing.
    void prismKeepsItsShapeWhenTurnedWithTheListTypedOver()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 1)); // 50 degrees
        probe.hscroll1()->setValue(70);
        const QImage at70 = probe.bench().copy();
        probe.combo2()->lineEdit()->selectAll();
        QTest::keyClicks(probe.combo2(), QStringLiteral("typed over"));
        for (int position : {71, 72, 73, 72, 71, 70})
            probe.hscroll1()->setValue(position);
        QCOMPARE(probe.bench(), at70);
        QVERIFY(probe.picturesMatchAFreshRedraw());
        // RESET with the list typed over also keeps the prism.
        QTest::mouseClick(probe.command1(), Qt::LeftButton);
        // 50 * 3.14159 / 180 is about 0.872664 radians. The product is worked out in double, the
        // same way the design writes it.
        QCOMPARE_EXACTLY(probe.form.state().ApexAngle, 50 * 3.14159 / 180);
    }

    // Before any line pick the marker is red, for SelectedLine 0. Picking BLUE, position 4,
    // redraws once, removes every red column and puts blue columns between the scale's columns for
    // 42.0 and 42.3.
    void linePicksMoveTheMarkerAndChangeItsColour()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setValue(98);
        QVERIFY(!probe.stripColumnsOf(QColor(255, 0, 0)).isEmpty()); // RED before any pick
        probe.resetRedrawCount();
        QVERIFY(probe.pickFromList(probe.combo1(), 4)); // BLUE
        QCOMPARE(probe.redraws(), 1);
        QCOMPARE(probe.form.state().SelectedLine, std::int16_t(4));
        // No column of the strip may keep the old colour.
        QVERIFY(probe.stripColumnsOf(QColor(255, 0, 0)).isEmpty());
        const QList<int> blue = probe.stripColumnsOf(QColor(0, 0, 255));
        QVERIFY(!blue.isEmpty());
        QVERIFY(blue.first() > probe.stripColumnOf(42.0) && blue.first() < probe.stripColumnOf(42.3));
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    // A new prism resets the scroll bar to 60 but keeps the picked line, GREEN at position 2, and
    // the glass offset. RESET keeps both as well.
    void lineAndGlassSurviveAPrismChangeAndReset()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QVERIFY(probe.pickFromList(probe.combo1(), 2));
        const float glass = probe.form.state().GlassOffset;
        probe.hscroll1()->setValue(30);
        QVERIFY(probe.pickFromList(probe.combo2(), 2)); // 40 degrees
        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(probe.form.state().SelectedLine, std::int16_t(2));
        QCOMPARE_EXACTLY(probe.form.state().GlassOffset, glass);
        // The 40-degree prism shows "25" where the 60-degree one showed "41".
        QCOMPARE(probe.label2()->text(), QStringLiteral("25"));
        QTest::mouseClick(probe.command1(), Qt::LeftButton);
        QCOMPARE(probe.form.state().SelectedLine, std::int16_t(2));
        QCOMPARE_EXACTLY(probe.form.state().GlassOffset, glass);
        QVERIFY(!probe.stripColumnsOf(QColor(0, 255, 0)).isEmpty());
    }

    // Picking the prism already in use still brings the scroll bar back to 60 and redraws the
    // start picture.
    void pickingTheSamePrismAgainReturnsItToTheStart()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        const QImage atStart = probe.bench().copy();
        probe.hscroll1()->setValue(110);
        probe.resetRedrawCount();
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(probe.redraws(), 2); // the scroll bar's change, then the pick's own
        QCOMPARE(probe.bench(), atStart);
    }

    // At start the keyboard sits in the prism list with its prompt selected, so typing replaces
    // the prompt. Space, Return and Enter do not set off QUIT from there.
    void keyboardStartsVisiblyOnThePrismListAndSpaceDoesNotQuit()
    {
        WindowProbe probe;
        QWidget *focus = QApplication::focusWidget();
        // The focus may be on the list's own field, a child of Combo2, rather than on Combo2
        // itself.
        QVERIFY(focus == probe.combo2() || probe.combo2()->isAncestorOf(focus));
        QCOMPARE(probe.combo2()->lineEdit()->selectedText(), QStringLiteral("SELECT PRISM"));
        QSignalSpy quits(probe.command2(), &QPushButton::clicked);
        QVERIFY(quits.isValid());
        // Each key goes to whatever holds the focus at that moment, in case an earlier key moved
        // it.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(quits.count(), 0);
        QVERIFY(probe.isWaitingForAPrism());
        // The arrow key picks the first prism from there.
        QTest::keyClick(probe.combo2(), Qt::Key_Down);
        QVERIFY(probe.isPrismChosen());
    }

    void wheelPicksOnlyInTheFocusedList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("focused");
        QTest::newRow("prism list, focus on the scroll bar") << "Combo2" << false;
        QTest::newRow("line list, focus on the scroll bar") << "Combo1" << false;
        QTest::newRow("prism list with the focus") << "Combo2" << true;
        QTest::newRow("line list with the focus") << "Combo1" << true;
    }

    // Both lists first get picks, 1 and 2, so a one-notch move shows in either direction. Only the
    // focused list steps down, Combo2 from 1 to 2 or Combo1 from 2 to 3. An unfocused list ignores
    // the wheel and does not pass it on to the scroll bar.
    void wheelPicksOnlyInTheFocusedList()
    {
        QFETCH(QString, list);
        QFETCH(bool, focused);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 1));
        QVERIFY(probe.pickFromList(probe.combo1(), 2));
        probe.hscroll1()->setValue(98);
        auto *combo = qobject_cast<ListCombo *>(probe.control(list));
        if (focused)
            combo->setFocus();
        else
            probe.hscroll1()->setFocus();
        // Counts the list's Click signal, one for each pick made.
        QSignalSpy picks(combo, &ListCombo::Click);
        QVERIFY(picks.isValid());
        probe.resetRedrawCount();

        // One notch of the wheel over the list. (From the window system it
        // reaches the list from its text as well; the end-to-end test rolls
        // a real wheel there.)
        const QPointF at = QRectF(combo->rect()).center();
        // The angle delta is in eighths of a degree, so -120 is one notch turned toward the user.
        // The pixel delta is empty.
        QWheelEvent notch(at, combo->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &notch);

        QCOMPARE(picks.count(), focused ? 1 : 0);
        // Focused lists move one entry down, and unfocused ones keep their earlier picks.
        QCOMPARE(combo->ListIndex(), focused ? (list == "Combo2" ? 2 : 3) : (list == "Combo2" ? 1 : 2));
        if (!focused) {
            QCOMPARE(probe.redraws(), 0);
            QCOMPARE(probe.hscroll1()->value(), 98);
        }
    }

    // The scroll bar takes the wheel without having the focus. The test fixes only the size of the
    // move, one step, and accepts either direction.
    void wheelOverTheScrollBarTurnsThePrismWithoutTheFocus()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.resetRedrawCount();
        QScrollBar *bar = probe.hscroll1();
        QVERIFY(!bar->hasFocus());
        const QPointF at = QRectF(bar->rect()).center();
        QWheelEvent notch(at, bar->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &notch);
        QCOMPARE(qAbs(bar->value() - 60), 1);
        QCOMPARE(probe.redraws(), 1);
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    // After a pick from an opened list the keyboard moves on to the next control still to be set.
    // Steps through a closed list pick entries but leave the focus where it is.
    void keyboardFollowsAPickFromAnOpenList()
    {
        WindowProbe probe;
        // The first prism from the opened list: on to the line list.
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QVERIFY(probe.combo1()->hasFocus());
        // A line from the opened list: on to the scroll bar, where Right turns.
        QVERIFY(probe.pickFromList(probe.combo1(), 2));
        QVERIFY(probe.hscroll1()->hasFocus());
        QTest::keyClick(probe.hscroll1(), Qt::Key_Right);
        QCOMPARE(probe.hscroll1()->value(), 61);
        // Another prism, with a line already picked: on to the scroll bar.
        QVERIFY(probe.pickFromList(probe.combo2(), 1));
        QVERIFY(probe.hscroll1()->hasFocus());
        // Stepping through a closed list keeps the keyboard there.
        probe.combo1()->setFocus();
        // In a closed list, Down picks the next line, 2 to 3, and then 3 to 4 on the next press.
        QTest::keyClick(probe.combo1(), Qt::Key_Down);
        QCOMPARE(probe.form.state().SelectedLine, 3);
        QVERIFY(probe.combo1()->hasFocus());
        QTest::keyClick(probe.combo1(), Qt::Key_Down);
        QCOMPARE(probe.form.state().SelectedLine, 4);
        QVERIFY(probe.combo1()->hasFocus());
    }

    // Ctrl and Shift do not widen the step. Up counts as Right and Down as Left, each one step
    // from 60.
    void everyArrowTurnsThePrismTheWayItPoints_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("step");
        QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << -1;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier) << -1;
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier) << -1;
        QTest::newRow("Up, as Right") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Down, as Left") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << -1;
    }

    void everyArrowTurnsThePrismTheWayItPoints()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, step);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setFocus();
        probe.resetRedrawCount();
        // The key is stored as an int in the data column and cast back to Qt::Key here.
        QTest::keyClick(probe.hscroll1(), Qt::Key(key), modifiers);
        QCOMPARE(probe.hscroll1()->value(), 60 + step);
        QCOMPARE(probe.redraws(), 1);
    }

    // Over the bench, the strip or the scale label, a full notch turns the prism one step. Half
    // notches add up: two notches of -60 make one step. Only the notches that move the value
    // redraw, so the four notches give three redraws.
    void wheelOverTheBenchOrTheScaleTurnsAStepPerNotch()
    {
        WindowProbe probe;
        // Sends a wheel event at the centre of the given widget, with the angle in eighths of a
        // degree.
        const auto notch = [](QWidget *over, int angle) {
            const QPointF at = QRectF(over->rect()).center();
            QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(over, &wheel);
        };
        // Before a prism is picked there is nothing to turn.
        notch(probe.control(QStringLiteral("Picture1")), -120);
        QCOMPARE(probe.hscroll1()->value(), 60);
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.resetRedrawCount();
        // A notch down turns it a step to the right, as over the scroll bar;
        // half notches add up; a notch up turns it back.
        notch(probe.control(QStringLiteral("Picture1")), -120);
        QCOMPARE(probe.hscroll1()->value(), 61);
        notch(probe.control(QStringLiteral("Picture2")), -60);
        QCOMPARE(probe.hscroll1()->value(), 61);
        notch(probe.control(QStringLiteral("Label2")), -60);
        QCOMPARE(probe.hscroll1()->value(), 62);
        notch(probe.control(QStringLiteral("Picture2")), 120);
        QCOMPARE(probe.hscroll1()->value(), 61);
        QCOMPARE(probe.redraws(), 3);
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    // F2 shows the loupe and hides it again, even with the keyboard in a list. A letter key goes
    // into the list's text and does not open the loupe.
    void f2ShowsTheLoupeWhereMTypesIntoAList()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QWidget *loupe = probe.control(QStringLiteral("Loupe"));
        probe.combo2()->setFocus();
        QTest::keyClick(probe.combo2(), Qt::Key_M);
        QVERIFY(!loupe->isVisible());
        QTest::keyClick(probe.combo2(), Qt::Key_F2);
        QVERIFY(loupe->isVisible());
        QTest::keyClick(probe.combo2(), Qt::Key_F2);
        QVERIFY(!loupe->isVisible());
    }

    void enterAndReturnPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    // Return and Enter press the focused RESET: 98 goes back to 60 with two redraws, and the focus
    // moves to the scroll bar.
    void enterAndReturnPressTheFocusedButton()
    {
        QFETCH(int, key);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setValue(98);
        probe.command1()->setFocus();
        probe.resetRedrawCount();
        QTest::keyClick(probe.command1(), Qt::Key(key));
        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(probe.redraws(), 2);
        QVERIFY(probe.hscroll1()->hasFocus());
    }

    // The scroll bar is grabbed without the focus and then with it. The focus must change at least
    // a width's worth of pixels, for example 300 or more on a bar 300 pixels wide, and must turn
    // some pixels to the palette's highlight colour.
    void scrollBarShowsItsFocus()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QScrollBar *bar = probe.hscroll1();
        probe.command2()->setFocus();
        const QImage without = bar->grab().toImage();
        bar->setFocus();
        const QImage with = bar->grab().toImage();
        // Drawn round the bar in the palette's highlight.
        const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
        int changed = 0;
        int highlighted = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                changed += with.pixel(x, y) != without.pixel(x, y);
                // Counts only pixels that become the highlight, not pixels that were highlighted
                // before the focus came.
                highlighted += with.pixel(x, y) == highlight && without.pixel(x, y) != highlight;
            }
        }
        QVERIFY2(changed >= with.width(), qPrintable(QString::number(changed)));
        QVERIFY2(highlighted > 0, qPrintable(QString::number(highlighted)));
    }

    // At start, the accessibility interfaces and a directly emitted activated signal reach
    // controls that are disabled or hidden. All three changes must be ignored: no value change, no
    // pick, no redraw.
    void changesThatReachDisabledOrHiddenControlsDoNothing()
    {
        WindowProbe probe;
        probe.resetRedrawCount();
        // What assistive technology can do to controls the user cannot use
        // yet: set the disabled scroll bar's value, press the disabled RESET,
        // pick from the hidden line list.
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(probe.hscroll1());
        bar->valueInterface()->setCurrentValue(30);
        QAccessibleInterface *reset = QAccessible::queryAccessibleInterface(probe.command1());
        reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QSignalSpy linePicks(probe.combo1(), &ListCombo::Click);
        QVERIFY(linePicks.isValid());
        probe.combo1()->setCurrentIndex(3);
        // Emitting the signal directly skips the list's own input handling, so only the window's
        // response to the signal is tested.
        emit probe.combo1()->activated(3);

        QCOMPARE(probe.hscroll1()->value(), 60);
        QCOMPARE(linePicks.count(), 0);
        QCOMPARE(probe.redraws(), 0);
        QVERIFY(probe.isWaitingForAPrism());
        QCOMPARE(probe.form.state().SelectedLine, std::int16_t(0));

        // Once a prism is picked the same value is taken.
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.resetRedrawCount();
        // The same interface call is honoured once the scroll bar is enabled, with one redraw.
        bar->valueInterface()->setCurrentValue(30);
        QCOMPARE(probe.hscroll1()->value(), 30);
        QCOMPARE(probe.redraws(), 1);
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    // Resizing the window or covering and uncovering it must not move any control, redraw anything
    // or lose the kept pictures. Repainting must show the kept images.
    void resizedOrCoveredWindowKeepsItsPicturesAndPlaces()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setValue(98);
        const QStringList controls{"Frame1", "Frame2",   "Label1",   "Combo2",   "Command1", "Command2",
                                   "Combo1", "Picture1", "Picture2", "Label2", "HScroll1", "Label3"};
        QHash<QString, QRect> places;
        for (const QString &name : controls)
            places.insert(name, probe.control(name)->geometry());
        const QImage bench = probe.bench().copy();
        const QImage strip = probe.strip().copy();
        probe.resetRedrawCount();

        // The border dragged to another size.
        probe.form.resize(probe.form.width() * 3 / 4, probe.form.height() * 2 / 3);
        // Another window laid over it and taken away again.
        QWidget cover;
        cover.setGeometry(probe.form.geometry());
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();
        probe.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&probe.form));

        for (auto place = places.cbegin(); place != places.cend(); ++place)
            QCOMPARE(probe.control(place.key())->geometry(), place.value());
        QCOMPARE(probe.redraws(), 0);
        QCOMPARE(probe.bench(), bench);
        QCOMPARE(probe.strip(), strip);
        // Painting the pictures anew shows the kept images: the bench above
        // the strip, which covers the rest of it, and the strip below its
        // label.
        const QRect aboveStrip(0, 0, bench.width(), probe.picture2()->y());
        // Picture2 lies inside Picture1, so only the rows above Picture2's top can show the bench.
        // Converting the grab to the bench's format lets the pixels be compared.
        QCOMPARE(probe.picture1()->grab().toImage().convertToFormat(bench.format()).copy(aboveStrip),
                 bench.copy(aboveStrip));
        // Label2 covers the top of the strip, so the strip is compared from the label's bottom
        // edge down.
        const QRect belowLabel(0, probe.label2()->height(), strip.width(), strip.height() - probe.label2()->height());
        QCOMPARE(probe.picture2()->grab().toImage().convertToFormat(strip.format()).copy(belowLabel),
                 strip.copy(belowLabel));
    }

    // ShowErrorBox opens a modal critical box with the program's caption, the message text and a
    // single Ok button.
    void errorMessageIsAModalCriticalBoxWithOneButton()
    {
        WindowProbe probe;
        probe.useTheWindowsErrorBox();
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool modal = false;
        // A zero-delay timer runs inside the box's own event loop. It reads the box and then
        // closes it, which lets ShowErrorBox return.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });
        ShowErrorBox("arcsin error"); // returns once the box is closed
        QCOMPARE(caption, QStringLiteral("Quorvane"));
        QCOMPARE(text, QStringLiteral("arcsin error"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(modal);
    }

    // The model's messages reach the window that shows, whichever of two
    // windows goes first: a window that goes takes away only its own sink.
    void errorMessagesReachTheWindowLeft_data()
    {
        // Each row removes one of the two windows first and checks that the other window gets the
        // model's messages.
        QTest::addColumn<bool>("newerGoes"); // else the older goes
        QTest::newRow("the newer window goes") << true;
        QTest::newRow("the older window goes") << false;
    }

    void errorMessagesReachTheWindowLeft()
    {
        QFETCH(bool, newerGoes);
        // Each window is built with a function that returns a fixed number, 0 for one and 1 for
        // the other.
        auto older = std::make_unique<Form1>([] { return std::uint32_t{0}; });
        auto newer = std::make_unique<Form1>([] { return std::uint32_t{1}; });
        older->show();
        newer->show();
        // The window shown last takes the model's messages.
        QCOMPARE(testing::WindowShowingAModelError(), newer.get());
        (newerGoes ? newer : older).reset();
        const Form1 *left = newerGoes ? older.get() : newer.get();
        QCOMPARE(testing::WindowShowingAModelError(), left);
        // And once the last has gone, nowhere.
        (newerGoes ? older : newer).reset();
        // Once both windows are destroyed, the messages have no window left to reach.
        QCOMPARE(testing::WindowShowingAModelError(), nullptr);
    }

    void modelMessagesOfADrawingShowAfterItInTheirOrder()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.useTheWindowsErrorBox();
        // Two messages from the model while the bench is being drawn: their
        // boxes may open only once the drawing is complete (a box's event
        // loop must not run while the painter on the pictures is active).
        const QMetaObject::Connection raise = connect(probe.picture1(), &PictureBox::cleared, this, [&] {
            ShowErrorBox("arcsin error");
            ShowErrorBox("NO SOLUTION");
        });
        QStringList shown;
        bool drawingCompleteAtTheFirstBox = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (shown.isEmpty())
                    drawingCompleteAtTheFirstBox = probe.picturesMatchAFreshRedraw();
                shown << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        // With a zero interval, the timer fires whenever an event loop is idle, including inside
        // each box's modal loop. It closes the boxes one at a time, in the order they open.
        closer.start(0);
        // The key is sent straight to the scroll bar, so no focus is needed. It turns the prism,
        // which starts the drawing that raises the messages.
        QTest::keyClick(probe.hscroll1(), Qt::Key_Right);
        disconnect(raise);
        closer.stop();
        QCOMPARE(shown, (QStringList{QStringLiteral("arcsin error"), QStringLiteral("NO SOLUTION")}));
        QVERIFY(drawingCompleteAtTheFirstBox);
    }

    // A new value set while the bench is being drawn starts its own drawing only after the current
    // one has finished. The final pictures belong to the newer value.
    void aRedrawAskedForInsideADrawingFollowsIt()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.resetRedrawCount();
        // While the bench is being drawn for position 61, something (an
        // assistive tool, say) moves the scroll bar on to 62.
        int depth = 0;
        int deepest = 0;
        bool movedOn = false;
        connect(probe.picture1(), &PictureBox::cleared, this, [&] {
            // The depth rises on entry and falls on exit. A drawing for 62 that started inside
            // setValue would arrive while the first is still open and push deepest to 2.
            deepest = std::max(deepest, ++depth);
            // Only the first drawing moves the scroll bar on, so the handler does not keep asking
            // for new drawings.
            if (!movedOn) {
                movedOn = true;
                probe.hscroll1()->setValue(62);
            }
            --depth;
        });
        probe.hscroll1()->setValue(61);
        // Two drawings, one after the other, never one inside the other, and
        // the pictures are those of position 62.
        QCOMPARE(probe.redraws(), 2);
        QCOMPARE(deepest, 1);
        QCOMPARE(probe.hscroll1()->value(), 62);
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    void quitEndsTheEventLoopInBothStates_data()
    {
        QTest::addColumn<bool>("prismChosen");
        QTest::addColumn<bool>("byCloseRequest");
        QTest::newRow("QUIT while waiting") << false << false;
        QTest::newRow("QUIT with a prism") << true << false;
        QTest::newRow("close request while waiting") << false << true;
        QTest::newRow("close request with a prism") << true << true;
    }

    // QUIT and a close request must both end the program's event loop, whether or not a prism has
    // been picked.
    void quitEndsTheEventLoopInBothStates()
    {
        QFETCH(bool, prismChosen);
        QFETCH(bool, byCloseRequest);
        WindowProbe probe;
        if (prismChosen)
            QVERIFY(probe.pickFromList(probe.combo2(), 0));
        // Queued to run once QCoreApplication::exec below has started its loop.
        QTimer::singleShot(0, [&] {
            if (byCloseRequest)
                probe.form.close();
            else
                QTest::mouseClick(probe.command2(), Qt::LeftButton);
        });
        // The program's own event loop, which nothing else ends: it returns 0
        // only if the program quits. (Runs last: once ended, Qt's loops
        // return at once until the next QCoreApplication::exec.)
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

} // namespace quorvane

// QTEST_MAIN builds the application object and runs each private slot as a test, filling
// data-driven slots from their _data companions. The moc file is included because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(quorvane::Form1Test)
#include "form1_test.moc"
