// Layout units: sizes and places on the window are given in 1/1440 inch and
// map to pixels through the screen's logical resolution (15 units to a pixel
// at 96 dots per inch).
#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QRectF>
#include <QtMath>

namespace quorvane {

inline constexpr double kLayoutUnitsPerInch = 1440;

// A rectangle in layout units, in pixels of the device (a widget or screen).
inline QRect LayoutToPixels(const QRectF &units, const QPaintDevice &device)
{
    const double perUnitX = device.logicalDpiX() / kLayoutUnitsPerInch;
    const double perUnitY = device.logicalDpiY() / kLayoutUnitsPerInch;
    return QRect(qRound(units.x() * perUnitX), qRound(units.y() * perUnitY),
                 qRound(units.width() * perUnitX), qRound(units.height() * perUnitY));
}

// A length in pixels across (x) or down (y), in layout units.
inline double LayoutUnitsAcross(int pixels, const QPaintDevice &device)
{
    return pixels * kLayoutUnitsPerInch / device.logicalDpiX();
}

inline double LayoutUnitsDown(int pixels, const QPaintDevice &device)
{
    return pixels * kLayoutUnitsPerInch / device.logicalDpiY();
}

} // namespace quorvane
