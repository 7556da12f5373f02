#include "rotation_scroll_bar.h"

#include <QKeyEvent>

namespace quorvane {

RotationScrollBar::RotationScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void RotationScrollBar::keyPressEvent(QKeyEvent *event)
{
    // A horizontal QScrollBar inverts its controls so that the mouse wheel
    // runs the natural way; that also swaps the left and right arrow keys.
    // Map them directly instead, leaving the wheel as it is.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Right) {
            triggerAction(SliderSingleStepAdd);
            return;
        }
        if (event->key() == Qt::Key_Left) {
            triggerAction(SliderSingleStepSub);
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
}

} // namespace quorvane
