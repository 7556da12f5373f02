// Maps a picture's user coordinates onto its drawing area in pixels.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace quorvane {

class CoordinateMap {
public:
    // Until Scale is called, user units are the area's pixels, y down.
    explicit CoordinateMap(QSizeF area = {})
        : m_area(area), m_right(area.width()), m_bottom(area.height())
    {
    }

    // User (left, top) lands on the area's top left corner, (right, bottom)
    // on its bottom right. Giving top > bottom inverts the y axis: user y then
    // grows upwards while pixel y grows downwards.
    CoordinateMap(QSizeF area, double left, double top, double right, double bottom)
        : m_area(area), m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_pixelUnits(false)
    {
    }

    QSizeF area() const { return m_area; }

    QPointF toPixels(double x, double y) const
    {
        return {(x - m_left) * xScale(), (y - m_top) * m_area.height() / (m_bottom - m_top)};
    }

    // Pixels per user unit along x (the unit of a circle's radius).
    double xScale() const { return m_area.width() / (m_right - m_left); }

    // The same user coordinates on an area of another size (the picture resized).
    CoordinateMap resized(QSizeF area) const
    {
        return m_pixelUnits ? CoordinateMap(area) : CoordinateMap(area, m_left, m_top, m_right, m_bottom);
    }

    // The part of the pixel segment that lies within the area grown by margin
    // on every side, or nothing when it misses the area.
    std::optional<QLineF> clipped(const QLineF &pixels, double margin) const;

private:
    QSizeF m_area;
    double m_left = 0;
    double m_top = 0;
    double m_right;
    double m_bottom;
    bool m_pixelUnits = true; // no user coordinates given yet
};

} // namespace quorvane
