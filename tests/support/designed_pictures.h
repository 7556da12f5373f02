// The bench, the strip and the loupe as the window has them: the Qt pictures
// at their designed sizes, the strip with its label and the loupe inside the
// bench at their places from the control table, the bench's coordinates set
// up, and a bench state with the glass of r (0.5: glass offset 0.015).
#pragma once

#include "control_table.h"
#include "layout_units.h"
#include "picture_box.h"
#include "scene.h"

#include <QLabel>

namespace quorvane::testing {

struct DesignedPictures {
    PictureBox bench{kBenchBackground};
    PictureBox *strip = new PictureBox(kStripBackground, &bench);
    QLabel *label = new QLabel(strip);
    PictureBox *loupe = new PictureBox(kStripBackground, &bench);
    BenchState state;

    explicit DesignedPictures(double r = 0.5)
    {
        const QRectF benchPlace = ControlNamed("Picture1").place;
        bench.setPlace({QPointF(), benchPlace.size()});
        strip->setPlace(ControlNamed("Picture2").place);
        label->setGeometry(LayoutToPixels(ControlNamed("Label2").place, bench));
        loupe->setPlace(ControlNamed("Loupe").place);
        strip->hide();
        InitBenchSize(state, bench.Width(), bench.Height());
        bench.Scale(-state.HalfWidth, state.HalfHeight, state.HalfWidth, -state.HalfHeight);
        InitGlass(state, r);
        PlaceApexAtStart(state, bench.Height());
    }

    // The strip with the setter of its label's text, and the loupe.
    ScaleStrip scaleStrip()
    {
        return {*strip, [this](std::string_view text) { label->setText(QString::fromUtf8(text)); }, loupe};
    }

    // Turns the prism to a scroll position, selects a line and redraws.
    void redraw(int prism, int position, int line = 0)
    {
        RotateToScrollPosition(state, position);
        SelectLine(state, line);
        RedrawScene(state, prism, bench, scaleStrip());
    }
};

} // namespace quorvane::testing
