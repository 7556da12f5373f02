// The scroll bar that turns the prism.
//
// It reports a change (valueChanged) after an arrow click, a page click, an
// arrow key, or when a dragged thumb is released, never while the thumb is
// being dragged. It takes the keyboard focus, and the right arrow key raises
// the position while the left arrow lowers it.
#pragma once

#include <QScrollBar>

namespace quorvane {

class RotationScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit RotationScrollBar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorvane
