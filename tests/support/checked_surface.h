// A DrawingSurface that passes every call on to another surface and notes
// any coordinate that is not a finite number.
#pragma once

#include "drawing_surface.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorvane::testing {

// Every call is passed on to the inner surface even when a value is not finite, so drawing goes on
// and a test reads problems afterwards.
class CheckedSurface : public DrawingSurface {
public:
    // The inner surface is held by reference, so it must outlive this one.
    explicit CheckedSurface(DrawingSurface &inner) : m_inner(inner) {}

    // Holds one entry for each checked call that had a non-finite value; empty means every checked
    // value was finite.
    std::vector<std::string> problems;

    double Width() const override { return m_inner.Width(); }
    double Height() const override { return m_inner.Height(); }
    void Scale(float x1, float y1, float x2, float y2) override
    {
        check("Scale", {x1, y1, x2, y2});
        m_inner.Scale(x1, y1, x2, y2);
    }
    void Line(float x1, float y1, float x2, float y2, Colour colour, LineShape shape) override
    {
        check("Line", {x1, y1, x2, y2});
        m_inner.Line(x1, y1, x2, y2, colour, shape);
    }
    using DrawingSurface::Line;
    // The radius is checked along with the centre.
    void Circle(float x, float y, float radius, Colour colour) override
    {
        check("Circle", {x, y, radius});
        m_inner.Circle(x, y, radius, colour);
    }
    // Only the position is checked; the text passes through as it is.
    void Print(float x, float y, std::string_view text, Colour colour) override
    {
        check("Print", {x, y});
        m_inner.Print(x, y, text, colour);
    }
    // Calls without coordinates are passed on unchecked.
    void Cls() override { m_inner.Cls(); }
    void Refresh() override { m_inner.Refresh(); }
    void DrawWidth(int pixels) override { m_inner.DrawWidth(pixels); }
    void DrawStyle(PenStyle style) override { m_inner.DrawStyle(style); }
    void Visible(bool visible) override { m_inner.Visible(visible); }

private:
    void check(const char *call, std::initializer_list<float> values)
    {
        for (float v : values) {
            if (!std::isfinite(v)) {
                problems.push_back(std::string(call) + " with a coordinate of " + std::to_string(v));
                // Only the first non-finite value is noted, so a Line with four bad coordinates
                // adds one entry.
                return;
            }
        }
    }

    DrawingSurface &m_inner;
};

} // namespace quorvane::testing
