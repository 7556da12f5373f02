// The bench and the strip as the Qt pictures render them: where the marker
// stands on the real strip, and PNG artefacts of the rendered scene.
#include "image_columns.h"
#include "picture_box.h"
#include "scene.h"

#include <QDir>
#include <QLabel>
#include <QTest>

namespace quorvane {

class ScenePicturesTest : public QObject {
    Q_OBJECT

private:
    // The two pictures at their designed sizes, the strip and its label inside
    // the bench as on the window, with the bench's coordinates set up and a
    // glass offset of 0.015.
    struct Pictures {
        PictureBox bench{Qt::black};
        PictureBox *strip = new PictureBox(QColor(192, 192, 192), &bench);
        QLabel *label = new QLabel(strip);
        BenchState state;

        Pictures()
        {
            bench.resize(LayoutToPixels(QRectF(0, 0, 8535, 7695), bench).size());
            strip->setGeometry(LayoutToPixels(QRectF(120, 6600, 8175, 855), bench));
            label->setGeometry(LayoutToPixels(QRectF(3960, 0, 255, 255), bench));
            strip->hide();
            InitBenchSize(state, bench.Width(), bench.Height());
            bench.Scale(-state.HalfWidth, state.HalfHeight, state.HalfWidth, -state.HalfHeight);
            InitGlass(state, 0.5);
            PlaceApexAtStart(state, bench.Height());
        }

        void redraw(int position, int line = 0)
        {
            RotateToScrollPosition(state, position);
            SelectLine(state, line);
            RedrawScene(state, 0, bench,
                        {*strip, [this](std::string_view text) { label->setText(QString::fromUtf8(text)); }});
        }

        // The strip's device-pixel columns that hold a pixel of this colour.
        QList<int> columnsOf(QColor colour) const { return testing::ColumnsHolding(strip->image(), colour); }

        // The device-pixel column of a degree on the strip.
        double columnOf(double degrees, double origin) const
        {
            return (degrees - origin) / 10 * strip->image().width();
        }

        void save(const QString &name)
        {
            const QString folder = QStringLiteral(QUORVANE_ARTEFACT_DIR);
            QDir().mkpath(folder);
            QVERIFY(bench.grab().save(folder + '/' + name + QStringLiteral("-bench.png")));
            QVERIFY(strip->grab().save(folder + '/' + name + QStringLiteral("-strip.png")));
        }
    };

private slots:
    void benchHasItsDesignedSizeInLayoutUnits()
    {
        Pictures pictures;
        QCOMPARE(pictures.bench.Width(), 8535.0);
        QCOMPARE(pictures.bench.Height(), 7695.0);
    }

    void redMarkerStandsJustRightOfThirtyEight()
    {
        Pictures pictures;
        pictures.redraw(98);
        QVERIFY(pictures.strip->isVisibleTo(&pictures.bench));
        QCOMPARE(pictures.label->text(), QStringLiteral("41"));
        const QList<int> red = pictures.columnsOf(QColor(255, 0, 0));
        QVERIFY(!red.isEmpty());
        const double marker = pictures.columnOf(38.4895, 36);
        for (int column : red)
            QVERIFY2(qAbs(column + 0.5 - marker) <= 1.5, qPrintable(QString::number(column)));
        // Between the long marks for 38 and 39, nearer the 38.
        QVERIFY(red.first() > pictures.columnOf(38, 36) + 1);
        QVERIFY(red.last() < pictures.columnOf(38.5, 36));
        pictures.save(QStringLiteral("prism60-position98"));
    }

    void noMarkerWhileTheDeviationIsOffTheScale()
    {
        Pictures pictures;
        pictures.redraw(60); // red deviates about 51.31, off the 36..46 strip
        QVERIFY(pictures.columnsOf(QColor(255, 0, 0)).isEmpty());
        // The strip is there all the same: its long marks are drawn.
        QVERIFY(!pictures.columnsOf(QColor(100, 100, 100)).isEmpty());
        pictures.save(QStringLiteral("prism60-position60"));
    }

    void markerFollowsTheSelectedLine()
    {
        Pictures pictures;
        pictures.redraw(98, 5);
        QVERIFY(pictures.columnsOf(QColor(255, 0, 0)).isEmpty());
        const QList<int> purple = pictures.columnsOf(QColor(200, 50, 255));
        QVERIFY(!purple.isEmpty());
        QVERIFY(qAbs(purple.first() + 0.5 - pictures.columnOf(42.8998, 36)) <= 1.5);
    }

    void secondRedrawPaintsTheSamePictures()
    {
        Pictures pictures;
        pictures.redraw(98, 2);
        const QImage bench = pictures.bench.image().copy();
        const QImage strip = pictures.strip->image().copy();
        pictures.redraw(98, 2);
        QCOMPARE(pictures.bench.image(), bench);
        QCOMPARE(pictures.strip->image(), strip);
    }

    void beamIsWhiteAndFivePixelsWide()
    {
        Pictures pictures;
        pictures.redraw(60);
        const QImage &image = pictures.bench.image();
        const qreal ratio = image.devicePixelRatio();
        // Across the beam between the source and the dial.
        const int column = qRound(image.width() * (-3000 + 4267.5) / 8535);
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            white += image.pixelColor(column, y).lightness() > 100;
        QVERIFY2(white >= 5 * ratio && white <= 6 * ratio, qPrintable(QString::number(white)));
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::ScenePicturesTest)
#include "scene_pictures_test.moc"
