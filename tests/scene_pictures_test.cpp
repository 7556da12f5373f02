// The bench and the strip as the Qt pictures render them: where the marker
// stands on the real strip, and PNG artefacts of the rendered scene. The
// bench's size, the 60 degree prism's label and deviations, and the marks'
// colours are written out as designed: checking the pictures against the
// design is the point.
#include "designed_pictures.h"
#include "exactly.h"
#include "image_columns.h"
#include "named_rows.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace quorvane {

using testing::BenchColumn;
using testing::DesignedPictures;
using testing::LineNamed;
using testing::PrismWithApex;
using testing::StripColumn;

namespace {

constexpr int kPrism60 = PrismWithApex(60);

// The strip's device-pixel columns that hold a pixel of this colour.
QList<int> StripColumnsOf(const DesignedPictures &pictures, QColor colour)
{
    return testing::ColumnsHolding(pictures.strip->image(), colour);
}

// The device-pixel column of a degree on the 60 degree prism's strip.
double Column60(const DesignedPictures &pictures, double degrees)
{
    return StripColumn(degrees, kPrisms[kPrism60].scaleOrigin, pictures.strip->image().width());
}

void Save(DesignedPictures &pictures, const QString &name)
{
    const QString folder = QStringLiteral(QUORVANE_ARTEFACT_DIR);
    QDir().mkpath(folder);
    QVERIFY(pictures.bench.grab().save(folder + '/' + name + QStringLiteral("-bench.png")));
    QVERIFY(pictures.strip->grab().save(folder + '/' + name + QStringLiteral("-strip.png")));
    QVERIFY(pictures.loupe->grab().save(folder + '/' + name + QStringLiteral("-loupe.png")));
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

    void anArrowAtTheEndPointsToAMarkOffTheScale()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 60); // red deviates about 51.31, off the 36..46 strip
        // No mark, but a red arrow near the right end, a third of a degree
        // long, pointing the way to it.
        const QList<int> red = StripColumnsOf(pictures, QColor(255, 0, 0));
        QVERIFY(!red.isEmpty());
        QVERIFY2(red.first() >= Column60(pictures, 45.65) - 1, qPrintable(QString::number(red.first())));
        QVERIFY2(red.last() <= Column60(pictures, 45.95) + 1, qPrintable(QString::number(red.last())));
        QVERIFY(red.size() >= Column60(pictures, 45.9) - Column60(pictures, 45.7));
        // The strip is there all the same: its long marks are drawn.
        QVERIFY(!StripColumnsOf(pictures, QColor(100, 100, 100)).isEmpty());
        Save(pictures, QStringLiteral("prism60-position60"));
    }

    void markerFollowsTheSelectedLine()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 98, LineNamed("PURPLE"));
        QVERIFY(StripColumnsOf(pictures, QColor(255, 0, 0)).isEmpty());
        const QList<int> purple = StripColumnsOf(pictures, QColor(200, 50, 255));
        QVERIFY(!purple.isEmpty());
        QVERIFY(qAbs(purple.first() + 0.5 - Column60(pictures, 42.8998)) <= 1.5);
    }

    void secondRedrawPaintsTheSamePictures()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, 98, LineNamed("GREEN"));
        const QImage bench = pictures.bench.image().copy();
        const QImage strip = pictures.strip->image().copy();
        pictures.redraw(kPrism60, 98, LineNamed("GREEN"));
        QCOMPARE(pictures.bench.image(), bench);
        QCOMPARE(pictures.strip->image(), strip);
    }

    void loupeAgreesWithTheStrip_data()
    {
        QTest::addColumn<int>("prism");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("line");
        QTest::newRow("60 degrees at 98, RED") << PrismWithApex(60) << 98 << LineNamed("RED");
        QTest::newRow("60 degrees at 98, PURPLE") << PrismWithApex(60) << 98 << LineNamed("PURPLE");
        QTest::newRow("60 degrees at 86, GREEN") << PrismWithApex(60) << 86 << LineNamed("GREEN");
        QTest::newRow("50 degrees at 90, YELLOW") << PrismWithApex(50) << 90 << LineNamed("YELLOW");
        QTest::newRow("40 degrees at 80, BLUE-GREEN") << PrismWithApex(40) << 80 << LineNamed("BLUE-GREEN");
        QTest::newRow("40 degrees at 66, BLUE") << PrismWithApex(40) << 66 << LineNamed("BLUE");
    }

    void loupeAgreesWithTheStrip()
    {
        QFETCH(int, prism);
        QFETCH(int, position);
        QFETCH(int, line);
        DesignedPictures pictures;
        pictures.redraw(prism, position, line);
        BenchState traced = pictures.state;
        const RayTrace trace = TraceBench(traced, prism);
        const double deviation = trace.D[line];
        const int origin = ScaleOrigin(trace.n[0], traced.ApexAngle);
        QVERIFY2(deviation > origin && deviation < origin + 10, "the case's mark is on the scale");

        const QImage &strip = pictures.strip->image();
        const QImage &loupe = pictures.loupe->image();
        QCOMPARE(loupe.width(), strip.width()); // as wide as the strip: four times larger
        // The loupe looks at 2.5 degrees centred on the mark, within the scale.
        const double left = std::clamp(deviation - 1.25, double(origin), origin + 7.5);
        const auto loupeColumn = [&](double degrees) { return (degrees - left) / 2.5 * loupe.width(); };

        // The mark at the same degree on both, to a pixel of each.
        const QColor marker = ToQColor(kLines[line].markerColour);
        const QList<int> onStrip = testing::ColumnsHolding(strip, marker);
        const QList<int> inLoupe = testing::ColumnsHolding(loupe, marker);
        QVERIFY(!onStrip.isEmpty() && !inLoupe.isEmpty());
        for (int column : onStrip)
            QVERIFY2(qAbs(column + 0.5 - StripColumn(deviation, origin, strip.width())) <= 1.5,
                     qPrintable(QStringLiteral("strip column %1").arg(column)));
        for (int column : inLoupe)
            QVERIFY2(qAbs(column + 0.5 - loupeColumn(deviation)) <= 1.5,
                     qPrintable(QStringLiteral("loupe column %1").arg(column)));

        // The whole degrees in view, where the strip has them: the long marks
        // alone reach 4.5 units above the axis.
        const QColor graduation(100, 100, 100);
        const int row = qRound((10 - 4.5) / 20 * loupe.height());
        QList<int> longMarks;
        for (int x = 0; x < loupe.width(); ++x)
            if (loupe.pixelColor(x, row) == graduation)
                longMarks << x;
        QList<int> expected;
        for (int degree = int(std::ceil(left)); degree <= left + 2.5; ++degree) {
            expected << qBound(0, int(loupeColumn(degree)), loupe.width() - 1);
            const int stripColumn = qBound(0, int(StripColumn(degree, origin, strip.width())), strip.width() - 1);
            QVERIFY2(testing::ColumnsHolding(strip.copy(stripColumn - 1, 0, 3, strip.height()), graduation).size() > 0,
                     qPrintable(QStringLiteral("no long mark on the strip at %1").arg(degree)));
        }
        QCOMPARE(longMarks.size(), expected.size() * qRound(loupe.devicePixelRatio()));
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qAbs(longMarks[i * qRound(loupe.devicePixelRatio())] - expected[i]) <= 1,
                     qPrintable(QStringLiteral("long mark at column %1, expected %2")
                                    .arg(longMarks[i * qRound(loupe.devicePixelRatio())])
                                    .arg(expected[i])));
        Save(pictures, QStringLiteral("loupe-prism%1-position%2-line%3").arg(prism).arg(position).arg(line));
    }

    void beamIsWhiteAndFivePixelsWide()
    {
        DesignedPictures pictures;
        pictures.redraw(kPrism60, kStartScrollPosition);
        const QImage &image = pictures.bench.image();
        const qreal ratio = image.devicePixelRatio();
        // Across the beam between the source and the dial.
        const int column = qRound(BenchColumn(-3000, pictures.state, image.width()));
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            white += image.pixelColor(column, y).lightness() > 100;
        QVERIFY2(white >= 5 * ratio && white <= 6 * ratio, qPrintable(QString::number(white)));
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::ScenePicturesTest)
#include "scene_pictures_test.moc"
