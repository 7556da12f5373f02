// The bench and the strip as the Qt pictures render them: where the marker
// stands on the real strip, and PNG artefacts of the rendered scene.
#include "designed_pictures.h"
#include "exactly.h"
#include "image_columns.h"

#include <QDir>
#include <QTest>

namespace quorvane {

using testing::DesignedPictures;
using testing::StripColumn;

namespace {

constexpr int kPrism60 = 0;

// The strip's device-pixel columns that hold a pixel of this colour.
QList<int> StripColumnsOf(const DesignedPictures &pictures, QColor colour)
{
    return testing::ColumnsHolding(pictures.strip->image(), colour);
}

// The device-pixel column of a degree on the 60 degree prism's strip (36 to 46).
double Column60(const DesignedPictures &pictures, double degrees)
{
    return StripColumn(degrees, 36, pictures.strip->image().width());
}

void Save(DesignedPictures &pictures, const QString &name)
{
    const QString folder = QStringLiteral(QUORVANE_ARTEFACT_DIR);
    QDir().mkpath(folder);
    QVERIFY(pictures.bench.grab().save(folder + '/' + name + QStringLiteral("-bench.png")));
    QVERIFY(pictures.strip->grab().save(folder + '/' + name + QStringLiteral("-strip.png")));
}

} // namespace

class ScenePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void benchHasItsDesignedSizeInLayoutUnits()
    {
        DesignedPictures pictures;
        QCOMPARE_EXACTLY(pictures.bench.Width(), 8535);
        QCOMPARE_EXACTLY(pictures.bench.Height(), 7695);
    }

    void redMarkerStandsJustRightOfThirtyEight()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 98);
        QVERIFY(pictures.strip->isVisibleTo(&pictures.bench));
        QCOMPARE(pictures.label->text(), QStringLiteral("41"));
        const QList<int> red = StripColumnsOf(pictures, QColor(255, 0, 0));
        QVERIFY(!red.isEmpty());
        const double marker = Column60(pictures, 38.4895);
        for (int column : red)
            QVERIFY2(qAbs(column + 0.5 - marker) <= 1.5, qPrintable(QString::number(column)));
        // Between the long marks for 38 and 39, nearer the 38.
        QVERIFY(red.first() > Column60(pictures, 38) + 1);
        QVERIFY(red.last() < Column60(pictures, 38.5));
        Save(pictures, QStringLiteral("prism60-position98"));
    }

    void noMarkerWhileTheDeviationIsOffTheScale()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 60); // red deviates about 51.31, off the 36..46 strip
        QVERIFY(StripColumnsOf(pictures, QColor(255, 0, 0)).isEmpty());
        // The strip is there all the same: its long marks are drawn.
        QVERIFY(!StripColumnsOf(pictures, QColor(100, 100, 100)).isEmpty());
        Save(pictures, QStringLiteral("prism60-position60"));
    }

    void markerFollowsTheSelectedLine()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 98, 5);
        QVERIFY(StripColumnsOf(pictures, QColor(255, 0, 0)).isEmpty());
        const QList<int> purple = StripColumnsOf(pictures, QColor(200, 50, 255));
        QVERIFY(!purple.isEmpty());
        QVERIFY(qAbs(purple.first() + 0.5 - Column60(pictures, 42.8998)) <= 1.5);
    }

    void secondRedrawPaintsTheSamePictures()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 98, 2);
        const QImage bench = pictures.bench.image().copy();
        const QImage strip = pictures.strip->image().copy();
        pictures.redraw(kPrism60, 98, 2);
        QCOMPARE(pictures.bench.image(), bench);
        QCOMPARE(pictures.strip->image(), strip);
    }

    void beamIsWhiteAndFivePixelsWide()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 60);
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
