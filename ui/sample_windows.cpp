/*
 * Keeps one Form1 on screen: each call builds the next window, shows it, and hands the previous
 * one to the event loop to delete, so a window's own Ctrl+N can replace it.
 */
#include "sample_windows.h"

namespace quorvane {

SampleWindows::SampleWindows(std::function<double(const Form1 &)> startZoom, std::function<void(Form1 &)> shown)
    : m_startZoom(std::move(startZoom)), m_shown(std::move(shown))
{
}

void SampleWindows::show(const std::function<std::uint32_t()> &drawSample, std::optional<double> zoom)
{
    auto next = std::make_unique<Form1>(drawSample);
    // An explicit zoom wins, then the start-up callback, then 1.
    next->setZoom(zoom ? *zoom : m_startZoom ? m_startZoom(*next) : 1);
    QObject::connect(next.get(), &Form1::anotherSampleChosen, next.get(),
                     [this](std::uint32_t sample) { show([sample] { return sample; }, m_window->zoom()); });
    next->show();
    if (m_shown)
        m_shown(*next);
    // The old window goes once its own event, the dialog's OK, is over.
    if (m_window)
        m_window.release()->deleteLater();
    m_window = std::move(next);
}

} // namespace quorvane
