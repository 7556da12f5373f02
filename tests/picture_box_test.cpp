// The Qt picture on its own: coordinate mapping, clipping, pens, Cls and the
// retained image, judged by the pixels it paints.
#include "exactly.h"
#include "picture_box.h"

#include <QPaintEvent>
#include <QTest>

#include <limits>
#include <optional>

namespace quorvane {
namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGrey{192, 192, 192};

// What the picture shows once its drawing is complete.
const QImage &Drawn(PictureBox &box)
{
    box.Refresh();
    return box.image();
}

// Painted pixels are those that differ from the background.
QRect PaintedBounds(const QImage &image, QColor background)
{
    QRect bounds;
    const QRgb rgb = background.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != rgb)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

int PaintedCount(const QImage &image, QColor background)
{
    int count = 0;
    const QRgb rgb = background.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != rgb;
    return count;
}

// Logical pixels to the image's device pixels.
QRect ToDevice(const QRect &logical, qreal ratio)
{
    return QRect((QPointF(logical.topLeft()) * ratio).toPoint(),
                 (QPointF(logical.bottomRight() + QPoint(1, 1)) * ratio).toPoint() - QPoint(1, 1));
}

// The screen areas a widget is asked to paint, as they arrive.
class PaintedAreas : public QObject {
public:
    explicit PaintedAreas(QWidget &widget) { widget.installEventFilter(this); }
    QList<QRegion> areas;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// A drawing on a 200 x 100 picture whose user coordinates run from (-10, 5)
// to (10, -5), with something of every kind: a long slanted line, a short
// one far from it, a dotted one, a circle and a number, and a wide line over
// them all if there is one. Each field changes one thing.
struct Sketch {
    QLineF longLine{-9, 4, 3, -4};
    Colour longColour = kWhite;
    QLineF shortLine{6, 4, 9, 3};
    int shortWidth = 1;
    bool dotted = true;        // the bottom line
    bool shortLines = true;    // the short and the bottom line drawn at all
    float circleRadius = 2;
    const char *number = "41";
    std::optional<QLineF> over;
};

void Draw(PictureBox &box, const Sketch &sketch)
{
    const auto line = [&box](const QLineF &l, Colour colour) {
        box.Line(float(l.x1()), float(l.y1()), float(l.x2()), float(l.y2()), colour);
    };
    line(sketch.longLine, sketch.longColour);
    if (sketch.shortLines) {
        box.DrawWidth(sketch.shortWidth);
        line(sketch.shortLine, kGrey);
        box.DrawWidth(1);
        box.DrawStyle(sketch.dotted ? PenStyle::Dotted : PenStyle::Solid);
        line({-9, -4.5, 9, -4.5}, kWhite);
        box.DrawStyle(PenStyle::Solid);
    }
    box.Circle(5, -1, sketch.circleRadius, kGrey);
    box.Print(-6, -2, sketch.number, kWhite);
    if (sketch.over) {
        box.DrawWidth(3);
        line(*sketch.over, kGrey);
        box.DrawWidth(1);
    }
}

// The picture as drawing it whole on a fresh picture of the same size gives.
QImage DrawnWhole(const Sketch &sketch, QWidget *screenOf)
{
    PictureBox fresh(kBlack, screenOf);
    fresh.resize(200, 100);
    fresh.Scale(-10, 5, 10, -5);
    fresh.Cls();
    Draw(fresh, sketch);
    fresh.Refresh();
    return fresh.image();
}

} // namespace
} // namespace quorvane

Q_DECLARE_METATYPE(quorvane::Sketch)

namespace quorvane {

class PictureBoxTest : public QObject {
    Q_OBJECT

private:
    // A 200 x 100 picture whose user coordinates run from (-10, 5) at the top
    // left to (10, -5) at the bottom right: 10 pixels per unit, y up.
    void makeBox(PictureBox &box)
    {
        box.resize(200, 100);
        box.Scale(-10, 5, 10, -5);
    }
    qreal ratio(const PictureBox &box) const { return box.image().devicePixelRatio(); }

private slots:
    void imageHasTheScreensDevicePixels()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.Cls();
        QCOMPARE(Drawn(box).size(), box.size() * box.devicePixelRatioF());
        QCOMPARE_EXACTLY(Drawn(box).devicePixelRatio(), box.devicePixelRatioF());
    }

    void sizeIsInLayoutUnits()
    {
        // 15 layout units to a pixel at the 96 dots per inch of the platform.
        PictureBox box(kBlack);
        QCOMPARE(box.logicalDpiX(), 96);
        QCOMPARE(box.logicalDpiY(), 96);
        box.resize(569, 513);
        QCOMPARE_EXACTLY(box.Width(), 8535);
        QCOMPARE_EXACTLY(box.Height(), 7695);
    }

    void placedPictureKeepsItsDesignedSizeAtAnyZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::newRow("half") << 0.5;
        QTest::newRow("designed") << 1.0;
        QTest::newRow("one and a quarter") << 1.25;
        QTest::newRow("fit to Full HD") << 1.953;
    }

    void placedPictureKeepsItsDesignedSizeAtAnyZoom()
    {
        // The strip's place: 8, 440, 545 x 57 pixels at the designed size.
        QFETCH(double, zoom);
        PictureBox box(kBlack);
        box.setPlace({120, 6600, 8175, 855}, zoom);
        QCOMPARE(box.geometry(), QRect(qRound(8 * zoom), qRound(440 * zoom), qRound(545 * zoom), qRound(57 * zoom)));
        QCOMPARE_EXACTLY(box.Width(), 8175);
        QCOMPARE_EXACTLY(box.Height(), 855);
        // The pen is as many designed pixels wide: that many times the zoom.
        box.Scale(0, 10, 10, -10);
        box.DrawWidth(5);
        box.Line(1, 0.05f, 9, 0.05f, kWhite);
        const qreal logicalHeight = PaintedBounds(Drawn(box), Qt::black).height() / ratio(box);
        QVERIFY2(qAbs(logicalHeight - qRound(5 * zoom)) <= 1, qPrintable(QString::number(logicalHeight)));
    }

    void userCornersLandInTheAreasCorners_data()
    {
        QTest::addColumn<QPointF>("corner");
        QTest::addColumn<QPointF>("inward");
        QTest::addColumn<QPoint>("cornerPixel"); // logical pixel
        QTest::newRow("top left") << QPointF(-10, 5) << QPointF(-9, 4) << QPoint(0, 0);
        QTest::newRow("top right") << QPointF(10, 5) << QPointF(9, 4) << QPoint(199, 0);
        QTest::newRow("bottom left") << QPointF(-10, -5) << QPointF(-9, -4) << QPoint(0, 99);
        QTest::newRow("bottom right") << QPointF(10, -5) << QPointF(9, -4) << QPoint(199, 99);
    }

    void userCornersLandInTheAreasCorners()
    {
        QFETCH(QPointF, corner);
        QFETCH(QPointF, inward);
        QFETCH(QPoint, cornerPixel);
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(corner.x(), corner.y(), inward.x(), inward.y(), kWhite);
        const QRect painted = PaintedBounds(Drawn(box), Qt::black);
        // The short line stays within the 11-pixel square at that corner...
        const QRect square(cornerPixel.x() == 0 ? 0 : 189, cornerPixel.y() == 0 ? 0 : 89, 11, 11);
        QVERIFY(ToDevice(square, ratio(box)).contains(painted));
        // ...and paints the corner pixel itself.
        const QRect device = ToDevice(QRect(cornerPixel, QSize(1, 1)), ratio(box));
        const QPoint outermost(cornerPixel.x() == 0 ? device.left() : device.right(),
                               cornerPixel.y() == 0 ? device.top() : device.bottom());
        QVERIFY(Drawn(box).pixel(outermost) != QColor(Qt::black).rgb());
    }

    void yGrowsUpwards()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(-5, 4, 5, 4, kWhite); // one unit below the top edge
        const QRect painted = PaintedBounds(Drawn(box), Qt::black);
        QVERIFY(painted.isValid());
        QVERIFY(painted.top() >= ToDevice(QRect(0, 8, 1, 1), ratio(box)).top());
        QVERIFY(painted.bottom() <= ToDevice(QRect(0, 11, 1, 1), ratio(box)).bottom());
    }

    void linesAreClippedToTheArea_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("visible");
        QTest::newRow("across and beyond both sides") << QLineF(-1000, 0, 1000, 0) << true;
        QTest::newRow("huge coordinates") << QLineF(-1e30, 0, 1e30, 0) << true;
        QTest::newRow("steep, far beyond the top and bottom") << QLineF(0.1, -1e6, -0.1, 1e6) << true;
        QTest::newRow("wholly right of the area") << QLineF(20, 0, 30, 0) << false;
        QTest::newRow("wholly below the area") << QLineF(-30, -8, 30, -9) << false;
        QTest::newRow("non-finite end") << QLineF(0, 0, std::numeric_limits<double>::infinity(), 0) << false;
    }

    void linesAreClippedToTheArea()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, visible);
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(line.x1(), line.y1(), line.x2(), line.y2(), kWhite);
        const QRect painted = PaintedBounds(Drawn(box), Qt::black);
        QCOMPARE(painted.isValid(), visible);
        if (visible) {
            QVERIFY(Drawn(box).rect().contains(painted));
            // Drawn right across the area, whichever way it runs.
            QVERIFY(painted.width() == Drawn(box).width() || painted.height() == Drawn(box).height());
        }
    }

    void clsKeepsTheScaleAndThePen()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.DrawWidth(3);
        box.DrawStyle(PenStyle::Dotted);
        box.Line(-8, 2, 7, -3, kWhite);
        const QImage before = Drawn(box).copy();
        box.Cls();
        QCOMPARE(PaintedCount(Drawn(box), Qt::black), 0);
        box.Line(-8, 2, 7, -3, kWhite);
        QCOMPARE(Drawn(box), before);
    }

    void clsErasesToTheBackgroundColour()
    {
        const QColor grey = ToQColor(kGrey);
        PictureBox box(kGrey);
        makeBox(box);
        box.Line(-10, 0, 10, 0, kWhite);
        box.Cls();
        QCOMPARE(PaintedCount(Drawn(box), grey), 0);
    }

    void dottedPenPaintsFewerPixels()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(-9, 0.05, 9, 0.05, kWhite);
        const int solid = PaintedCount(Drawn(box), Qt::black);
        box.Cls();
        box.DrawStyle(PenStyle::Dotted);
        box.Line(-9, 0.05, 9, 0.05, kWhite);
        const int dotted = PaintedCount(Drawn(box), Qt::black);
        QVERIFY2(dotted > solid / 5 && dotted < solid * 3 / 4,
                 qPrintable(QStringLiteral("solid %1 dotted %2").arg(solid).arg(dotted)));
    }

    void drawWidthIsInScreenPixels()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.DrawWidth(5);
        box.Line(-9, 0, 9, 0, kWhite);
        const QRect painted = PaintedBounds(Drawn(box), Qt::black);
        const qreal logicalHeight = painted.height() / ratio(box);
        QVERIFY2(logicalHeight >= 5 && logicalHeight <= 6, qPrintable(QString::number(logicalHeight)));
    }

    void circleRadiusIsInXUnits()
    {
        // 10 pixels per unit across, 5 per unit down: still a round circle.
        PictureBox box(kBlack);
        box.resize(200, 100);
        box.Scale(-10, 10, 10, -10);
        box.Circle(0, 0, 3, kWhite);
        const QRect painted = PaintedBounds(Drawn(box), Qt::black);
        const qreal r = ratio(box);
        QVERIFY(qAbs(painted.width() / r - 61) <= 1.5);
        QVERIFY(qAbs(painted.height() / r - 61) <= 1.5);
    }

    void boxIsAnAxisParallelRectangle()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(-5, 3, 5, -2, kWhite, LineShape::Box);
        const QRect painted = PaintedBounds(Drawn(box), Qt::black);
        const QRect expected = ToDevice(QRect(50, 20, 101, 51), ratio(box));
        QVERIFY(qAbs(painted.left() - expected.left()) <= 1 && qAbs(painted.right() - expected.right()) <= 1);
        QVERIFY(qAbs(painted.top() - expected.top()) <= 1 && qAbs(painted.bottom() - expected.bottom()) <= 1);
        // An outline: the middle stays empty.
        QCOMPARE(Drawn(box).pixel(painted.center()), QColor(Qt::black).rgb());
    }

    void exposedPictureShowsTheRetainedImage()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.Line(-10, 5, 10, -5, kWhite);
        box.Circle(0, 0, 4, kWhite);
        const QImage &drawn = Drawn(box);
        // Painting the widget anew (as an expose does) copies the image.
        const QImage shown = box.grab().toImage().convertToFormat(drawn.format());
        QCOMPARE(shown, drawn);
    }

    void exposedPartIsCopiedFromTheSamePlace()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(-10, 5, 10, -5, kWhite);
        box.Circle(0, 0, 4, kWhite);
        const QImage &drawn = Drawn(box);
        // An expose of part of the picture paints that part alone, from the
        // same place of the retained image.
        const QRect part(37, 21, 90, 45);
        const QImage shown = box.grab(part).toImage().convertToFormat(drawn.format());
        QCOMPARE(shown, drawn.copy(ToDevice(part, ratio(box))));
    }

    void aChangedDrawingPaintsWhatAWholeDrawingWould_data()
    {
        QTest::addColumn<Sketch>("second");
        QTest::newRow("a line moved") << Sketch{.longLine = {-9, 3, 3, -4.5}};
        QTest::newRow("another colour, a wider pen") << Sketch{.longColour = kGrey, .shortWidth = 4};
        QTest::newRow("solid instead of dotted, a larger circle, another number")
            << Sketch{.dotted = false, .circleRadius = 3, .number = "42"};
        QTest::newRow("strokes fewer") << Sketch{.shortLines = false};
        QTest::newRow("a stroke more, over the others") << Sketch{.over = QLineF(-10, -5, 10, 5)};
        QTest::newRow("the same") << Sketch{};
    }

    // Only what differs from the drawing shown is painted anew, yet the
    // image must hold exactly what painting the whole drawing gives.
    void aChangedDrawingPaintsWhatAWholeDrawingWould()
    {
        QFETCH(Sketch, second);
        PictureBox box(kBlack);
        makeBox(box);
        box.Cls();
        Draw(box, Sketch{});
        box.Refresh();
        QCOMPARE(box.image(), DrawnWhole(Sketch{}, &box));
        box.Cls();
        Draw(box, second);
        box.Refresh();
        QCOMPARE(box.image(), DrawnWhole(second, &box));
    }

    // Drawings that begin alike, as the bench's do at every step (the lamp
    // and the dial, then the prism and the rays), and end in a circle that
    // changes: small, then over the whole picture, then small again; then
    // the beginning changes too. Each must hold exactly what painting it
    // whole gives, however much of it was kept from the drawings before.
    void drawingsThatBeginAlikePaintWhatAWholeDrawingWould()
    {
        struct Step {
            Sketch beginning;
            float radius;
        };
        const Step steps[] = {
            {Sketch{}, 1},
            {Sketch{}, 2},
            {Sketch{}, 1.5},
            {Sketch{}, 30}, // over the whole picture
            {Sketch{}, 2.5},
            {Sketch{}, 1},
            {Sketch{.longLine = {-9, 3, 3, -4.5}}, 1},
            {Sketch{.longLine = {-9, 3, 3, -4.5}}, 2},
            {Sketch{.longLine = {-9, 3, 3, -4.5}}, 3},
        };
        const auto draw = [](PictureBox &box, const Step &step) {
            box.Cls();
            Draw(box, step.beginning);
            box.Circle(-2, 1, step.radius, kWhite);
            box.Refresh();
        };
        PictureBox box(kBlack);
        makeBox(box);
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            draw(box, steps[i]);
            PictureBox whole(kBlack, &box);
            makeBox(whole);
            draw(whole, steps[i]);
            QVERIFY2(box.image() == whole.image(), qPrintable(QStringLiteral("step %1").arg(i)));
        }
    }

    void aStepRepaintsTheScreenAroundWhatChangedAlone()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.Cls();
        Draw(box, Sketch{});
        box.Refresh();
        QCoreApplication::processEvents();

        // The short grey line at the top right moves a little.
        PaintedAreas painted(box);
        const Sketch moved{.shortLine = {6, 3.5, 9, 2.5}};
        box.Cls();
        Draw(box, moved);
        box.Refresh();
        QTRY_COMPARE(painted.areas.size(), 1);
        const QRegion area = painted.areas.front();
        // Both places of the line, in pixels (from 160,10 to 190,20 and
        // from 160,15 to 190,25), and nothing far from them.
        QVERIFY(area.contains(QRect(160, 10, 30, 15)));
        QVERIFY2(area.boundingRect().left() >= 160 - 20 && area.boundingRect().bottom() <= 25 + 20,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(area.boundingRect().x())
                                .arg(area.boundingRect().y())
                                .arg(area.boundingRect().width())
                                .arg(area.boundingRect().height())));
        QCOMPARE(box.grab().toImage().convertToFormat(box.image().format()), DrawnWhole(moved, &box));

        // The same drawing again paints nothing at all.
        QCoreApplication::processEvents();
        const qsizetype paintsBefore = painted.areas.size();
        box.Cls();
        Draw(box, moved);
        box.Refresh();
        QCoreApplication::processEvents();
        QCOMPARE(painted.areas.size(), paintsBefore);
        QCOMPARE(box.image(), DrawnWhole(moved, &box));
    }

    void hiddenPictureKeepsItsDrawing()
    {
        PictureBox box(kBlack);
        makeBox(box);
        box.Line(-10, 0, 10, 0, kWhite);
        const QImage drawn = Drawn(box).copy();
        box.Visible(true);
        box.Visible(false);
        box.Visible(true);
        QVERIFY(box.isVisible());
        QCOMPARE(Drawn(box), drawn);
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::PictureBoxTest)
#include "picture_box_test.moc"
