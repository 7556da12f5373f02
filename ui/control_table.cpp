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
    std::ranges::sort(cycle, {}, &ControlRow::focusOrder);
    return cycle;
}

} // namespace quorvane
