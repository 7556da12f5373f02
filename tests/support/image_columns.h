// Where a colour stands in a picture, where a degree stands on the strip, and
// where a point of the bench stands in its picture.
#pragma once

#include "bench_state.h"

#include <QColor>
#include <QImage>
#include <QList>

namespace quorvane::testing {

// The columns of the image that hold at least one pixel of exactly this colour.
inline QList<int> ColumnsHolding(const QImage &image, QColor colour)
{
    const QRgb rgb = colour.rgb();
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) == rgb) {
                columns << x;
                break;
            }
        }
    }
    return columns;
}

// The device-pixel column, counted with fractions, at which a degree stands on
// a strip of this width whose scale begins at origin: ten degrees span it.
inline double StripColumn(double degrees, int origin, int stripWidth)
{
    return (degrees - origin) / 10 * stripWidth;
}

// The device-pixel column, counted with fractions, at which bench x stands on
// a bench image of this width: the bench spans -HalfWidth to HalfWidth across
// it.
inline double BenchColumn(double x, const BenchState &state, int benchWidth)
{
    return benchWidth * (x + state.HalfWidth) / (2 * state.HalfWidth);
}

} // namespace quorvane::testing
