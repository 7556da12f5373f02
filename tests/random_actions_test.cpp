// Thousands of random user actions on the real window: prism and line picks,
// scroll changes by arrow click, page click, arrow key and drag, RESET,
// typing, Return and focus changes in both edit fields, before and after the
// first prism. After every action the window must be in one of its two
// states with the right controls usable, its pictures must equal a fresh
// redraw of its state, and no error message may have appeared.
//
// QUORVANE_RANDOM_ACTIONS sets how many actions run (3000 by default) and
// QUORVANE_RANDOM_SEED the seed (fixed by default, so a run can be repeated).
#include "window_probe.h"

#include <QTest>

#include <functional>
#include <random>

namespace quorvane {

using testing::WindowProbe;

// RandomActionsTest drives one WindowProbe per episode with randomly chosen Actions and checks the
// window with problemWith after each action, so a failure is reported at the first action that
// broke it.
class RandomActionsTest : public QObject {
    Q_OBJECT

private:
    // An action is offered only while its possible returns true, and the text that run returns
    // goes into the episode log that a failure prints.
    struct Action {
        const char *name;
        bool (*possible)(WindowProbe &); // whether a user could do it now
        std::function<QString(WindowProbe &, std::mt19937 &)> run; // does it, says what it did
    };

    // Both ends are included, so uniform(random, 0, 1) is a coin toss. A fresh distribution is
    // built on each call, so the draws follow only from the engine's state and the order of calls;
    // the same seed replays the same run on the same standard library.
    static int uniform(std::mt19937 &random, int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random);
    }

    // Used for actions a user can take in either state of the window.
    static bool always(WindowProbe &) { return true; }
    // Picking a line is offered only while the line list is visible, because a user cannot open a
    // hidden list.
    static bool lineListShown(WindowProbe &probe) { return probe.combo1()->isVisible(); }

    // The list is rebuilt on each call, while the typed texts and the keys are built once and
    // shared by every call.
    static QList<Action> actions()
    {
        // Other texts, every entry of both lists, and the first prism's entry
        // in other case.
        static const QStringList typedTexts = [] {
            QStringList texts{QStringLiteral("x"), QStringLiteral("12")};
            for (const char *list : {"Combo2", "Combo1"}) {
                for (const char *entry : ControlNamed(list).entries)
                    texts << QString::fromUtf8(entry);
            }
            texts << QString::fromUtf8(kPrismEntries.front()).toLower();
            return texts;
        }();
        // Keys that move a scroll bar or a list. The draw at the point of use covers all of them
        // through std::size(keys).
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        return {
            {"pick a prism", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 // Any prism may be drawn, including the one already selected, so picking the same
                 // prism again is also tried.
                 const int index = uniform(random, 0, kPrismCount - 1);
                 const bool picked = probe.pickFromList(probe.combo2(), index);
                 // The main loop looks for the exact "(the list failed)" ending and turns it into
                 // a failure, so both texts must stay alike.
                 return QStringLiteral("pick prism %1%2").arg(index).arg(picked ? "" : " (the list failed)");
             }},
            {"pick a line", lineListShown,
             [](WindowProbe &probe, std::mt19937 &random) {
                 const int index = uniform(random, 0, kLineCount - 1);
                 const bool picked = probe.pickFromList(probe.combo1(), index);
                 return QStringLiteral("pick line %1%2").arg(index).arg(picked ? "" : " (the list failed)");
             }},
            {"click a scroll arrow", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 const bool add = uniform(random, 0, 1);
                 probe.clickScrollBar(add ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
                 return QStringLiteral("click %1 arrow").arg(add ? "right" : "left");
             }},
            {"click the scroll page area", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 const bool add = uniform(random, 0, 1);
                 probe.clickScrollBar(add ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
                 return QStringLiteral("click %1 page").arg(add ? "right" : "left");
             }},
            {"drag the thumb", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 // A drag of up to 300 px either way can push the thumb past either end of the
                 // bar. The empty callback means nothing is done while the drag is in progress.
                 const int dx = uniform(random, -300, 300);
                 probe.dragThumb(dx, [] {});
                 return QStringLiteral("drag thumb %1 px").arg(dx);
             }},
            {"press a key where the focus is", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 const Qt::Key key = keys[uniform(random, 0, int(std::size(keys)) - 1)];
                 // There may be no focus widget at all; the key then goes to the form.
                 QWidget *focus = QApplication::focusWidget();
                 // A list's edit field hands its keys to the list itself.
                 if (focus && qobject_cast<ListCombo *>(focus->parentWidget()))
                     focus = focus->parentWidget();
                 QTest::keyClick(focus ? focus : &probe.form, key);
                 return QStringLiteral("key %1 on %2")
                     .arg(QKeySequence(key).toString(),
                          focus ? focus->objectName() + ' ' + focus->metaObject()->className() : QStringLiteral("window"));
             }},
            {"click RESET", always,
             [](WindowProbe &probe, std::mt19937 &) {
                 QTest::mouseClick(probe.command1(), Qt::LeftButton);
                 return QStringLiteral("click RESET");
             }},
            {"type into a list", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 // The coin is drawn first on every call. When it comes up 0, or while the line
                 // list is hidden, the text goes into combo2, so before the first prism only the
                 // prism list is typed into.
                 ListCombo *combo = uniform(random, 0, 1) && probe.combo1()->isVisible() ? probe.combo1()
                                                                                       : probe.combo2();
                 const QString text = typedTexts[uniform(random, 0, int(typedTexts.size()) - 1)];
                 // The click gives the edit field the focus, so the keys that follow reach that
                 // list.
                 QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
                 // Half the time the typed text replaces the field's text; otherwise it is added
                 // to what is already there.
                 if (uniform(random, 0, 1))
                     combo->lineEdit()->selectAll();
                 QTest::keyClicks(combo, text);
                 // Without Return the typed text stays in the field uncommitted, which is a state
                 // the window must also handle.
                 if (uniform(random, 0, 1))
                     QTest::keyClick(combo, Qt::Key_Return);
                 return QStringLiteral("type '%1' into %2").arg(text, combo->objectName());
             }},
            {"move the focus", always,
             [](WindowProbe &probe, std::mt19937 &random) {
                 const bool back = uniform(random, 0, 1);
                 QWidget *focus = QApplication::focusWidget();
                 // Tab or Shift+Tab is sent to whichever widget holds the focus, so the focus
                 // walks the window's tab order from wherever it happens to be.
                 QTest::keyClick(focus ? focus : &probe.form, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                 return back ? QStringLiteral("shift+tab") : QStringLiteral("tab");
             }},
        };
    }

    // The window as it must stand after every action.
    static QString problemWith(WindowProbe &probe, bool prismChosen)
    {
        // Any error message fails the check, whatever state the window is in.
        if (!probe.errors.isEmpty())
            return QStringLiteral("error message: ") + probe.errors.join(", ");
        if (prismChosen ? !probe.isPrismChosen() : !probe.isWaitingForAPrism())
            return QStringLiteral("controls not in the %1 state").arg(prismChosen ? "prism chosen" : "waiting");
        // In the waiting state only the controls are checked; the pictures and the strip are
        // checked once a prism has been chosen.
        if (!prismChosen)
            return {};
        if (!probe.picturesMatchAFreshRedraw())
            return QStringLiteral("pictures differ from a fresh redraw of the state");
        // A copy of the state is turned to the scroll bar's value. If the form already stands at
        // that position, turning the copy leaves the apex exactly where it is, and the coordinates
        // are compared with !=.
        BenchState turned = probe.form.state();
        RotateToScrollPosition(turned, probe.hscroll1()->value());
        if (turned.ApexX != probe.form.state().ApexX || turned.ApexY != probe.form.state().ApexY)
            return QStringLiteral("the prism is not turned to the scroll bar's position");
        // ListIndex can be below 0 after text is typed over the list, and the strip check is
        // skipped in that case.
        const int prism = probe.combo2()->ListIndex();
        if (prism >= 0 && probe.label2()->text() != QString::fromStdString(ScaleLabel(kPrisms[prism].scaleOrigin)))
            return QStringLiteral("the strip does not belong to the selected prism");
        return {};
    }

private slots:
    void randomActionsKeepTheWindowConsistent()
    {
        // A set but unreadable count reads as 0. The loop then runs no episodes, no picks are
        // counted, and the final QVERIFY fails.
        const int total = qEnvironmentVariableIsSet("QUORVANE_RANDOM_ACTIONS")
                              ? qEnvironmentVariableIntValue("QUORVANE_RANDOM_ACTIONS")
                              : 3000;
        // A seed that does not parse as an unsigned number becomes 0 rather than the default.
        const unsigned seed = qEnvironmentVariableIsSet("QUORVANE_RANDOM_SEED")
                                  ? qEnvironmentVariable("QUORVANE_RANDOM_SEED").toUInt()
                                  : 20261213u;
        // The seed and the count are printed so that a run can be repeated through the two
        // environment variables.
        qInfo("seed %u, %d actions", seed, total);
        std::mt19937 random(seed);
        const QList<Action> all = actions();

        int done = 0;
        int episode = 0;
        qsizetype prismsPicked = 0;
        qsizetype linesPicked = 0;
        // The number of actions is counted across episodes, so the last episode may be short.
        while (done < total) {
            // A new window for each episode, so the waiting state recurs.
            ++episode;
            // A fresh window for each episode, destroyed at the end of the iteration together with
            // its spies.
            WindowProbe probe;
            // A prism counts as chosen once combo2 has emitted Click in this episode. The expected
            // state is taken from these spies, not from the window itself.
            QSignalSpy prismPicks(probe.combo2(), &ListCombo::Click);
            QSignalSpy linePicks(probe.combo1(), &ListCombo::Click);
            QStringList log;
            // The episode length is drawn from 20 to 400 and clipped to what is left. For example,
            // with total 3000, done 2900 and a draw of 250, the episode runs 100 actions.
            const int length = std::min(total - done, uniform(random, 20, 400));
            for (int step = 0; step < length; ++step, ++done) {
                // The list of possible actions is rebuilt at every step, because the line list
                // appears and disappears.
                QList<const Action *> possible;
                for (const Action &action : all)
                    if (action.possible(probe))
                        possible << &action;
                // The list is never empty, since most actions are always possible.
                const Action *action = possible[uniform(random, 0, int(possible.size()) - 1)];
                log << action->run(probe, random);
                QString problem = problemWith(probe, !prismPicks.isEmpty());
                // A failed list pick replaces any other problem found after the same action.
                if (log.last().endsWith(QStringLiteral("(the list failed)")))
                    problem = QStringLiteral("the list did not open and close with the pick");
                if (!problem.isEmpty()) {
                    // The message carries the whole episode log, the seed and the count, which is
                    // enough to replay and read the run.
                    QFAIL(qPrintable(QStringLiteral("%1\nafter action %2 of episode %3 (seed %4, %5 actions):\n  %6")
                                         .arg(problem)
                                         .arg(step + 1)
                                         .arg(episode)
                                         .arg(seed)
                                         .arg(total)
                                         .arg(log.join(QStringLiteral("\n  ")))));
                }
            }
            prismsPicked += prismPicks.count();
            linesPicked += linePicks.count();
        }
        qInfo("%d actions in %d episodes; %lld prisms and %lld lines picked", done, episode,
              static_cast<long long>(prismsPicked), static_cast<long long>(linesPicked));
        // Checks that, over all episodes, the random run picked at least one prism and one line.
        QVERIFY(prismsPicked > 0 && linesPicked > 0);
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::RandomActionsTest)
#include "random_actions_test.moc"
