// Angle and line helpers of the optical construction.
//
// All coordinates are bench coordinates: x to the right, y up, so a positive
// angle turns counterclockwise. Points and directions travel as separate
// numbers; results that are points come back through reference parameters.
//
// Impossible inputs are reported through ShowErrorBox and the helper returns
// normally with a neutral value: nothing is thrown and nothing is logged.
#pragma once

namespace quorvane {

// The value of pi in every degree/radian conversion of the program.
inline constexpr double kPi = 3.14159;
// The value of pi for the limit values of Asin and Acos only.
inline constexpr double kPiLimit = 3.14159265;

// Arcsine in radians, from the arctangent. |x| > 1 reports "arcsin error" and
// returns 0. The cut-offs are deliberately lopsided: above 0.9999999 the result
// is the limit kPiLimit / 2, but already below -0.999999 it is -kPiLimit / 2.
double Asin(double x);

// Arccosine in radians, from the arctangent. |x| > 1 reports "arccos error" and
// returns 0; |x| < 0.000001 returns kPiLimit / 2; a negative x adds the half
// turn kPiLimit.
double Acos(double x);

// Turns (x, y) about (cx, cy) by angleDegrees, counterclockwise when positive.
// The conversion uses kPi, so a quarter turn of (1, 0) lands near, not on, (0, 1).
void RotatePoint(double cx, double cy, double &x, double &y, double angleDegrees);

// Where the line through P with direction u meets the line through Q with
// direction v. Directions are not normalised: when |vx·uy − ux·vy| is not above
// 0.00001 the lines count as parallel, "NO SOLUTION" is reported and outX, outY
// keep whatever they held.
void IntersectLines(double px, double py, double ux, double uy,
                    double qx, double qy, double vx, double vy,
                    double &outX, double &outY);

// Whether P, assumed to lie on the line through the two ends, lies between
// them, judged by x alone (ends inclusive). A point equal to either end counts
// as inside. When the ends are no more than 0.0001 apart in x, any point counts.
bool PointOnSegment(double x1, double y1, double x2, double y2, double px, double py);

} // namespace quorvane
