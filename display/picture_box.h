// A picture on the window: a DrawingSurface that keeps what was drawn.
//
// Drawing goes into a retained image at the screen's device pixels; the widget
// only copies that image whenever it is exposed, so covering and uncovering
// the window never asks the program to draw again. The image is made by the
// first drawing; until then the picture shows its background.
#pragma once

#include "coordinate_map.h"
#include "drawing_surface.h"
#include "layout_units.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace quorvane {

// The pen a picture draws with: the colour, a width in screen pixels, solid
// or dotted, and flat ends.
QPen PicturePen(Colour colour, int width, PenStyle style);

// Whether a line between these pixel points is smoothed: slanted segments
// are; upright and level ones and boxes stay crisp on whole pixels (the
// scale's marks, the beam, the lamp).
bool IsSmoothed(const QPointF &from, const QPointF &to, LineShape shape);

class PictureBox : public QWidget, public DrawingSurface {
    Q_OBJECT

public:
    explicit PictureBox(const QColor &background, QWidget *parent = nullptr);

    double Width() const override;
    double Height() const override;
    void Scale(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour, LineShape shape) override;
    using DrawingSurface::Line;
    void Circle(float x, float y, float radius, Colour colour) override;
    void Cls() override;
    void DrawWidth(int pixels) override;
    void DrawStyle(PenStyle style) override;
    void Visible(bool visible) override;

    // What has been drawn, at device pixels (a null image before any drawing).
    const QImage &image() const
    {
        finishDrawing();
        return m_image;
    }

signals:
    // Cls has erased the picture: a new drawing begins.
    void cleared();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The painter on the image, begun by the first drawing call and kept
    // until the image is shown or read, so that a whole redraw shares one.
    QPainter &painter();
    void finishDrawing() const;
    // Makes the image match the widget's size and pixel ratio, keeping what
    // was drawn, stretched to the new size.
    void fitImage();

    QColor m_background;
    QImage m_image;
    mutable QPainter m_painter;
    CoordinateMap m_map;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
};

} // namespace quorvane
