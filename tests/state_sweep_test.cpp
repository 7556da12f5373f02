// Every reachable state drawn on the Qt pictures: every prism, scroll
// position and selected line, with the glass at both ends and the middle of
// its range. No error message, no coordinate that is not a finite number, the
// marker either on the strip in its column or honestly clipped away, and
// nothing of the bench under the reading loupe.
#include "checked_surface.h"
#include "designed_pictures.h"
#include "error_box.h"
#include "image_columns.h"

#include <QTest>

#include <cmath>

namespace quorvane {

using testing::CheckedSurface;
using testing::ColumnsHolding;
using testing::DesignedPictures;
using testing::StripColumn;

namespace {

bool IsAllBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return true;
}

} // namespace

class StateSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyStateDrawsCleanly_data()
    {
        QTest::addColumn<int>("prism");
        QTest::addColumn<double>("r");
        const double lastR = std::nextafter(1.0, 0.0);
        for (int prism = 0; prism < kPrismCount; ++prism) {
            for (double r : {0.0, 0.5, lastR}) {
                const QByteArray name = QByteArrayLiteral("prism ") + QByteArray::number(prism) +
                                        QByteArrayLiteral(" glass offset ") +
                                        QByteArray::number(DesignedBench(r).GlassOffset, 'f', 4);
                QTest::newRow(name.constData()) << prism << r;
            }
        }
    }

    void everyStateDrawsCleanly()
    {
        QFETCH(int, prism);
        QFETCH(double, r);
        QStringList errors;
        const ErrorSink previous =
            SetErrorSink([&errors](std::string_view text) { errors << QString::fromUtf8(text); });

        DesignedPictures pictures(r);
        CheckedSurface bench(pictures.bench);
        CheckedSurface strip(*pictures.strip);
        CheckedSurface loupe(*pictures.loupe);
        const ScaleStrip checkedStrip{strip, pictures.scaleStrip().setLabel, &loupe};
        const QImage &stripImage = pictures.strip->image();
        // Where the loupe lies over the bench, in the bench image's pixels.
        const qreal ratio = pictures.bench.devicePixelRatioF();
        const QRect underLoupe(pictures.loupe->geometry().topLeft() * ratio, pictures.loupe->size() * ratio);

        int marked = 0;
        int clipped = 0;
        for (int position = kFirstScrollPosition; position <= kLastScrollPosition; ++position) {
            for (int line = 0; line < kLineCount; ++line) {
                RotateToScrollPosition(pictures.state, position);
                SelectLine(pictures.state, line);
                RedrawScene(pictures.state, prism, bench, checkedStrip);

                const QString where = QStringLiteral("position %1 line %2").arg(position).arg(line);
                QVERIFY2(errors.isEmpty(), qPrintable(where + ": " + errors.join(", ")));
                QVERIFY2(bench.problems.empty() && strip.problems.empty() && loupe.problems.empty(),
                         qPrintable(where));
                // The loupe lies where the bench is always empty: it never
                // hides a ray.
                QVERIFY2(IsAllBlack(pictures.bench.image().copy(underLoupe)),
                         qPrintable(where + ": the bench draws under the loupe"));

                // Where the marker must be, from the trace of the same state.
                BenchState traced = pictures.state;
                const RayTrace trace = TraceBench(traced, prism);
                const int origin = ScaleOrigin(trace.n[0], traced.ApexAngle);
                QCOMPARE(pictures.label->text(), QString::fromStdString(ScaleLabel(origin)));
                const double deviation = trace.D[line];
                const QList<int> columns = ColumnsHolding(stripImage, ToQColor(kLines[line].markerColour));
                const double expected = StripColumn(deviation, origin, stripImage.width());
                const double margin = 1.0 / stripImage.width() * 10; // a pixel, in degrees
                if (deviation > origin + margin && deviation < origin + 10 - margin) {
                    QVERIFY2(!columns.isEmpty(), qPrintable(where + ": no marker"));
                    for (int column : columns)
                        QVERIFY2(std::abs(column + 0.5 - expected) <= 1.5, qPrintable(where));
                    ++marked;
                } else if (deviation < origin - margin || deviation > origin + 10 + margin) {
                    // No mark, but the arrow at the end on the mark's side,
                    // within its last third of a degree.
                    QVERIFY2(!columns.isEmpty(), qPrintable(where + ": no arrow to a mark off the scale"));
                    const bool right = deviation > origin + 10;
                    const double end = StripColumn(right ? origin + 10 : origin, origin, stripImage.width());
                    const double reach = StripColumn(origin + 0.35, origin, stripImage.width()) + 1;
                    for (int column : columns)
                        QVERIFY2(std::abs(column + 0.5 - end) <= reach, qPrintable(where + ": the arrow is not at its end"));
                    ++clipped;
                }
            }
        }
        SetErrorSink(previous);
        // The sweep saw both kinds of state.
        QVERIFY(marked > 0);
        QVERIFY(clipped > 0);
    }
};

} // namespace quorvane

QTEST_MAIN(quorvane::StateSweepTest)
#include "state_sweep_test.moc"
