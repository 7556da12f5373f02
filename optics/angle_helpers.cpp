/*
 * Inverse sines and cosines built from the arctangent, rotation of a point about a centre, and
 * intersection of two lines. Impossible input is reported in an error box, and a neutral value is
 * returned.
 */
#include "angle_helpers.h"

#include "error_box.h"

#include <cmath>

namespace quorvane {

double Asin(double x)
{
    if (std::abs(x) > 1) {
        ShowErrorBox("arcsin error");
        return 0;
    }
    if (x > 0.9999999)
        return kPiLimit / 2;
    if (x < -0.999999)
        return -kPiLimit / 2;
    // For |x| below the cut-offs, atan(x/√(1−x²)) equals asin x; the cut-offs keep the square root
    // away from zero.
    return std::atan(x / std::sqrt(1 - x * x));
}

double Acos(double x)
{
    if (std::abs(x) > 1) {
        ShowErrorBox("arccos error");
        return 0;
    }
    if (std::abs(x) < 0.000001)
        return kPiLimit / 2;
    if (x > 0)
        return std::atan(std::sqrt(1 - x * x) / x);
    // For negative x the arctangent is negative, and adding the half turn lands in (π/2, π]. For
    // example, x = −0.5 gives atan(−1.732) = −1.0472, and −1.0472 + 3.14159265 = 2.0944.
    return kPiLimit + std::atan(std::sqrt(1 - x * x) / x);
}

void RotatePoint(double cx, double cy, double &x, double &y, double angleDegrees)
{
    const double a = angleDegrees * kPi / 180;
    const double dx = x - cx;
    const double dy = y - cy;
    const double rotatedX = cx + (dx * std::cos(a) - dy * std::sin(a));
    const double rotatedY = cy + (dx * std::sin(a) + dy * std::cos(a));
    x = rotatedX;
    y = rotatedY;
}

void IntersectLines(double px, double py, double ux, double uy,
                    double qx, double qy, double vx, double vy,
                    double &outX, double &outY)
{
    const double den = vx * uy - ux * vy;
    if (std::abs(den) > 0.00001) {
        // Solves P + t·u = Q + s·v for t by cross products with v; den is the cross product of v
        // and u.
        const double t = (vx * (qy - py) - vy * (qx - px)) / den;
        outX = ux * t + px;
        outY = uy * t + py;
    } else {
        ShowErrorBox("NO SOLUTION");
    }
}

bool PointOnSegment(double x1, double y1, double x2, double y2, double px, double py)
{
    if ((px == x1 && py == y1) || (px == x2 && py == y2))
        return true;
    double t = 0;
    if (std::abs(x1 - x2) > 0.0001)
        t = (x1 - px) / (x1 - x2);
    return t >= 0 && t <= 1;
}

} // namespace quorvane
