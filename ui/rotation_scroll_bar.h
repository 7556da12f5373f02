// The scroll bar that turns the prism: positions 0 to 120, the start in the
// middle at 60, one step per arrow click, page click or arrow key.
//
// It raises Change after an arrow click, a page click, an arrow key, the
// wheel, or when a dragged thumb is released, never while the thumb is being
// dragged. It takes the keyboard focus and shows it, and the right arrow key
// raises the position while the left arrow lowers it. While it is disabled
// nothing changes it: a change that reaches it from outside (assistive
// technology can set a value) is undone and raises nothing.
#pragma once

#include <QScrollBar>

namespace quorvane {

class RotationScrollBar : public QScrollBar {
    Q_OBJECT

public:
    static constexpr int kStartPosition = 60;

    explicit RotationScrollBar(QWidget *parent = nullptr);

signals:
    // The position has changed while the bar is enabled.
    void Change(int position);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void positionChanged(int position);

    int m_disabledPosition = kStartPosition;
};

} // namespace quorvane
