// A picture on the window: a DrawingSurface that keeps what was drawn.
//
// Drawing goes into a retained image at the screen's device pixels; the widget
// only copies that image whenever it is exposed, so covering and uncovering
// the window never asks the program to draw again. The image is made by the
// first drawing; until then the picture shows its background.
//
// Placed at a zoom other than 1, the picture is that much larger on the
// screen and its pen that much wider, while its size in layout units stays
// the designed one.
#pragma once

#include "coordinate_map.h"
#include "drawing_surface.h"
#include "layout_units.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace quorvane {

inline QColor ToQColor(Colour colour)
{
    return QColor(colour.r, colour.g, colour.b);
}

// The pen a picture draws with: the colour, a width in pixels of the designed
// window (so that much wider at a zoom, and never thinner than one pixel),
// solid or dotted, and flat ends.
QPen PicturePen(Colour colour, int width, PenStyle style, double zoom = 1);

// Whether a line between these pixel points is smoothed: slanted segments
// are; upright and level ones and boxes stay crisp on whole pixels (the
// scale's marks, the beam, the lamp).
bool IsSmoothed(const QPointF &from, const QPointF &to, LineShape shape);

class PictureBox : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    explicit PictureBox(Colour background, QWidget *parent = nullptr);

    double Width() const override;
    double Height() const override;
    void Scale(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour, LineShape shape) override;
    using DrawingSurface::Line;
    void Circle(float x, float y, float radius, Colour colour) override;
    void Print(float x, float y, std::string_view text, Colour colour) override;
    void Cls() override;
    void Refresh() override;
    void DrawWidth(int pixels) override;
    void DrawStyle(PenStyle style) override;
    void Visible(bool visible) override;

    // Sets the picture at a place given in layout units of the designed
    // window, shown zoom times larger. Its size in layout units stays the
    // designed one, whatever the rounding to whole pixels.
    void setPlace(const QRectF &units, double zoom = 1);
    // The picture's pixels per designed pixel.
    double zoom() const { return m_zoom; }

    // What has been drawn, at device pixels (a null image before any
    // drawing); complete once the drawing has been refreshed.
    const QImage &image() const { return m_image; }

signals:
    // Cls has erased the picture: a new drawing begins.
    void cleared();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The painter on the image, begun by the first drawing call and ended by
    // Refresh, so that a whole redraw shares one.
    QPainter &painter();
    void endPainting();
    // Makes the image match the widget's size and pixel ratio, keeping what
    // was drawn, stretched to the new size.
    void fitImage();

    QColor m_background;
    QImage m_image;
    QPainter m_painter;
    CoordinateMap m_map;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    double m_zoom = 1;
    std::optional<QSizeF> m_designedSize; // in layout units, once placed
};

} // namespace quorvane
