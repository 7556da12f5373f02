#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace quorvane {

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
    QPainter &p = painter();
    const QPointF from = m_map.toPixels(x1, y1);
    const QPointF to = m_map.toPixels(x2, y2);
    const QPen pen = PicturePen(colour, m_penWidth, m_penStyle, m_zoom);
    p.setRenderHint(QPainter::Antialiasing, IsSmoothed(from, to, shape));
    p.setPen(pen);
    if (shape == LineShape::Box) {
        p.drawRect(QRectF(from, to).normalized());
    } else if (const auto visible = m_map.clipped({from, to}, pen.widthF())) {
        p.drawLine(*visible);
    }
}

void PictureBox::Circle(float x, float y, float radius, Colour colour)
{
    QPainter &p = painter();
    const double pixelRadius = radius * m_map.xScale();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PicturePen(colour, m_penWidth, m_penStyle, m_zoom));
    p.drawEllipse(m_map.toPixels(x, y), pixelRadius, pixelRadius);
}

void PictureBox::Print(float x, float y, std::string_view text, Colour colour)
{
    QPainter &p = painter();
    p.setFont(font());
    p.setPen(ToQColor(colour));
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Centred on the point, but moved inward where it would cross the
    // picture's edge (the loupe's numbers at its ends), so it shows whole.
    QRectF box = p.fontMetrics().boundingRect(shown);
    box.moveCenter(m_map.toPixels(x, y));
    const QRectF area(QPointF(0, 0), QSizeF(m_image.size()) / m_image.devicePixelRatio());
    if (box.left() < area.left())
        box.moveLeft(area.left());
    else if (box.right() > area.right())
        box.moveRight(area.right());
    p.drawText(box, Qt::AlignCenter, shown);
}

void PictureBox::Cls()
{
    endPainting();
    fitImage();
    m_image.fill(m_background);
    emit cleared();
}

void PictureBox::Refresh()
{
    endPainting();
    update();
}

void PictureBox::DrawWidth(int pixels)
{
    m_penWidth = pixels;
}

void PictureBox::DrawStyle(PenStyle style)
{
    m_penStyle = style;
}

void PictureBox::Visible(bool visible)
{
    setVisible(visible);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // Only the exposed part, copied from the retained image at its device
    // pixels.
    const QRect exposed = event->rect();
    QPainter painter(this);
    if (m_image.isNull()) {
        painter.fillRect(exposed, m_background);
        return;
    }
    const qreal ratio = m_image.devicePixelRatio();
    painter.drawImage(QRectF(exposed), m_image,
                      QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // Nothing drawn yet: the image waits for the first drawing.
    if (!m_image.isNull())
        fitImage();
}

QPainter &PictureBox::painter()
{
    fitImage();
    if (!m_painter.isActive())
        m_painter.begin(&m_image);
    return m_painter;
}

void PictureBox::endPainting()
{
    if (m_painter.isActive())
        m_painter.end();
}

void PictureBox::fitImage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (m_image.size() == devicePixels && m_image.devicePixelRatio() == ratio)
        return;
    endPainting();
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
    m_map = m_map.resized(size());
}

} // namespace quorvane
