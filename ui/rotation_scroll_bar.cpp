#include "rotation_scroll_bar.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QPainter>

namespace quorvane {

RotationScrollBar::RotationScrollBar(QWidget *parent) : QScrollBar(Qt::Horizontal, parent)
{
    setRange(kFirstScrollPosition, kLastScrollPosition);
    setValue(kStartScrollPosition);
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
    // runs the natural way; that also swaps the arrow keys, and Ctrl or
    // Shift with them. Each arrow turns the prism the way it points instead,
    // whatever the modifiers: Right (and Up) a step to the right, Left (and
    // Down) a step to the left. The wheel, Page Up, Page Down, Home and End
    // stay as they are.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        return;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

void RotationScrollBar::turnByWheel(QWheelEvent *event)
{
    // The scroll bar's own direction, a notch (120 eighths of a degree) at a
    // time: a notch down or to the right turns the prism one step right.
    m_wheelAngle += event->angleDelta().y() != 0 ? event->angleDelta().y() : -event->angleDelta().x();
    for (; m_wheelAngle <= -120; m_wheelAngle += 120)
        triggerAction(SliderSingleStepAdd);
    for (; m_wheelAngle >= 120; m_wheelAngle -= 120)
        triggerAction(SliderSingleStepSub);
    event->accept();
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
