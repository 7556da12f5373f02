// The program's only window and the handlers of the user's actions.
//
// On the left a panel holds the title, the prism list, RESET, QUIT and the
// line list; on the right the black bench picture, the rotation scroll bar
// under it, and the grey deviation strip inside its lower part. Each action
// but QUIT changes the one BenchState and redraws the scene from it. The
// controls are built from the control table (control_table.h).
//
// The window starts waiting for a prism (line list, RESET, the scroll bar and
// the instruction hidden or disabled, nothing drawn); the first prism picked
// makes them usable, and it stays so until the program ends.
#pragma once

#include "bench_state.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quorvane {

class ListCombo;
class PictureBox;
class RotationScrollBar;
struct ControlRow;

// Seeds a pseudo-random generator from the clock and draws one number r,
// 0 <= r < 1.
double ClockSeededRandom();

class Form1 : public QWidget {
    Q_OBJECT

public:
    // drawRandom gives the one random number r, 0 <= r < 1, that makes this
    // run's glass.
    explicit Form1(const std::function<double()> &drawRandom = ClockSeededRandom, QWidget *parent = nullptr);
    ~Form1() override;

    const BenchState &state() const { return m_state; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    QWidget *createControl(const ControlRow &row);
    void placeControls();
    void setFocusOrder();
    void Load(const std::function<double()> &drawRandom);

    void Combo2Click();
    void Combo1Click();
    void HScroll1Change(int position);
    void Command1Click();
    void Command2Click();
    void ResetPrism();
    void Redraw();

    BenchState m_state;

    QWidget *m_frame1 = nullptr;
    ListCombo *m_combo2 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    ListCombo *m_combo1 = nullptr;
    PictureBox *m_picture1 = nullptr;
    PictureBox *m_picture2 = nullptr;
    QLabel *m_label2 = nullptr;
    RotationScrollBar *m_hscroll1 = nullptr;
    QLabel *m_label3 = nullptr;
};

} // namespace quorvane
