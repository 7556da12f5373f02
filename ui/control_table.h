// The window's controls as data: one row per control, giving everything that
// places and describes it, and how it stands in the window's two states. The
// window is built by walking this table; the tests, the scripts and the
// benchmark read it too. Adding a control is a row here and its handler in
// Form1.
#pragma once

#include "deviation_scale.h"
#include "drawing_surface.h"
#include "prisms_and_lines.h"
#include "scene.h"

#include <QRectF>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

enum class ControlKind { Window, Frame, Label, List, Button, Picture, ScrollBar };

// The two typefaces of the window, or none of its own (it takes its
// container's).
enum class TypeFace { Inherited, Window, Small };

// The designed size in points of the window's two typefaces.
constexpr double DesignedPointSize(TypeFace face)
{
    return face == TypeFace::Window ? 13.5 : 8.25;
}

// The entries of the two lists: the texts of one field of each row of a
// table of the optics model, in its order.
template <typename Row, std::size_t count>
constexpr std::array<const char *, count> ListEntries(const Row (&rows)[count], const char *Row::*text)
{
    std::array<const char *, count> entries{};
    for (std::size_t i = 0; i < count; ++i)
        entries[i] = rows[i].*text;
    return entries;
}
inline constexpr auto kPrismEntries = ListEntries(kPrisms, &Prism::listEntry);
inline constexpr auto kLineEntries = ListEntries(kLines, &SpectralLine::name);

// The bench picture's place in Frame1; the scroll bar under it has its left
// edge and width.
inline constexpr QRectF kBenchPlace{3000, 240, kBenchWidth, kBenchHeight};

struct ControlRow {
    const char *name; // the object name
    ControlKind kind;
    const char *container; // the object name of the control it sits in
    // Left, top, width and height in layout units, from the container's
    // inner top left corner. The window's own row gives its designed size;
    // Frame1 is centred on the screen at start-up.
    QRectF place;
    TypeFace typeFace = TypeFace::Inherited;
    // Place in the Tab cycle, 1 first; 0 for a control that takes no focus.
    int focusOrder = 0;
    // The visible text at start (a list's edit text); none for a picture or
    // the scroll bar. Translated through the "Form1" context.
    const char *text = nullptr;
    std::span<const char *const> entries = {}; // a list's entries
    bool wraps = false;                        // a label's words wrap in its box
    std::optional<Colour> background = {};
    bool shown = true;   // at start
    bool enabled = true; // at start
    // The window's second state: what the first prism pick makes shown or
    // enabled, for the rest of the run (until then the window waits for a
    // prism). The lists are made visible whenever the prism is put back to
    // its start (a pick or RESET), before the redraw; the rest after the
    // pick's redraw.
    bool shownByPrismReset = false;
    bool shownByPrismPick = false;
    bool enabledByPrismPick = false;
    // For a label: the control it names for assistive technology (shown or
    // not, a screen reader announces that control by the label's text).
    const char *names = nullptr;
    // What a screen reader says of the control; labels and buttons are read
    // by their visible text where no name is given.
    const char *accessibleName = nullptr;
    const char *accessibleDescription = nullptr;
};

inline constexpr ControlRow kControls[] = {
    {.name = "Form1", .kind = ControlKind::Window, .container = "", .place = {0, 0, 11880, 8490},
     .typeFace = TypeFace::Window,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Quorvane"),
     .accessibleDescription =
         QT_TRANSLATE_NOOP("Form1", "Measuring a glass prism's refractive index by minimum deviation")},
    {.name = "Frame1", .kind = ControlKind::Frame, .container = "Form1", .place = {120, 0, 11655, 8295},
     .typeFace = TypeFace::Small,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Measurement"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The controls and the optical bench")},
    {.name = "Frame2", .kind = ControlKind::Frame, .container = "Frame1", .place = {120, 240, 2775, 4575},
     .typeFace = TypeFace::Small,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Controls"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "Prism, line, reset and quit")},
    // The run's sample code, small, in the frame's empty space under the
    // panel; the code is filled in at start-up.
    {.name = "SampleLabel", .kind = ControlKind::Label, .container = "Frame1", .place = {120, 4935, 2775, 255},
     .typeFace = TypeFace::Small, .text = QT_TRANSLATE_NOOP("Form1", "Sample %1"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The code of this sample's glass, for the lab sheet")},
    {.name = "PrismListLabel", .kind = ControlKind::Label, .container = "Frame2", .place = {0, 1680, 2775, 480},
     .text = QT_TRANSLATE_NOOP("Form1", "Prism"), .shown = false, .names = "Combo2"},
    {.name = "LineListLabel", .kind = ControlKind::Label, .container = "Frame2", .place = {0, 3840, 2775, 480},
     .text = QT_TRANSLATE_NOOP("Form1", "Spectral line"), .shown = false, .names = "Combo1"},
    {.name = "Label1", .kind = ControlKind::Label, .container = "Frame2", .place = {120, 240, 2535, 1335},
     .typeFace = TypeFace::Window, .text = QT_TRANSLATE_NOOP("Form1", "MEASUREMENT: QUORVANE"), .wraps = true},
    {.name = "Combo2", .kind = ControlKind::List, .container = "Frame2", .place = {0, 1680, 2775, 480},
     .typeFace = TypeFace::Window, .focusOrder = 5, .text = QT_TRANSLATE_NOOP("Form1", "SELECT PRISM"),
     .entries = kPrismEntries, .shownByPrismReset = true,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Prism"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The glass prism on the bench, by its apex angle")},
    {.name = "Command1", .kind = ControlKind::Button, .container = "Frame2", .place = {240, 2400, 2175, 615},
     .typeFace = TypeFace::Window, .focusOrder = 1, .text = QT_TRANSLATE_NOOP("Form1", "RESET"),
     .enabled = false, .enabledByPrismPick = true,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Reset"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "Turns the prism back to its start position")},
    {.name = "Command2", .kind = ControlKind::Button, .container = "Frame2", .place = {240, 3000, 2175, 615},
     .typeFace = TypeFace::Window, .focusOrder = 3, .text = QT_TRANSLATE_NOOP("Form1", "QUIT"),
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Quit"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "Ends the program")},
    {.name = "Combo1", .kind = ControlKind::List, .container = "Frame2", .place = {0, 3840, 2775, 480},
     .typeFace = TypeFace::Window, .focusOrder = 4, .text = QT_TRANSLATE_NOOP("Form1", "SELECT A LINE"),
     .entries = kLineEntries, .shown = false, .shownByPrismReset = true,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Spectral line"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The spectral line whose deviation the scale marks")},
    {.name = "Picture1", .kind = ControlKind::Picture, .container = "Frame1",
     .place = kBenchPlace, .background = kBenchBackground,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Optical bench"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The light source, the protractor, the prism, the white "
                                                         "beam and the coloured rays leaving the prism")},
    // The strip: the drawing shows it, which a prism pick's redraw has done
    // by the time the second state is applied.
    {.name = "Picture2", .kind = ControlKind::Picture, .container = "Picture1", .place = {120, 6600, 8175, 855},
     .background = kStripBackground, .shown = false, .shownByPrismPick = true,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Deviation scale"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "Ten degrees of deviation, marked every 10 minutes of "
                                                         "arc, with a mark in the colour of the selected line at "
                                                         "its deviation")},
    {.name = "Label2", .kind = ControlKind::Label, .container = "Picture2", .place = {3960, 0, 255, 255},
     .typeFace = TypeFace::Small, .text = "35", .background = kStripBackground,
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The degree at the middle of the deviation scale")},
    {.name = "HScroll1", .kind = ControlKind::ScrollBar, .container = "Frame1",
     .place = {kBenchPlace.left(), 7920, kBenchPlace.width(), 255},
     .focusOrder = 2, .enabled = false, .enabledByPrismPick = true,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Prism rotation"),
     .accessibleDescription =
         QT_TRANSLATE_NOOP("Form1", "Turns the prism half a degree per step; the start position is in the middle")},
    {.name = "Label3", .kind = ControlKind::Label, .container = "Frame1", .place = {120, 7320, 2775, 855},
     .typeFace = TypeFace::Window, .text = QT_TRANSLATE_NOOP("Form1", "Rotate the prism by using the scrollbar"),
     .wraps = true, .shown = false, .shownByPrismPick = true},
    // Shown while the pointer rests on the strip, or after M: at the top of
    // the bench, where no ray ever passes, as wide as the strip.
    {.name = "Loupe", .kind = ControlKind::Picture, .container = "Picture1", .place = {120, 120, 8175, 1080},
     .typeFace = TypeFace::Small, .background = kStripBackground, .shown = false,
     .accessibleName = QT_TRANSLATE_NOOP("Form1", "Reading loupe"),
     .accessibleDescription = QT_TRANSLATE_NOOP("Form1", "The deviation scale around the mark, four times larger, "
                                                         "with every degree numbered")},
};

// The row of the control with this object name; the program has no control
// without a row.
const ControlRow &ControlNamed(std::string_view name);

// The controls that take the keyboard focus, in the order of the Tab cycle.
std::vector<const ControlRow *> FocusCycle();

} // namespace quorvane
