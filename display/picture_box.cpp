/*
 * Draws into a retained QImage at device pixels, and the widget only copies that image when it is
 * painted. All drawing calls share one painter: painter() begins it lazily on the image, and
 * finishDrawing() ends it before the image is read, refilled or replaced. Scale sets the
 * CoordinateMap from user units to pixels, and fitImage resizes both the image and the map when
 * the widget's size or pixel ratio changes. Cls ends the painter, fits and fills the image, and
 * emits cleared.
 */
#include "picture_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

namespace quorvane {

QPen PicturePen(Colour colour, int width, PenStyle style)
{
    return QPen(QColor(colour.r, colour.g, colour.b), width,
                style == PenStyle::Dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap);
}

// The test uses pixel points after mapping, so only segments that slant on screen are smoothed.
bool IsSmoothed(const QPointF &from, const QPointF &to, LineShape shape)
{
    return shape == LineShape::Segment && from.x() != to.x() && from.y() != to.y();
}

PictureBox::PictureBox(const QColor &background, QWidget *parent)
    : QWidget(parent), m_background(background)
{
    // paintEvent covers every pixel, with either the background or the fitted image, so Qt need
    // not erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double PictureBox::Width() const
{
    return LayoutUnitsAcross(width(), *this);
}

double PictureBox::Height() const
{
    return LayoutUnitsDown(height(), *this);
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
    // The hint is set on every call because the painter is shared, and a box or an upright mark
    // must not keep the smoothing left by an earlier slanted line.
    p.setRenderHint(QPainter::Antialiasing, IsSmoothed(from, to, shape));
    p.setPen(PicturePen(colour, m_penWidth, m_penStyle));
    if (shape == LineShape::Box) {
        p.drawRect(QRectF(from, to).normalized());
    } else if (const auto visible = m_map.clipped({from, to}, m_penWidth)) {
        p.drawLine(*visible);
    }
    update();
}

void PictureBox::Circle(float x, float y, float radius, Colour colour)
{
    QPainter &p = painter();
    // The radius is scaled by the x axis alone, so the circle keeps the same pixel radius in both
    // directions even when y is scaled differently.
    const double pixelRadius = radius * m_map.xScale();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PicturePen(colour, m_penWidth, m_penStyle));
    p.drawEllipse(m_map.toPixels(x, y), pixelRadius, pixelRadius);
    update();
}

void PictureBox::Cls()
{
    // The painter must end before the image is filled or replaced.
    finishDrawing();
    fitImage();
    m_image.fill(m_background);
    update();
    emit cleared();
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

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // image() ends the shared painter, so everything drawn so far is in the image before it is
    // copied.
    if (image().isNull())
        painter.fillRect(rect(), m_background);
    else
        painter.drawImage(QPointF(0, 0), m_image);
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // Nothing drawn yet: the image waits for the first drawing.
    if (!m_image.isNull())
        fitImage();
}

QPainter &PictureBox::painter()
{
    // Fitting first makes the painter begin on an image of the current size; the first drawing
    // call is what creates the image.
    fitImage();
    if (!m_painter.isActive())
        m_painter.begin(&m_image);
    return m_painter;
}

void PictureBox::finishDrawing() const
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
    // The painter is ended here because m_image is about to be replaced.
    finishDrawing();
    QImage fitted(devicePixels, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(ratio);
    fitted.fill(m_background);
    if (!m_image.isNull()) {
        // Keep what was drawn, stretched to the new size.
        QPainter painter(&fitted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target is the logical size, because the fitted image already carries the device
        // pixel ratio.
        painter.drawImage(QRectF(QPointF(), QSizeF(size())), m_image);
    }
    m_image = fitted;
    m_map = m_map.resized(size());
}

} // namespace quorvane
