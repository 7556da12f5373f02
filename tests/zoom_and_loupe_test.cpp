// The window for a room and for reading: the zoom keys, every control at its
// designed place times the zoom, pictures drawn anew at the new size, and the
// reading loupe shown by the pointer on the strip or by M. Runs on a
// 1920 x 1080 screen (and again on 3840 x 2160 at twice the pixels).
#include "control_table.h"
#include "help_window.h"
#include "exactly.h"
#include "layout_units.h"
#include "named_rows.h"
#include "window_probe.h"

#include <QTest>
#include <QTextBrowser>

namespace quorvane {

using testing::LineNamed;
using testing::PrismWithApex;
using testing::WindowProbe;

namespace {

// Whether every control stands at its designed place times the zoom, in its
// typeface times the zoom, Frame1 centred across at a third of the spare
// height. Says which does not.
QString MisplacedControl(WindowProbe &probe)
{
    const double zoom = probe.form.zoom();
    for (const ControlRow &row : kControls) {
        if (row.kind == ControlKind::Window)
            continue;
        QWidget *control = probe.control(QLatin1StringView(row.name));
        const QRect designed = LayoutToPixels(row.place, probe.form, zoom);
        if (row.name == std::string_view("Frame1")) {
            const QWidget &form = probe.form;
            const QRect centred(QPoint((form.width() - designed.width()) / 2, (form.height() - designed.height()) / 3),
                                designed.size());
            if (control->geometry() != centred)
                return QStringLiteral("Frame1 is not centred");
        } else if (control->geometry() != designed) {
            return QStringLiteral("%1 stands at %2,%3 %4x%5")
                .arg(QLatin1StringView(row.name))
                .arg(control->x())
                .arg(control->y())
                .arg(control->width())
                .arg(control->height());
        }
        if (row.typeFace != TypeFace::Inherited &&
            control->font().pointSizeF() != DesignedPointSize(row.typeFace) * zoom)
            return QStringLiteral("%1's font is %2 points").arg(QLatin1StringView(row.name)).arg(control->font().pointSizeF());
    }
    return {};
}

void PressZoomKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A picture's columns that hold a pixel of this colour in the given row.
int CountInRow(const QImage &image, int y, QColor colour)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class ZoomAndLoupeTest : public QObject {
    Q_OBJECT

private slots:
    void startsAtTheDesignedSize()
    {
        WindowProbe probe;
        QCOMPARE_EXACTLY(probe.form.zoom(), 1);
        QCOMPARE(MisplacedControl(probe), QString());
        QVERIFY(!probe.loupe()->isVisible());
    }

    void keysStepTheZoomUpToTheScreenAndBack()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        probe.hscroll1()->setValue(98);
        probe.hscroll1()->setFocus();
        const double fit = probe.form.fitZoom();
        // 1920 x 1080 is 1.95 times the frame's height.
        QVERIFY2(fit > 1.9 && fit < 1.96, qPrintable(QString::number(fit)));

        const struct {
            Qt::Key key;
            double zoom;
        } steps[] = {{Qt::Key_Plus, 1.1},  {Qt::Key_Plus, 1.25},  {Qt::Key_Equal, 1.5}, {Qt::Key_Plus, 1.75},
                     {Qt::Key_Plus, fit},  {Qt::Key_Plus, fit},   {Qt::Key_Minus, 1.75}, {Qt::Key_0, 1},
                     {Qt::Key_Minus, 0.9}, {Qt::Key_Minus, 0.8}, {Qt::Key_0, 1}};
        for (const auto &step : steps) {
            PressZoomKey(step.key);
            QCOMPARE_EXACTLY(probe.form.zoom(), step.zoom);
            QCOMPARE(MisplacedControl(probe), QString());
            QVERIFY(probe.picturesMatchAFreshRedraw());
        }
        PressZoomKey(Qt::Key_F11, Qt::NoModifier);
        QCOMPARE_EXACTLY(probe.form.zoom(), fit);
        QCOMPARE(MisplacedControl(probe), QString());
        QVERIFY(probe.picturesMatchAFreshRedraw());
        // The frame fits the screen, and the prism is where it was.
        QVERIFY(probe.form.rect().contains(probe.control(QStringLiteral("Frame1"))->geometry()));
        QCOMPARE(probe.hscroll1()->value(), 98);
    }

    void picturesAreDrawnAnewNotStretched_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("half") << 0.5;
        QTest::newRow("one and a quarter") << 1.25;
        QTest::newRow("twice") << 2.0;
    }

    void picturesAreDrawnAnewNotStretched()
    {
        QFETCH(double, zoom);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 1));
        QVERIFY(probe.pickFromList(probe.combo1(), 3));
        probe.hscroll1()->setValue(90);
        probe.resetRedrawCount();
        probe.form.setZoom(zoom);
        QCOMPARE(probe.redraws(), 1);
        QCOMPARE(MisplacedControl(probe), QString());
        QVERIFY(probe.picturesMatchAFreshRedraw());
        // The bench keeps its designed size in bench units; the pen grows
        // with the zoom: the 5-pixel beam is 5 times the zoom wide (never
        // under one pixel).
        QCOMPARE_EXACTLY(probe.picture1()->Width(), 8535);
        QCOMPARE_EXACTLY(probe.picture1()->Height(), 7695);
        const QImage &bench = probe.bench();
        const int column = qRound(testing::BenchColumn(-3000, probe.form.state(), bench.width()));
        int white = 0;
        for (int y = 0; y < bench.height(); ++y)
            white += bench.pixelColor(column, y).lightness() > 100;
        const double expected = qRound(5 * zoom) * bench.devicePixelRatio();
        QVERIFY2(white >= expected && white <= expected + bench.devicePixelRatio(), qPrintable(QString::number(white)));
    }

    void everyStepLeavesThePicturesAsAWholeRedrawWould_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("designed size") << false;
        QTest::newRow("fit to the screen") << true;
    }

    // A step repaints only what changed in the pictures; they must then hold
    // exactly what drawing them whole gives: at every position of every
    // prism, with the mark coming onto the scale and going off it again.
    void everyStepLeavesThePicturesAsAWholeRedrawWould()
    {
        QFETCH(bool, fitted);
        WindowProbe probe;
        if (fitted)
            probe.form.setZoom(probe.form.fitZoom());
        QScrollBar *bar = probe.hscroll1();
        for (int prism = 0; prism < probe.combo2()->count(); ++prism) {
            QVERIFY(probe.pickFromList(probe.combo2(), prism));
            QVERIFY(probe.pickFromList(probe.combo1(), (2 * prism + 1) % probe.combo1()->count()));
            QVERIFY(probe.picturesMatchAFreshRedraw());
            for (int position = bar->value() + 1; position <= bar->maximum(); ++position) {
                bar->setValue(position);
                QVERIFY2(probe.picturesMatchAFreshRedraw(), qPrintable(QStringLiteral("at %1").arg(position)));
            }
            for (int position = bar->maximum() - 1; position >= bar->minimum(); --position) {
                bar->setValue(position);
                QVERIFY2(probe.picturesMatchAFreshRedraw(), qPrintable(QStringLiteral("at %1").arg(position)));
            }
        }
    }

    void zoomWhileWaitingDrawsNothing()
    {
        WindowProbe probe;
        probe.form.setZoom(1.5);
        QCOMPARE(probe.redraws(), 0);
        QCOMPARE(MisplacedControl(probe), QString());
        QVERIFY(probe.isWaitingForAPrism());
        // The first prism is drawn at the zoom.
        QVERIFY(probe.pickFromList(probe.combo2(), 2));
        QVERIFY(probe.picturesMatchAFreshRedraw());
    }

    void loupeShowsWhileThePointerRestsOnTheStrip()
    {
        WindowProbe probe;
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // No strip to rest on before a prism is picked.
        QApplication::sendEvent(probe.picture2(), &enter);
        QVERIFY(!probe.loupe()->isVisible());
        QApplication::sendEvent(probe.picture2(), &leave);

        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        QVERIFY(!probe.loupe()->isVisible());
        QApplication::sendEvent(probe.picture2(), &enter);
        QVERIFY(probe.loupe()->isVisible());
        QApplication::sendEvent(probe.picture2(), &leave);
        QVERIFY(!probe.loupe()->isVisible());
    }

    void loupeNumbersShowWholeAtTheEndOfTheScale_data()
    {
        QTest::addColumn<int>("prism");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("line");
        // Deviations beyond the scale's right end: the loupe shows its last
        // two and a half degrees, the end's number on its edge.
        QTest::newRow("60 degrees") << PrismWithApex(60) << 0 << LineNamed("RED");
        QTest::newRow("50 degrees") << PrismWithApex(50) << 0 << LineNamed("RED");
        QTest::newRow("40 degrees") << PrismWithApex(40) << 20 << LineNamed("PURPLE");
    }

    void loupeNumbersShowWholeAtTheEndOfTheScale()
    {
        QFETCH(int, prism);
        QFETCH(int, position);
        QFETCH(int, line);
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), prism));
        QVERIFY(probe.pickFromList(probe.combo1(), line));
        probe.hscroll1()->setValue(position);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QVERIFY(probe.loupe()->isVisible());
        const QImage loupe = probe.loupe()->image().convertToFormat(QImage::Format_RGB32);
        // The columns of the numbers' band that hold dark (text) pixels, in
        // runs: one run per number (its digits a few pixels apart, the
        // numbers a degree apart).
        constexpr int kDigitGap = 6;
        QList<QPair<int, int>> numbers;
        for (int x = 0; x < loupe.width(); ++x) {
            bool dark = false;
            for (int y = 0; y < loupe.height() * 3 / 10 && !dark; ++y)
                dark = qGray(loupe.pixel(x, y)) < 100;
            if (!dark)
                continue;
            if (!numbers.isEmpty() && x - numbers.last().second <= kDigitGap)
                numbers.last().second = x;
            else
                numbers.append({x, x});
        }
        QVERIFY2(numbers.size() >= 2, qPrintable(QString::number(numbers.size())));
        const auto width = [](QPair<int, int> run) { return run.second - run.first + 1; };
        // The last number ends inside the loupe, as wide as the one before.
        QVERIFY2(numbers.last().second < loupe.width() - 1, "the last number runs off the loupe");
        QVERIFY2(width(numbers.last()) >= width(numbers[numbers.size() - 2]) - 1,
                 qPrintable(QStringLiteral("the last number is %1 pixels wide, the one before %2")
                                .arg(width(numbers.last()))
                                .arg(width(numbers[numbers.size() - 2]))));
    }

    void fitMakesTheScalesNumberAndTheHelpReadableFromTheBackRow()
    {
        // How tall the strip's degree number is on the screen: its rows with
        // text in them.
        const auto numberHeight = [](WindowProbe &probe) {
            const QImage number = probe.label2()->grab().toImage();
            int rows = 0;
            for (int y = 0; y < number.height(); ++y) {
                bool dark = false;
                for (int x = 0; x < number.width() && !dark; ++x)
                    dark = qGray(number.pixel(x, y)) < 100;
                rows += dark;
            }
            return rows / number.devicePixelRatio();
        };
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        const double designed = numberHeight(probe);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto *help = probe.form.findChild<HelpWindow *>();
        QVERIFY(help);
        const double designedText = help->findChild<QTextBrowser *>()->font().pointSizeF();
        PressZoomKey(Qt::Key_F11, Qt::NoModifier);
        const double zoom = probe.form.zoom();
        const double fitted = numberHeight(probe);
        qInfo("The degree number is %.0f px tall at the designed size, %.0f px at fit (zoom %.2f)", designed,
              fitted, zoom);
        // Its typeface is the designed one times the zoom; on the screen the
        // small designed size rounds up a little, so the ratio of the pixel
        // heights falls short of the zoom by a pixel or two.
        QCOMPARE_EXACTLY(probe.label2()->font().pointSizeF(), DesignedPointSize(TypeFace::Small) * zoom);
        QVERIFY2(fitted >= designed * zoom * 0.85, qPrintable(QStringLiteral("%1 and %2").arg(designed).arg(fitted)));
        // The help's text follows the zoom.
        QCOMPARE_EXACTLY(help->findChild<QTextBrowser *>()->font().pointSizeF(), designedText * zoom);
        QVERIFY(help->width() >= qRound(620 * zoom) - 1);
    }

    void mTogglesTheLoupeOutsideTheLists()
    {
        WindowProbe probe;
        QVERIFY(probe.pickFromList(probe.combo2(), 0));
        // In a list's text, M is a letter typed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(!probe.loupe()->isVisible());
        QTest::mouseClick(probe.command1(), Qt::LeftButton); // the focus goes to the scroll bar
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(probe.loupe()->isVisible());
        // It follows the mark as the prism turns.
        for (int step = 0; step < 38; ++step)
            QTest::keyClick(probe.hscroll1(), Qt::Key_Right);
        QVERIFY(probe.picturesMatchAFreshRedraw());
        const QImage &loupe = probe.loupe()->image();
        // The first line's mark: no line has been picked.
        QVERIFY(CountInRow(loupe, loupe.height() / 2, ToQColor(kLines[0].markerColour)) > 0);
        // The pointer leaving the strip does not hide what M showed.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(probe.picture2(), &leave);
        QVERIFY(probe.loupe()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
        QVERIFY(!probe.loupe()->isVisible());
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::ZoomAndLoupeTest)
#include "zoom_and_loupe_test.moc"
