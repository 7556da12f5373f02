// The window of the run, and those that follow it: another sample chosen in
// the window shown (Ctrl+N) starts in a new window, as at start-up and at
// the same zoom, and the old window goes once the event that chose it is
// over.
#pragma once

#include "form1.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace quorvane {

class SampleWindows {
public:
    // What the platform does with the windows: the zoom that the first one
    // starts at (the designed size without it), and what follows the
    // showing of each.
    explicit SampleWindows(std::function<double(const Form1 &)> startZoom = {},
                           std::function<void(Form1 &)> shown = {});

    // Shows a window with this sample in place of the one shown, at this
    // zoom or else the start's.
    void show(const std::function<std::uint32_t()> &drawSample, std::optional<double> zoom = std::nullopt);

    // The window shown.
    Form1 *shown() const { return m_window.get(); }

private:
    std::function<double(const Form1 &)> m_startZoom;
    std::function<void(Form1 &)> m_shown;
    std::unique_ptr<Form1> m_window;
};

} // namespace quorvane
