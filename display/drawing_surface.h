// What the drawing code requires of a picture, and nothing more.
//
// A surface has an outer size in layout units (1/1440 inch), a background
// colour, a user coordinate system set by Scale, a pen (colour per call, width
// in screen pixels, solid or dotted) and a visible flag. The bench and the
// scale strip are drawn only through this interface. A drawing runs from Cls
// to Refresh.
#pragma once

#include "colour.h"

#include <string_view>

namespace quorvane {

enum class PenStyle { Solid = 0, Dotted = 2 };

// A Line call draws either the segment between its two points or the
// axis-parallel rectangle that has them as opposite corners.
enum class LineShape { Segment, Box };

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Outer size in layout units.
    virtual double Width() const = 0;
    virtual double Height() const = 0;

    // From now on user point (x1, y1) is the top left corner of the drawing
    // area and (x2, y2) the bottom right; y1 > y2 makes y grow upwards.
    virtual void Scale(float x1, float y1, float x2, float y2) = 0;

    // A segment (clipped to the drawing area) or a box, with the current pen.
    virtual void Line(float x1, float y1, float x2, float y2, Colour colour, LineShape shape) = 0;
    void Line(float x1, float y1, float x2, float y2, Colour colour)
    {
        Line(x1, y1, x2, y2, colour, LineShape::Segment);
    }

    // A whole circle; the radius is measured in x-axis user units.
    virtual void Circle(float x, float y, float radius, Colour colour) = 0;

    // Text centred on the user point (x, y), in the surface's own typeface,
    // moved inward where it would cross the drawing area's edge.
    virtual void Print(float x, float y, std::string_view text, Colour colour) = 0;

    // Erases everything to the background colour. The coordinate system and
    // the pen stay as they were. A new drawing begins.
    virtual void Cls() = 0;

    // The drawing is complete: shows what has been drawn since Cls.
    virtual void Refresh() = 0;

    // Pen width in screen pixels for the drawing that follows (1 at first).
    virtual void DrawWidth(int pixels) = 0;

    // Solid or dotted pen for the drawing that follows (solid at first).
    virtual void DrawStyle(PenStyle style) = 0;

    // Shows or hides the surface together with its children.
    virtual void Visible(bool visible) = 0;
};

} // namespace quorvane
