#include "error_box.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorvane {

namespace {

struct InstalledSink {
    const void *owner = nullptr;
    ErrorSink sink;
};

// The sinks installed, the newest last. The first has no owner: it stands
// for the time before the first window and after the last.
std::vector<InstalledSink> &InstalledSinks()
{
    static std::vector<InstalledSink> sinks(1);
    return sinks;
}

} // namespace

void InstallErrorSink(const void *owner, ErrorSink sink)
{
    InstalledSinks().push_back({owner, std::move(sink)});
}

void RemoveErrorSink(const void *owner)
{
    std::vector<InstalledSink> &sinks = InstalledSinks();
    sinks.erase(std::remove_if(sinks.begin() + 1, sinks.end(),
                               [owner](const InstalledSink &installed) { return installed.owner == owner; }),
                sinks.end());
}

ErrorSink SetErrorSink(ErrorSink sink)
{
    return std::exchange(InstalledSinks().back().sink, std::move(sink));
}

void ShowErrorBox(std::string_view text)
{
    // A copy: while its box shows, windows may come and go, and their sinks
    // with them.
    if (const ErrorSink sink = InstalledSinks().back().sink)
        sink(text);
}

} // namespace quorvane
