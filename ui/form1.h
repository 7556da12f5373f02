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
// makes them usable, and it stays so until the program ends. What each
// control is in the two states is in the control table.
//
// Beside the designed window: the run's sample code, small under the panel; a
// reading loupe over the bench that shows the scale around the mark
// magnified, while the pointer rests on the strip or after M; a zoom of the
// whole window for a room (Ctrl+Plus, Ctrl+Minus, Ctrl+0 for the designed
// size, F11 to fit the frame to the screen); a help window on F1; and
// "Measure another sample" (Ctrl+N, or a click on the sample code), which
// asks for a code and starts that sample's glass as a new run.
#pragma once

#include "bench_state.h"
#include "sample_code.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace quorvane {

class HelpWindow;
class ListCombo;
class SampleDialog;
class PictureBox;
class RotationScrollBar;
struct ControlRow;
enum class WindowAction;

// The largest zoom at which the window's frame fits an area of this size on
// the device (its whole pixels included).
double FitZoom(QSize area, const QPaintDevice &device);

class Form1 : public QWidget {
    Q_OBJECT

public:
    // The steps of Ctrl+Plus and Ctrl+Minus; 1 is the designed size.
    static constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};

    // drawSample gives this run's sample, whose number r (0 <= r < 1) makes
    // the glass: a new one from the clock, or the one a code named.
    explicit Form1(const std::function<std::uint32_t()> &drawSample = ClockSeededSample, QWidget *parent = nullptr);
    ~Form1() override;

    const BenchState &state() const { return m_state; }
    // This run's sample code, as shown: "K7Q-2M3".
    QString sampleCode() const;

    // The window's contents are this many times their designed size.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The largest zoom at which the frame fits the window.
    double fitZoom() const { return FitZoom(size(), *this); }

    // Does what a key of the shortcut table does (the web page's buttons do
    // it too, for a screen without those keys).
    void carryOut(WindowAction action);

signals:
    // The window's contents are now this many times their designed size.
    void zoomChanged(double zoom);

    // A code was given for another sample: the program starts it as a new
    // run, in a window of its own, as at start-up.
    void anotherSampleChosen(std::uint32_t sample);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    QWidget *createControl(const ControlRow &row);
    void addShortcuts();
    void placeControl(const ControlRow &row, QWidget *control);
    QWidget *controlOf(const ControlRow &row);
    void placeControls();
    void centreFrame();
    void setFocusOrder();
    void Load(const std::function<std::uint32_t()> &drawSample);

    void Combo2Click();
    void Combo1Click();
    void HScroll1Change(int position);
    void Command1Click();
    void Command2Click();
    void enterPrismChosenState();
    void ResetPrism();
    void Redraw();
    void showPendingErrors();

    void zoomIn();
    void zoomOut();
    void toggleLoupe();
    void showOrHideLoupe();
    void showHelp();
    void askForAnotherSample();

    BenchState m_state;
    std::uint32_t m_sample = 0;
    bool m_prismChosen = false;
    bool m_linePicked = false;
    bool m_redrawing = false;
    bool m_redrawAgain = false;
    std::vector<std::string> m_pendingErrors; // the model's messages, shown after the drawing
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
    PictureBox *m_loupe = nullptr;
    QLabel *m_sampleLabel = nullptr;
    HelpWindow *m_help = nullptr;
    SampleDialog *m_sampleDialog = nullptr;
};

} // namespace quorvane
