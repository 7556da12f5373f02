// The scroll bar that turns the prism: the optics model's scroll positions,
// kFirstScrollPosition to kLastScrollPosition, starting at
// kStartScrollPosition, one step per arrow click, page click or arrow key.
//
// It raises Change after an arrow click, a page click, an arrow key, the
// wheel, or when a dragged thumb is released, never while the thumb is being
// dragged. It takes the keyboard focus and shows it, and each arrow key turns
// the prism the way it points, with or without Ctrl or Shift: Right and Up
// raise the position, Left and Down lower it. While it is disabled
// nothing changes it: a change that reaches it from outside (assistive
// technology can set a value) is undone and raises nothing.
#pragma once

#include "bench_state.h"

#include <QScrollBar>

namespace quorvane {

class RotationScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit RotationScrollBar(QWidget *parent = nullptr);

    // A wheel turned elsewhere (over the bench or the scale) turns the prism
    // one step per notch, the way the wheel turns it over the bar.
    void turnByWheel(QWheelEvent *event);

signals:
    // The position has changed while the bar is enabled.
    void Change(int position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void positionChanged(int position);

    int m_disabledPosition = kStartScrollPosition;
    int m_wheelAngle = 0; // eighths of a degree not yet turned into a step
};

} // namespace quorvane
