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
//
// Beside the designed window: a reading loupe over the bench that shows the
// scale around the mark magnified, while the pointer rests on the strip or
// after M; and a zoom of the whole window for a room (Ctrl+Plus, Ctrl+Minus,
// Ctrl+0 for the designed size, F11 to fit the frame to the screen).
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

// The largest zoom at which the window's frame fits an area of this size on
// the device (its whole pixels included).
double FitZoom(QSize area, const QPaintDevice &device);

class Form1 : public QWidget {
    Q_OBJECT

public:
    // The steps of Ctrl+Plus and Ctrl+Minus; 1 is the designed size.
    static constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};

    // drawRandom gives the one random number r, 0 <= r < 1, that makes this
    // run's glass.
    explicit Form1(const std::function<double()> &drawRandom = ClockSeededRandom, QWidget *parent = nullptr);
    ~Form1() override;

    const BenchState &state() const { return m_state; }

    // The window's contents are this many times their designed size.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The largest zoom at which the frame fits the window.
    double fitZoom() const { return FitZoom(size(), *this); }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QWidget *createControl(const ControlRow &row);
    void addShortcuts();
    void placeControls();
    void centreFrame();
    void setFocusOrder();
    void Load(const std::function<double()> &drawRandom);

    void Combo2Click();
    void Combo1Click();
    void HScroll1Change(int position);
    void Command1Click();
    void Command2Click();
    void ResetPrism();
    void Redraw();

    void zoomIn();
    void zoomOut();
    void toggleLoupe();
    void showOrHideLoupe();

    BenchState m_state;
    bool m_prismChosen = false;
    double m_zoom = 1;
    bool m_loupeByKey = false;
    bool m_pointerOnStrip = false;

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
    PictureBox *m_loupe = nullptr;
};

} // namespace quorvane
