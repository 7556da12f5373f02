// Layout units: sizes and places on the window are given in 1/1440 inch and
// map to pixels through the screen's logical resolution (15 units to a pixel
// at 96 dots per inch), times the window's zoom (1: the designed size).
#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QRectF>
#include <QtMath>

namespace quorvane {

inline constexpr double kLayoutUnitsPerInch = 1440;

// A rectangle in layout units, in pixels of the device (a widget or screen).
inline QRect LayoutToPixels(const QRectF &units, const QPaintDevice &device, double zoom = 1)
{
    const double perUnitX = device.logicalDpiX() * zoom / kLayoutUnitsPerInch;
    const double perUnitY = device.logicalDpiY() * zoom / kLayoutUnitsPerInch;
    return QRect(qRound(units.x() * perUnitX), qRound(units.y() * perUnitY),
                 qRound(units.width() * perUnitX), qRound(units.height() * perUnitY));
}

// A length in pixels across (x) or down (y), in layout units.
inline double LayoutUnitsAcross(int pixels, const QPaintDevice &device, double zoom = 1)
{
    return pixels * kLayoutUnitsPerInch / (device.logicalDpiX() * zoom);
}

inline double LayoutUnitsDown(int pixels, const QPaintDevice &device, double zoom = 1)
{
    return pixels * kLayoutUnitsPerInch / (device.logicalDpiY() * zoom);
}

} // namespace quorvane
