#include "control_table.h"

#include <QtGlobal>

#include <algorithm>

namespace quorvane {

const ControlRow &ControlNamed(std::string_view name)
{
    for (const ControlRow &row : kControls) {
        if (row.name == name)
            return row;
    }
    qFatal("no control named %.*s", static_cast<int>(name.size()), name.data());
}

std::vector<const ControlRow *> FocusCycle()
{
    std::vector<const ControlRow *> cycle;
    for (const ControlRow &row : kControls) {
        if (row.focusOrder > 0)
            cycle.push_back(&row);
    }
    // std::sort, not std::ranges::sort: the browser build's C++ library has
    // no ranges algorithms yet.
    std::sort(cycle.begin(), cycle.end(),
              [](const ControlRow *a, const ControlRow *b) { return a->focusOrder < b->focusOrder; });
    return cycle;
}

} // namespace quorvane
