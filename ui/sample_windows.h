// The window of the run, and those that follow it: another sample chosen in
// the window shown (Ctrl+N) starts in a new window, as at start-up and at
// the same zoom, and the old window goes once the event that chose it is
// over.
#pragma once

#include "form1.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace quorvane {

class SampleWindows {
public:
    // Shows a window with this sample in place of the one shown.
    void show(const std::function<std::uint32_t()> &drawSample, double zoom = 1);

    // The window shown.
    Form1 *shown() const { return m_window.get(); }

private:
    std::unique_ptr<Form1> m_window;
};

} // namespace quorvane
