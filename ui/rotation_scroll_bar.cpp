#include "rotation_scroll_bar.h"

#include <QKeyEvent>
#include <QPainter>

namespace quorvane {

RotationScrollBar::RotationScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, 120);
    setValue(kStartPosition);
    setSingleStep(1);
    setPageStep(1);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, &RotationScrollBar::positionChanged);
}

void RotationScrollBar::positionChanged(int position)
{
    if (isEnabled())
        emit Change(position);
    else if (position != m_disabledPosition)
        setValue(m_disabledPosition);
}

void RotationScrollBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_disabledPosition = value();
    QScrollBar::changeEvent(event);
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

void RotationScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    // The style shows no focus on a scroll bar, and on no control that got
    // it from a click (RESET gives it to the bar); the arrow keys turn the
    // prism only while the bar has the focus, so it always shows it: a frame
    // in the highlight colour.
    if (!hasFocus())
        return;
    QPainter painter(this);
    constexpr int kFrameWidth = 2;
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFrameWidth));
    painter.drawRect(QRectF(rect()).adjusted(kFrameWidth / 2.0, kFrameWidth / 2.0, -kFrameWidth / 2.0,
                                             -kFrameWidth / 2.0));
}

} // namespace quorvane
