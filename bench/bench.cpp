// How fast Quorvane does its job, beside the floor Qt itself sets:
//   trace          the ray trace alone (every step, six lines), 60 degrees at 98
//   redraw         one RedrawScene (bench and strip) on the Qt pictures,
//                  at the designed size and zoomed to fit the screen: painted
//                  whole, and for one scroll step (back and forth between
//                  two positions), which paints only what changed
//   floor          the same lines, circle and box drawn straight onto bare
//                  QImages of the same sizes with one QPainter each
//   loupe step     the reading loupe redrawn for one step of the scroll bar
//   scroll step    an arrow key on the real window's scroll bar, until the
//                  repaint has been delivered, at the designed size and
//                  zoomed to fit the screen (the loupe shown)
// The screen and its device pixel ratio are the platform's: scripts/bench
// runs it on 1920 x 1080 and on 3840 x 2160 at a ratio of 2.
#include "control_table.h"
#include "form1.h"
#include "layout_units.h"
#include "list_combo.h"
#include "picture_box.h"
#include "scene.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <vector>

namespace quorvane {
namespace {

// The designed bench with the middle glass, turned to a scroll position.
BenchState TurnedBench(int position)
{
    BenchState state = DesignedBench(0.5);
    RotateToScrollPosition(state, position);
    return state;
}

// The zoom a benchmark runs at: the designed size, or the frame fitted to the
// screen.
enum class Zoom { Designed, FitToScreen };

double ZoomFactor(Zoom zoom)
{
    const QWidget device; // the screen's logical resolution
    return zoom == Zoom::Designed ? 1 : FitZoom(QGuiApplication::primaryScreen()->size(), device);
}

// A picture at its designed size times the zoom.
void Place(PictureBox &picture, const char *name, double zoom)
{
    picture.setPlace({QPointF(), ControlNamed(name).place.size()}, zoom);
}

// The pictures at their designed sizes times the zoom, with the bench's
// coordinates.
struct Pictures {
    PictureBox bench{kBenchBackground};
    PictureBox strip{kStripBackground};
    PictureBox loupe{kStripBackground};
    explicit Pictures(double zoom)
    {
        Place(bench, "Picture1", zoom);
        Place(strip, "Picture2", zoom);
        Place(loupe, "Loupe", zoom);
        const BenchState state = DesignedBench(0.5);
        bench.Scale(-state.HalfWidth, state.HalfHeight, state.HalfWidth, -state.HalfHeight);
    }
};

void NoLabel(std::string_view) {}

void Trace(benchmark::State &run)
{
    const BenchState start = TurnedBench(98);
    for (auto _ : run) {
        BenchState state = start;
        benchmark::DoNotOptimize(TraceBench(state, 0));
    }
}

void Redraw(benchmark::State &run, Zoom zoom)
{
    Pictures pictures(ZoomFactor(zoom));
    BenchState state = TurnedBench(98);
    for (auto _ : run) {
        pictures.bench.forgetDrawing();
        pictures.strip.forgetDrawing();
        RedrawScene(state, 0, pictures.bench, {pictures.strip, NoLabel});
        benchmark::DoNotOptimize(pictures.bench.image().constBits());
    }
    run.counters["ratio"] = pictures.bench.devicePixelRatioF();
    run.counters["zoom"] = pictures.bench.zoom();
}

void RedrawStep(benchmark::State &run, Zoom zoom)
{
    Pictures pictures(ZoomFactor(zoom));
    std::array<BenchState, 2> states = {TurnedBench(98), TurnedBench(99)};
    std::size_t next = 0;
    for (auto _ : run) {
        RedrawScene(states[next], 0, pictures.bench, {pictures.strip, NoLabel});
        next = 1 - next;
        benchmark::DoNotOptimize(pictures.bench.image().constBits());
    }
    run.counters["ratio"] = pictures.bench.devicePixelRatioF();
    run.counters["zoom"] = pictures.bench.zoom();
}

// The loupe as one scroll step redraws it: for the deviations of the next
// position, back and forth between two.
void LoupeStep(benchmark::State &run)
{
    Pictures pictures(1);
    BenchState state = TurnedBench(98);
    const std::array<RayTrace, 2> steps = {TraceBench(state, 0), TraceBench(state = TurnedBench(99), 0)};
    const int origin = ScaleOrigin(steps[0].n[0], state.ApexAngle);
    std::size_t next = 0;
    for (auto _ : run) {
        DrawLoupe(pictures.loupe, origin, steps[next].D, 0);
        next = 1 - next;
        benchmark::DoNotOptimize(pictures.loupe.image().constBits());
    }
}

// What one redraw paints, in pixels: every line with its pen, the circle and
// the box, captured once and replayed onto bare images.
class Capture : public DrawingSurface {
public:
    struct Shape {
        LineShape kind;
        bool circle;
        QPointF from, to;
        double radius;
        QPen pen;
        bool smooth;
    };

    Capture(QSizeF pixels, double zoom) : m_map(pixels), m_zoom(zoom) {}
    std::vector<Shape> shapes;

    double Width() const override { return 0; }
    double Height() const override { return 0; }
    void Scale(float x1, float y1, float x2, float y2) override { m_map = CoordinateMap(m_map.area(), x1, y1, x2, y2); }
    void Line(float x1, float y1, float x2, float y2, Colour c, LineShape shape) override
    {
        const QPointF from = m_map.toPixels(x1, y1);
        const QPointF to = m_map.toPixels(x2, y2);
        shapes.push_back(
            {shape, false, from, to, 0, PicturePen(c, m_width, m_style, m_zoom), IsSmoothed(from, to, shape)});
    }
    using DrawingSurface::Line;
    void Circle(float x, float y, float r, Colour c) override
    {
        shapes.push_back(
            {LineShape::Segment, true, m_map.toPixels(x, y), {}, r * m_map.xScale(), PicturePen(c, m_width, m_style, m_zoom), true});
    }
    void Print(float, float, std::string_view, Colour) override {}
    void Cls() override {}
    void Refresh() override {}
    void DrawWidth(int pixels) override { m_width = pixels; }
    void DrawStyle(PenStyle style) override { m_style = style; }
    void Visible(bool) override {}

private:
    CoordinateMap m_map;
    double m_zoom;
    int m_width = 1;
    PenStyle m_style = PenStyle::Solid;
};

void Replay(QImage &image, QColor background, const std::vector<Capture::Shape> &shapes)
{
    image.fill(background);
    QPainter painter(&image);
    for (const Capture::Shape &shape : shapes) {
        painter.setRenderHint(QPainter::Antialiasing, shape.smooth);
        painter.setPen(shape.pen);
        if (shape.circle)
            painter.drawEllipse(shape.from, shape.radius, shape.radius);
        else if (shape.kind == LineShape::Box)
            painter.drawRect(QRectF(shape.from, shape.to).normalized());
        else
            painter.drawLine(shape.from, shape.to);
    }
}

void Floor(benchmark::State &run, Zoom zoom)
{
    Pictures pictures(ZoomFactor(zoom));
    Capture bench(pictures.bench.size(), pictures.bench.zoom());
    Capture strip(pictures.strip.size(), pictures.strip.zoom());
    BenchState state = TurnedBench(98);
    bench.Scale(-state.HalfWidth, state.HalfHeight, state.HalfWidth, -state.HalfHeight);
    RedrawScene(state, 0, bench, {strip, NoLabel});

    const qreal ratio = pictures.bench.devicePixelRatioF();
    QImage benchImage(pictures.bench.size() * ratio, QImage::Format_RGB32);
    QImage stripImage(pictures.strip.size() * ratio, QImage::Format_RGB32);
    benchImage.setDevicePixelRatio(ratio);
    stripImage.setDevicePixelRatio(ratio);
    for (auto _ : run) {
        Replay(benchImage, ToQColor(kBenchBackground), bench.shapes);
        Replay(stripImage, ToQColor(kStripBackground), strip.shapes);
        benchmark::DoNotOptimize(benchImage.constBits());
    }
    run.counters["shapes"] = static_cast<double>(bench.shapes.size() + strip.shapes.size());
    run.counters["ratio"] = ratio;
}

void ScrollStep(benchmark::State &run, Zoom zoom)
{
    Form1 form([] { return kSampleCount / 2; });
    form.show();
    auto *prisms = form.findChild<ListCombo *>(QStringLiteral("Combo2"));
    auto *scrollBar = form.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    auto *bench = form.findChild<QWidget *>(QStringLiteral("Picture1"));
    prisms->setCurrentIndex(0);
    emit prisms->Click();
    scrollBar->setValue(98);
    scrollBar->setFocus();
    form.setZoom(ZoomFactor(zoom));
    // The loupe shown, as when the student reads the scale through it.
    QTest::keyClick(scrollBar, Qt::Key_M);
    QCoreApplication::processEvents();

    // Counts the bench's paint events as they are delivered.
    struct PaintWatch : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    bench->installEventFilter(&watch);

    Qt::Key key = Qt::Key_Right;
    for (auto _ : run) {
        const int before = watch.paints;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(scrollBar, &press);
        QApplication::sendEvent(scrollBar, &release);
        while (watch.paints == before)
            QCoreApplication::processEvents();
        key = key == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
    bench->removeEventFilter(&watch);
    run.counters["zoom"] = form.zoom();
}

BENCHMARK(Trace);
BENCHMARK_CAPTURE(Redraw, designed, Zoom::Designed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, designed, Zoom::Designed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, fit, Zoom::FitToScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RedrawStep, designed, Zoom::Designed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RedrawStep, fit, Zoom::FitToScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Floor, fit, Zoom::FitToScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoupeStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollStep, designed, Zoom::Designed)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScrollStep, fit, Zoom::FitToScreen)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvane

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
