// How fast Quorvane does its job, beside the floor Qt itself sets:
//   trace          the ray trace alone (every step, six lines), 60 degrees at 98
//   redraw         one full RedrawScene (bench and strip) on the Qt pictures
//   floor          the same lines, circle and box drawn straight onto bare
//                  QImages of the same sizes with one QPainter each
//   scroll step    an arrow key on the real window's scroll bar, until the
//                  repaint has been delivered
// The device pixel ratio is the screen's: run with QT_SCALE_FACTOR=2 for 2.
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
#include <QScrollBar>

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

// The two pictures at their designed sizes, with the bench's coordinates.
struct Pictures {
    PictureBox bench{kBenchBackground};
    PictureBox strip{kStripBackground};
    Pictures()
    {
        bench.resize(LayoutToPixels(ControlNamed("Picture1").place, bench).size());
        strip.resize(LayoutToPixels(ControlNamed("Picture2").place, strip).size());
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

void Redraw(benchmark::State &run)
{
    Pictures pictures;
    BenchState state = TurnedBench(98);
    for (auto _ : run) {
        RedrawScene(state, 0, pictures.bench, {pictures.strip, NoLabel});
        benchmark::DoNotOptimize(pictures.bench.image().constBits());
    }
    run.counters["ratio"] = pictures.bench.devicePixelRatioF();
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

    explicit Capture(QSizeF pixels) : m_map(pixels) {}
    std::vector<Shape> shapes;

    double Width() const override { return 0; }
    double Height() const override { return 0; }
    void Scale(float x1, float y1, float x2, float y2) override { m_map = CoordinateMap(m_map.area(), x1, y1, x2, y2); }
    void Line(float x1, float y1, float x2, float y2, Colour c, LineShape shape) override
    {
        const QPointF from = m_map.toPixels(x1, y1);
        const QPointF to = m_map.toPixels(x2, y2);
        shapes.push_back({shape, false, from, to, 0, PicturePen(c, m_width, m_style), IsSmoothed(from, to, shape)});
    }
    using DrawingSurface::Line;
    void Circle(float x, float y, float r, Colour c) override
    {
        shapes.push_back(
            {LineShape::Segment, true, m_map.toPixels(x, y), {}, r * m_map.xScale(), PicturePen(c, m_width, m_style), true});
    }
    void Cls() override {}
    void Refresh() override {}
    void DrawWidth(int pixels) override { m_width = pixels; }
    void DrawStyle(PenStyle style) override { m_style = style; }
    void Visible(bool) override {}

private:
    CoordinateMap m_map;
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

void Floor(benchmark::State &run)
{
    Pictures pictures;
    Capture bench(pictures.bench.size());
    Capture strip(pictures.strip.size());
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

void ScrollStep(benchmark::State &run)
{
    Form1 form([] { return 0.5; });
    form.show();
    auto *prisms = form.findChild<ListCombo *>(QStringLiteral("Combo2"));
    auto *scrollBar = form.findChild<QScrollBar *>(QStringLiteral("HScroll1"));
    auto *bench = form.findChild<QWidget *>(QStringLiteral("Picture1"));
    prisms->setCurrentIndex(0);
    emit prisms->Click();
    scrollBar->setValue(98);
    scrollBar->setFocus();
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
}

} // namespace
} // namespace quorvane

BENCHMARK(quorvane::Trace);
BENCHMARK(quorvane::Redraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(quorvane::Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(quorvane::ScrollStep)->Unit(benchmark::kMicrosecond);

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
