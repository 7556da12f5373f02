#include "picture_box.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorvane {

// The side of the squares, in the picture's pixels, by which a changed area
// is gathered: small enough to follow a slanted ray closely, large enough to
// keep the area a few hundred rectangles.
constexpr int kTile = 16;
// The rows of squares gathered into one rectangle of the screen's update.
constexpr int kBandRows = 4;

// The picture cut into squares of kTile pixels, each marked once a change
// may reach it.
class ChangedSquares {
public:
    explicit ChangedSquares(QSize picture)
        : m_whole(QPoint(0, 0), picture), m_across((picture.width() + kTile - 1) / kTile),
          m_down((picture.height() + kTile - 1) / kTile), m_marked(static_cast<std::size_t>(m_across) * m_down, 0)
    {
    }

    void mark(const QRectF &rect)
    {
        forEachSquare(rect, [this](std::size_t square) {
            m_count += !m_marked[square];
            m_marked[square] = 1;
        });
    }

    bool anyMarked(const QRectF &rect) const
    {
        bool marked = false;
        forEachSquare(rect, [&](std::size_t square) { marked = marked || m_marked[square]; });
        return marked;
    }

    bool none() const { return m_count == 0; }
    bool most() const { return 2 * m_count > m_across * m_down; }

    // The marked squares as runs along each row: rectangles sorted by y then
    // x, of one height per row, neither overlapping nor touching side by
    // side, as QRegion::setRects asks.
    QRegion region() const
    {
        std::vector<QRect> rects;
        for (int y = 0; y < m_down; ++y) {
            for (int x = 0; x < m_across;) {
                if (!at(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < m_across && at(x, y))
                    ++x;
                rects.push_back(QRect(start * kTile, y * kTile, (x - start) * kTile, kTile) & m_whole);
            }
        }
        QRegion area;
        area.setRects(rects.data(), static_cast<int>(rects.size()));
        return area;
    }

    // The marked squares gathered into bands of kBandRows rows: in each
    // band, the rectangle from the first to the last marked square across
    // and down. It holds a little more than the squares, in a few
    // rectangles rather than the hundreds that a slanted ray makes, each of
    // which the screen's update would handle and send apart.
    QRegion bands() const
    {
        QRegion area;
        for (int top = 0; top < m_down; top += kBandRows) {
            QRect band;
            for (int y = top; y < std::min(top + kBandRows, m_down); ++y) {
                for (int x = 0; x < m_across; ++x) {
                    if (at(x, y))
                        band |= QRect(x * kTile, y * kTile, kTile, kTile);
                }
            }
            area += band & m_whole;
        }
        return area;
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_across + x; }
    bool at(int x, int y) const { return m_marked[index(x, y)]; }

    // Gives f the index of every square that the rectangle reaches.
    template <typename F>
    void forEachSquare(const QRectF &rect, F f) const
    {
        if (m_marked.empty())
            return;
        // (A coordinate that is not a number falls into the first square.)
        const auto square = [](double pixels, int count) {
            const double at = std::floor(pixels / kTile);
            return at >= count - 1 ? count - 1 : at > 0 ? static_cast<int>(at) : 0;
        };
        const int right = square(rect.right(), m_across);
        const int bottom = square(rect.bottom(), m_down);
        for (int y = square(rect.top(), m_down); y <= bottom; ++y)
            for (int x = square(rect.left(), m_across); x <= right; ++x)
                f(index(x, y));
    }

    QRect m_whole;
    int m_across;
    int m_down;
    std::vector<char> m_marked;
    int m_count = 0;
};

namespace {

// Copies the pixels of an area given in device pixels between two images of
// the same size, in the picture's format (32 bits a pixel).
void CopyPixels(const QImage &from, QImage &to, const QRegion &area)
{
    for (const QRect &rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memcpy(reinterpret_cast<QRgb *>(to.scanLine(y)) + rect.left(),
                        reinterpret_cast<const QRgb *>(from.constScanLine(y)) + rect.left(),
                        static_cast<std::size_t>(rect.width()) * sizeof(QRgb));
    }
}

// Fills an area given in device pixels with a colour, in the picture's
// format.
void FillPixels(QImage &image, const QRegion &area, const QColor &colour)
{
    const QRgb pixel = colour.rgb();
    for (const QRect &rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)) + rect.left(), rect.width(), pixel);
    }
}

bool SamePoint(const QPointF &a, const QPointF &b)
{
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace

QPen PicturePen(Colour colour, int width, PenStyle style, double zoom)
{
    return QPen(ToQColor(colour), qMax(1, qRound(width * zoom)),
                style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
}

bool IsSmoothed(const QPointF &from, const QPointF &to, LineShape shape)
{
    return shape == LineShape::Segment && from.x() != to.x() && from.y() != to.y();
}

PictureBox::PictureBox(Colour background, QWidget *parent)
    : QWidget(parent), m_background(ToQColor(background))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPlace(const QRectF &units, double zoom)
{
    m_zoom = zoom;
    m_pen.reset();
    m_designedSize = units.size();
    setGeometry(LayoutToPixels(units, *this, zoom));
}

double PictureBox::Width() const
{
    return m_designedSize ? m_designedSize->width() : LayoutUnitsAcross(width(), *this);
}

double PictureBox::Height() const
{
    return m_designedSize ? m_designedSize->height() : LayoutUnitsDown(height(), *this);
}

void PictureBox::Scale(float x1, float y1, float x2, float y2)
{
    m_map = CoordinateMap(size(), x1, y1, x2, y2);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, Colour colour, LineShape shape)
{
    beginStroke();
    Stroke stroke;
    stroke.from = m_map.toPixels(x1, y1);
    stroke.to = m_map.toPixels(x2, y2);
    stroke.pen = pen(colour);
    stroke.smoothed = IsSmoothed(stroke.from, stroke.to, shape);
    if (shape == LineShape::Box) {
        stroke.kind = Stroke::Kind::Box;
    } else if (const auto visible = m_map.clipped({stroke.from, stroke.to}, stroke.pen.widthF())) {
        stroke.from = visible->p1();
        stroke.to = visible->p2();
    } else {
        return;
    }
    m_drawing.push_back(std::move(stroke));
}

void PictureBox::Circle(float x, float y, float radius, Colour colour)
{
    beginStroke();
    Stroke stroke;
    stroke.kind = Stroke::Kind::Circle;
    stroke.from = m_map.toPixels(x, y);
    stroke.radius = radius * m_map.xScale();
    stroke.pen = pen(colour);
    stroke.smoothed = true;
    m_drawing.push_back(std::move(stroke));
}

void PictureBox::Print(float x, float y, std::string_view text, Colour colour)
{
    beginStroke();
    Stroke stroke;
    stroke.kind = Stroke::Kind::Text;
    stroke.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    stroke.font = font();
    stroke.pen = QPen(ToQColor(colour));
    // Centred on the point, but moved inward where it would cross the
    // picture's edge (the loupe's numbers at its ends), so it shows whole.
    QRectF box = textBox(stroke.text, *stroke.font);
    box.moveCenter(m_map.toPixels(x, y));
    const QRectF area(QPointF(0, 0), QSizeF(m_image.size()) / m_image.devicePixelRatio());
    if (box.left() < area.left())
        box.moveLeft(area.left());
    else if (box.right() > area.right())
        box.moveRight(area.right());
    stroke.textBox = box;
    m_drawing.push_back(std::move(stroke));
}

void PictureBox::Cls()
{
    // The coordinates follow the picture's size, which may have changed
    // since the last drawing (while it was hidden, too).
    fitImage();
    m_drawing.clear();
    m_collecting = true;
    emit cleared();
}

void PictureBox::Refresh()
{
    if (!m_collecting)
        return;
    m_collecting = false;
    // (The image was fitted to the picture's size when the drawing began.)
    ChangedSquares changed(m_image.deviceIndependentSize().toSize());
    const std::size_t shared = m_imageMatchesShown ? markChanges(changed) : 0;
    // What lies under has changed: it is no longer the drawing's beginning.
    if (shared < m_underCount)
        keepUnder(0);
    const bool keepNewUnder = m_underCount == 0 && shared > 0 && shared == m_lastSharedLead;
    m_lastSharedLead = shared;
    const bool everything = !m_imageMatchesShown || changed.most();
    m_shown.swap(m_drawing);
    m_drawing.clear();
    m_imageMatchesShown = true;
    if (everything) {
        // Most of the picture: painted whole.
        if (m_underCount > 0)
            m_image = m_under;
        else
            m_image.fill(m_background);
        QPainter painter(&m_image);
        for (std::size_t i = m_underCount; i < m_shown.size(); ++i)
            paint(painter, m_shown[i]);
        painter.end();
        update();
    } else if (!changed.none()) {
        // Only the changed squares take new pixels, made on the scratch
        // image: what lies under them copied in, then every later stroke
        // that reaches them painted whole, in the drawing's order, just as
        // a whole painting paints it (a clip would round a smoothed edge a
        // little differently). So they hold exactly what a whole painting
        // would; what those strokes paint beyond them stays on the scratch.
        if (m_scratch.size() != m_image.size())
            m_scratch = QImage(m_image.size(), m_image.format());
        m_scratch.setDevicePixelRatio(m_image.devicePixelRatio());
        const QRegion pixels = QTransform::fromScale(m_image.devicePixelRatio(), m_image.devicePixelRatio())
                                   .map(changed.region()) &
                               m_image.rect();
        if (m_underCount > 0)
            CopyPixels(m_under, m_scratch, pixels);
        else
            FillPixels(m_scratch, pixels, m_background);
        QPainter painter(&m_scratch);
        for (std::size_t i = m_underCount; i < m_shown.size(); ++i) {
            bool reaches = false;
            forEachCover(m_shown[i], [&](const QRectF &piece) { reaches = reaches || changed.anyMarked(piece); });
            if (reaches)
                paint(painter, m_shown[i]);
        }
        painter.end();
        CopyPixels(m_scratch, m_image, pixels);
        update(changed.bands());
    }
    if (keepNewUnder)
        keepUnder(shared);
}

void PictureBox::keepUnder(std::size_t count)
{
    m_underCount = count;
    if (count == 0) {
        m_under = QImage();
        return;
    }
    m_under = QImage(m_image.size(), m_image.format());
    m_under.setDevicePixelRatio(m_image.devicePixelRatio());
    m_under.fill(m_background);
    QPainter painter(&m_under);
    for (std::size_t i = 0; i < count; ++i)
        paint(painter, m_shown[i]);
}

QRectF PictureBox::textBox(const QString &text, const QFont &font)
{
    if (font != m_textFont || m_textBoxes.size() > 1000) {
        m_textFont = font;
        m_textBoxes.clear();
    }
    auto box = m_textBoxes.constFind(text);
    if (box == m_textBoxes.cend()) {
        QRectF measured = QFontMetrics(font, &m_image).boundingRect(text);
        measured.moveCenter(QPointF(0, 0));
        box = m_textBoxes.insert(text, measured);
    }
    return *box;
}

void PictureBox::beginStroke()
{
    if (m_collecting)
        return;
    fitImage();
    m_drawing = m_shown;
    m_collecting = true;
}

void PictureBox::paint(QPainter &painter, const Stroke &stroke)
{
    painter.setPen(stroke.pen);
    switch (stroke.kind) {
    case Stroke::Kind::Segment:
        painter.setRenderHint(QPainter::Antialiasing, stroke.smoothed);
        painter.drawLine(stroke.from, stroke.to);
        break;
    case Stroke::Kind::Box:
        painter.setRenderHint(QPainter::Antialiasing, stroke.smoothed);
        painter.drawRect(QRectF(stroke.from, stroke.to).normalized());
        break;
    case Stroke::Kind::Circle:
        painter.setRenderHint(QPainter::Antialiasing, stroke.smoothed);
        painter.drawEllipse(stroke.from, stroke.radius, stroke.radius);
        break;
    case Stroke::Kind::Text:
        painter.setFont(*stroke.font);
        painter.drawText(stroke.textBox, Qt::AlignCenter, stroke.text);
        break;
    }
}

bool PictureBox::same(const Stroke &a, const Stroke &b)
{
    return a.kind == b.kind && SamePoint(a.from, b.from) && SamePoint(a.to, b.to) && a.radius == b.radius &&
           a.pen == b.pen && a.smoothed == b.smoothed && SamePoint(a.textBox.topLeft(), b.textBox.topLeft()) &&
           SamePoint(a.textBox.bottomRight(), b.textBox.bottomRight()) && a.text == b.text && a.font == b.font;
}

template <typename F>
void PictureBox::forEachCover(const Stroke &stroke, F f)
{
    // Half the pen, and two pixels for the smoothing and the rounding to
    // whole pixels.
    const double pad = stroke.pen.widthF() / 2 + 2;
    const auto grown = [](const QRectF &rect, double by) { return rect.adjusted(-by, -by, by, by); };
    switch (stroke.kind) {
    case Stroke::Kind::Segment: {
        const QLineF line(stroke.from, stroke.to);
        // Segments are clipped to the picture, so their pieces are few.
        const double length = line.length();
        const int pieces = length > kTile ? static_cast<int>(std::ceil(std::min(length, 1e6) / kTile)) : 1;
        for (int i = 0; i < pieces; ++i)
            f(grown(QRectF(line.pointAt(double(i) / pieces), line.pointAt(double(i + 1) / pieces)).normalized(), pad));
        return;
    }
    case Stroke::Kind::Box:
        f(grown(QRectF(stroke.from, stroke.to).normalized(), pad));
        return;
    case Stroke::Kind::Circle:
        f(grown(QRectF(stroke.from - QPointF(stroke.radius, stroke.radius), QSizeF(2 * stroke.radius, 2 * stroke.radius)),
                pad));
        return;
    case Stroke::Kind::Text:
        // Glyphs may reach a little beyond the font's bounding box.
        f(grown(stroke.textBox, 2 + stroke.textBox.height() / 4));
        return;
    }
}

std::size_t PictureBox::markChanges(ChangedSquares &changed) const
{
    // Strokes are compared place by place: a pixel outside every differing
    // stroke's cover is painted by the same strokes in the same order as
    // before, so it keeps its colour.
    const auto mark = [&changed](const Stroke &stroke) {
        forEachCover(stroke, [&changed](const QRectF &piece) { changed.mark(piece); });
    };
    const std::size_t count = std::max(m_shown.size(), m_drawing.size());
    std::size_t sharedLead = count;
    for (std::size_t i = 0; i < count; ++i) {
        const bool inShown = i < m_shown.size();
        const bool inDrawing = i < m_drawing.size();
        if (inShown && inDrawing && same(m_shown[i], m_drawing[i]))
            continue;
        sharedLead = std::min(sharedLead, i);
        if (inShown)
            mark(m_shown[i]);
        if (inDrawing)
            mark(m_drawing[i]);
    }
    return sharedLead;
}

void PictureBox::DrawWidth(int pixels)
{
    m_penWidth = pixels;
    m_pen.reset();
}

void PictureBox::DrawStyle(PenStyle style)
{
    m_penStyle = style;
    m_pen.reset();
}

const QPen &PictureBox::pen(Colour colour)
{
    // Made anew only when something changes it: most strokes share the
    // pen of the stroke before.
    if (!m_pen || m_pen->color() != ToQColor(colour))
        m_pen = PicturePen(colour, m_penWidth, m_penStyle, m_zoom);
    return *m_pen;
}

void PictureBox::Visible(bool visible)
{
    setVisible(visible);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // Only the exposed parts, copied from the retained image at its device
    // pixels, each under a clip of its own rectangle: under the exposed
    // region's many rectangles, the raster engine would blend the image
    // span by span instead of copying it (five times as long in a browser).
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(event->rect(), m_background);
        return;
    }
    const qreal ratio = m_image.devicePixelRatio();
    for (const QRect &exposed : event->region()) {
        painter.setClipRect(exposed);
        painter.drawImage(QRectF(exposed), m_image,
                          QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
    }
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // Nothing drawn yet: the image waits for the first drawing.
    if (!m_image.isNull())
        fitImage();
}

void PictureBox::fitImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (m_image.size() == devicePixels && m_image.devicePixelRatio() == ratio)
        return;
    m_imageMatchesShown = false;
    QImage fitted(devicePixels, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(m_background);
    if (!m_image.isNull()) {
        // Keep what was drawn, stretched to the new size.
        QPainter painter(&fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(), QSizeF(size())), m_image);
    }
    m_image = fitted;
    keepUnder(0);
    m_map = m_map.resized(size());
    // Texts are measured on the image.
    m_textBoxes.clear();
}

} // namespace quorvane
