#include "sample_windows.h"

namespace quorvane {

void SampleWindows::show(const std::function<std::uint32_t()> &drawSample, double zoom)
{
    auto next = std::make_unique<Form1>(drawSample);
    next->setZoom(zoom);
    QObject::connect(next.get(), &Form1::anotherSampleChosen, next.get(),
                     [this](std::uint32_t sample) { show([sample] { return sample; }, m_window->zoom()); });
    next->show();
    // The old window goes once its own event, the dialog's OK, is over.
    if (m_window)
        m_window.release()->deleteLater();
    m_window = std::move(next);
}

} // namespace quorvane
