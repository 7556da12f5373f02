// A picture on the window: a DrawingSurface that keeps what was drawn.
//
// Drawing goes into a retained image at the screen's device pixels; the widget
// only copies that image whenever it is exposed, so covering and uncovering
// the window never asks the program to draw again. The image is made by the
// first drawing; until then the picture shows its background.
//
// A drawing is collected from Cls to Refresh and painted at Refresh. Only
// where it differs from the drawing before is the image painted anew and the
// screen updated: one step of the prism repaints the prism and the rays
// around it, not the whole bench, and a drawing identical to the one shown
// paints nothing. The image is always exactly what painting the whole
// drawing onto the background would give.
//
// Placed at a zoom other than 1, the picture is that much larger on the
// screen and its pen that much wider, while its size in layout units stays
// the designed one.
#pragma once

#include "coordinate_map.h"
#include "drawing_surface.h"
#include "layout_units.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace quorvane {

class ChangedSquares;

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

    // Has the next drawing painted whole, whatever it shares with the one
    // shown (which stays on the screen until then).
    void forgetDrawing()
    {
        m_imageMatchesShown = false;
        keepUnder(0);
    }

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
    // One thing drawn, in the picture's pixels, just as it is painted.
    struct Stroke {
        enum class Kind { Segment, Box, Circle, Text };
        Kind kind = Kind::Segment;
        QPointF from; // a segment's or a box's first point, a circle's centre
        QPointF to;
        double radius = 0;
        QPen pen;
        bool smoothed = false;
        QRectF textBox;
        QString text;
        std::optional<QFont> font; // a text's alone: other strokes need none
    };

    // Whether two strokes paint exactly the same pixels.
    static bool same(const Stroke &a, const Stroke &b);
    // Gives f rectangles that hold every pixel a stroke may touch: its pen's
    // width and smoothed edge included; a segment as a chain of short pieces.
    template <typename F>
    static void forEachCover(const Stroke &stroke, F f);

    // The pen of this colour with the current width, style and zoom.
    const QPen &pen(Colour colour);
    // Before a stroke is added: outside a drawing (no Cls) it goes on top of
    // what is shown.
    void beginStroke();
    static void paint(QPainter &painter, const Stroke &stroke);
    // Marks the squares that the strokes differing between the drawing
    // shown and the new one reach. Gives how many strokes the new drawing
    // begins with that the drawing shown begins with too.
    std::size_t markChanges(ChangedSquares &changed) const;
    // Keeps the first strokes of the drawing shown painted on the
    // background, as m_under (none: the background alone).
    void keepUnder(std::size_t count);
    // Makes the image match the widget's size and pixel ratio, keeping what
    // was drawn, stretched to the new size.
    void fitImage();
    // The box a text takes in this font, centred on the origin.
    QRectF textBox(const QString &text, const QFont &font);

    QColor m_background;
    QImage m_image;
    std::vector<Stroke> m_shown;     // the drawing the image holds
    std::vector<Stroke> m_drawing;   // the drawing under way
    bool m_collecting = false;       // between Cls and Refresh
    bool m_imageMatchesShown = false; // false until painted whole at this size
    CoordinateMap m_map;
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    std::optional<QPen> m_pen; // the last pen made
    double m_zoom = 1;
    std::optional<QSizeF> m_designedSize; // in layout units, once placed
    // The first m_underCount strokes of the drawing shown painted on the
    // background, at the image's size (none while m_underCount is 0). They
    // are the strokes that a step of the prism leaves alone (the lamp and
    // the dial): a changed area starts from here, and only the strokes
    // after them are painted again. Kept once two drawings in a row have
    // begun with the same strokes as the one before.
    QImage m_under;
    std::size_t m_underCount = 0;
    std::size_t m_lastSharedLead = 0;
    // Where a changed area is painted before it is copied to the image.
    QImage m_scratch;
    // The boxes of the texts printed in m_textFont (the scale's numbers come
    // again at every step, and laying a text out is the slowest part of a
    // drawing).
    QFont m_textFont;
    QHash<QString, QRectF> m_textBoxes;
};

} // namespace quorvane
