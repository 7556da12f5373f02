#include "error_box.h"

#include <utility>

namespace quorvane {

namespace {
ErrorSink &InstalledSink()
{
    static ErrorSink sink;
    return sink;
}
} // namespace

ErrorSink SetErrorSink(ErrorSink sink)
{
    return std::exchange(InstalledSink(), std::move(sink));
}

void ShowErrorBox(std::string_view text)
{
    if (const ErrorSink &sink = InstalledSink())
        sink(text);
}

} // namespace quorvane
