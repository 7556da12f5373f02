// The desktop's side of platform.h: the designed start, nothing to tell.
#include "platform.h"

namespace quorvane {

void PrepareTypefaces() {}

double StartZoom(const Form1 &)
{
    return 1;
}

void WindowShown(Form1 &) {}

} // namespace quorvane
