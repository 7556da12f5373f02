// A DrawingSurface that draws nothing and logs every call with its arguments,
// its colour and the pen in effect. It has no size: the drawing code never
// asks a surface for one.
#pragma once

#include "drawing_surface.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane::testing {

// One logged call, with the pen width, pen style and visibility that were in effect when it was
// made.
struct RecordedCall {
    enum class Kind { Scale, Line, Box, Circle, Print, Cls, Refresh, DrawWidth, DrawStyle, Visible };
    Kind kind;
    std::array<float, 4> args{}; // coordinates; Circle: x, y, radius
    Colour colour{};
    int penWidth = 1;
    PenStyle penStyle = PenStyle::Solid;
    bool visible = false;
    std::string text = {}; // Print's

    // The defaulted comparison covers every field, pen state and text included, so an expected
    // call must match those too.
    friend bool operator==(const RecordedCall &, const RecordedCall &) = default;
};

inline std::ostream &operator<<(std::ostream &os, const RecordedCall &call)
{
    // Indexed by the value of Kind, so these names must stay in the order of its enumerators.
    static const char *const names[] = {"Scale",   "Line",      "Box",       "Circle",  "Print",
                                        "Cls",     "Refresh",   "DrawWidth", "DrawStyle", "Visible"};
    os << names[static_cast<int>(call.kind)] << '(' << call.args[0] << ", " << call.args[1] << ", "
       << call.args[2] << ", " << call.args[3] << ") rgb(" << int(call.colour.r) << ", " << int(call.colour.g)
       << ", " << int(call.colour.b) << ") \"" << call.text << "\" width " << call.penWidth << " style "
       << static_cast<int>(call.penStyle) << (call.visible ? " visible" : "");
    return os;
}

class RecordingSurface : public DrawingSurface {
public:
    using Kind = RecordedCall::Kind;

    double Width() const override { return 0; }
    double Height() const override { return 0; }
    void Scale(float x1, float y1, float x2, float y2) override { record(Kind::Scale, {x1, y1, x2, y2}); }
    void Line(float x1, float y1, float x2, float y2, Colour colour, LineShape shape) override
    {
        // A Line drawn with LineShape::Box is logged as a Box, with the same four corner
        // coordinates.
        record(shape == LineShape::Box ? Kind::Box : Kind::Line, {x1, y1, x2, y2}, colour);
    }
    using DrawingSurface::Line;
    void Circle(float x, float y, float radius, Colour colour) override
    {
        record(Kind::Circle, {x, y, radius, 0}, colour);
    }
    void Print(float x, float y, std::string_view text, Colour colour) override
    {
        record(Kind::Print, {x, y, 0, 0}, colour);
        // record has just appended the call, so back() is the Print being logged.
        calls.back().text = text;
    }
    void Cls() override { record(Kind::Cls); }
    void Refresh() override { record(Kind::Refresh); }
    void DrawWidth(int pixels) override
    {
        // The width is stored before recording, so the DrawWidth entry already carries the new
        // width; DrawStyle and Visible do the same.
        m_penWidth = pixels;
        record(Kind::DrawWidth);
    }
    void DrawStyle(PenStyle style) override
    {
        m_penStyle = style;
        record(Kind::DrawStyle);
    }
    void Visible(bool visible) override
    {
        m_visible = visible;
        record(Kind::Visible);
    }

    std::vector<RecordedCall> calls;

    // The calls of one kind, in order.
    std::vector<RecordedCall> of(Kind kind) const
    {
        std::vector<RecordedCall> selected;
        for (const RecordedCall &call : calls)
            if (call.kind == kind)
                selected.push_back(call);
        return selected;
    }

private:
    // Unused argument slots stay 0 and the colour stays default, so calls such as Cls compare
    // equal whenever their kind and pen state match.
    void record(Kind kind, std::array<float, 4> args = {}, Colour colour = {})
    {
        calls.push_back({kind, args, colour, m_penWidth, m_penStyle, m_visible});
    }

    // These start values equal RecordedCall's defaults, so calls made before any pen change match
    // calls built with those defaults.
    int m_penWidth = 1;
    PenStyle m_penStyle = PenStyle::Solid;
    bool m_visible = false;
};

} // namespace quorvane::testing
