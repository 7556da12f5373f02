// The Qt picture on its own: coordinate mapping, clipping, pens, Cls and the
// retained image, judged by the pixels it paints.
#include "picture_box.h"

#include <QTest>

#include <limits>

namespace quorvane {
namespace {

constexpr Colour kWhite{255, 255, 255};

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

} // namespace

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
        PictureBox box(Qt::black);
        makeBox(box);
        box.Cls();
        QCOMPARE(box.image().size(), box.size() * box.devicePixelRatioF());
        QCOMPARE(box.image().devicePixelRatio(), box.devicePixelRatioF());
    }

    void sizeIsInLayoutUnits()
    {
        PictureBox box(Qt::black);
        box.resize(569, 513);
        QCOMPARE(box.Width(), 569 * 1440.0 / box.logicalDpiX());
        QCOMPARE(box.Height(), 513 * 1440.0 / box.logicalDpiY());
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
        PictureBox box(Qt::black);
        makeBox(box);
        box.Line(corner.x(), corner.y(), inward.x(), inward.y(), kWhite);
        const QRect painted = PaintedBounds(box.image(), Qt::black);
        // The short line stays within the 11-pixel square at that corner...
        const QRect square(cornerPixel.x() == 0 ? 0 : 189, cornerPixel.y() == 0 ? 0 : 89, 11, 11);
        QVERIFY(ToDevice(square, ratio(box)).contains(painted));
        // ...and paints the corner pixel itself.
        const QRect device = ToDevice(QRect(cornerPixel, QSize(1, 1)), ratio(box));
        const QPoint outermost(cornerPixel.x() == 0 ? device.left() : device.right(),
                               cornerPixel.y() == 0 ? device.top() : device.bottom());
        QVERIFY(box.image().pixel(outermost) != QColor(Qt::black).rgb());
    }

    void yGrowsUpwards()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.Line(-5, 4, 5, 4, kWhite); // one unit below the top edge
        const QRect painted = PaintedBounds(box.image(), Qt::black);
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
        PictureBox box(Qt::black);
        makeBox(box);
        box.Line(line.x1(), line.y1(), line.x2(), line.y2(), kWhite);
        const QRect painted = PaintedBounds(box.image(), Qt::black);
        QCOMPARE(painted.isValid(), visible);
        if (visible) {
            QVERIFY(box.image().rect().contains(painted));
            // Drawn right across the area, whichever way it runs.
            QVERIFY(painted.width() == box.image().width() || painted.height() == box.image().height());
        }
    }

    void clsKeepsTheScaleAndThePen()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.DrawWidth(3);
        box.DrawStyle(PenStyle::Dotted);
        box.Line(-8, 2, 7, -3, kWhite);
        const QImage before = box.image().copy();
        box.Cls();
        QCOMPARE(PaintedCount(box.image(), Qt::black), 0);
        box.Line(-8, 2, 7, -3, kWhite);
        QCOMPARE(box.image(), before);
    }

    void clsErasesToTheBackgroundColour()
    {
        const QColor grey(192, 192, 192);
        PictureBox box(grey);
        makeBox(box);
        box.Line(-10, 0, 10, 0, kWhite);
        box.Cls();
        QCOMPARE(PaintedCount(box.image(), grey), 0);
    }

    void dottedPenPaintsFewerPixels()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.Line(-9, 0.05, 9, 0.05, kWhite);
        const int solid = PaintedCount(box.image(), Qt::black);
        box.Cls();
        box.DrawStyle(PenStyle::Dotted);
        box.Line(-9, 0.05, 9, 0.05, kWhite);
        const int dotted = PaintedCount(box.image(), Qt::black);
        QVERIFY2(dotted > solid / 5 && dotted < solid * 3 / 4,
                 qPrintable(QStringLiteral("solid %1 dotted %2").arg(solid).arg(dotted)));
    }

    void drawWidthIsInScreenPixels()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.DrawWidth(5);
        box.Line(-9, 0, 9, 0, kWhite);
        const QRect painted = PaintedBounds(box.image(), Qt::black);
        const qreal logicalHeight = painted.height() / ratio(box);
        QVERIFY2(logicalHeight >= 5 && logicalHeight <= 6, qPrintable(QString::number(logicalHeight)));
    }

    void circleRadiusIsInXUnits()
    {
        // 10 pixels per unit across, 5 per unit down: still a round circle.
        PictureBox box(Qt::black);
        box.resize(200, 100);
        box.Scale(-10, 10, 10, -10);
        box.Circle(0, 0, 3, kWhite);
        const QRect painted = PaintedBounds(box.image(), Qt::black);
        const qreal r = ratio(box);
        QVERIFY(qAbs(painted.width() / r - 61) <= 1.5);
        QVERIFY(qAbs(painted.height() / r - 61) <= 1.5);
    }

    void boxIsAnAxisParallelRectangle()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.Line(-5, 3, 5, -2, kWhite, LineShape::Box);
        const QRect painted = PaintedBounds(box.image(), Qt::black);
        const QRect expected = ToDevice(QRect(50, 20, 101, 51), ratio(box));
        QVERIFY(qAbs(painted.left() - expected.left()) <= 1 && qAbs(painted.right() - expected.right()) <= 1);
        QVERIFY(qAbs(painted.top() - expected.top()) <= 1 && qAbs(painted.bottom() - expected.bottom()) <= 1);
        // An outline: the middle stays empty.
        QCOMPARE(box.image().pixel(painted.center()), QColor(Qt::black).rgb());
    }

    void exposedPictureShowsTheRetainedImage()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.Line(-10, 5, 10, -5, kWhite);
        box.Circle(0, 0, 4, kWhite);
        // Painting the widget anew (as an expose does) copies the image.
        const QImage shown = box.grab().toImage().convertToFormat(box.image().format());
        QCOMPARE(shown, box.image());
    }

    void hiddenPictureKeepsItsDrawing()
    {
        PictureBox box(Qt::black);
        makeBox(box);
        box.Line(-10, 0, 10, 0, kWhite);
        const QImage drawn = box.image().copy();
        box.Visible(true);
        box.Visible(false);
        box.Visible(true);
        QVERIFY(box.isVisible());
        QCOMPARE(box.image(), drawn);
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::PictureBoxTest)
#include "picture_box_test.moc"
