// Where the desktop program and the browser's differ at start-up, behind one
// set of functions that main calls without asking which platform it is on.
// CMake builds platform_desktop.cpp or platform_web.cpp.
#pragma once

namespace quorvane {

class Form1;

// Readies the typefaces the window's texts are laid out for: the desktop's
// font configuration has them; in a browser the page fetched them.
void PrepareTypefaces();

// The zoom a run's first window starts at: the designed size on the
// desktop; in a browser, whose window is the program's screen, the frame
// fitted to it (as F11 fits it) so that a small screen shows it whole and a
// large one is filled.
double StartZoom(const Form1 &window);

// A window has been shown with its sample. The web page learns the sample
// code (to keep it in its address) and, while the window stays fitted,
// fits it again when the browser's window changes size.
void WindowShown(Form1 &window);

} // namespace quorvane
