#include "coordinate_map.h"

#include <cmath>

namespace quorvane {

std::optional<QLineF> CoordinateMap::clipped(const QLineF &pixels, double margin) const
{
    // Liang-Barsky: the segment is p1 + t (p2 - p1), 0 <= t <= 1; each edge of
    // the rectangle narrows the range of t that lies inside.
    const double minX = -margin;
    const double minY = -margin;
    const double maxX = m_area.width() + margin;
    const double maxY = m_area.height() + margin;
    const double x1 = pixels.x1();
    const double y1 = pixels.y1();
    const double dx = pixels.dx();
    const double dy = pixels.dy();
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;

    // Where an end is moved onto an edge, that edge's coordinate is taken
    // exactly: with far-off ends, x1 + t * dx would lose it to rounding.
    struct End {
        double t;
        int edge; // -1: the segment's own end
    };
    End enter{0, -1};
    End leave{1, -1};
    const double towardsEdge[4] = {-dx, dx, -dy, dy};
    const double insideBy[4] = {x1 - minX, maxX - x1, y1 - minY, maxY - y1};
    const double edgeValue[4] = {minX, maxX, minY, maxY};
    for (int edge = 0; edge < 4; ++edge) {
        const double p = towardsEdge[edge];
        const double q = insideBy[edge];
        if (p == 0) {
            if (q < 0)
                return std::nullopt; // parallel to this edge and outside it
            continue;
        }
        const double t = q / p;
        if (p < 0 && t > enter.t)
            enter = {t, edge};
        else if (p > 0 && t < leave.t)
            leave = {t, edge};
        if (enter.t > leave.t)
            return std::nullopt;
    }
    const auto pointAt = [&](const End &end) {
        QPointF point(x1 + end.t * dx, y1 + end.t * dy);
        if (end.edge == 0 || end.edge == 1)
            point.setX(edgeValue[end.edge]);
        else if (end.edge >= 2)
            point.setY(edgeValue[end.edge]);
        return point;
    };
    return QLineF(pointAt(enter), pointAt(leave));
}

} // namespace quorvane
