// The one way the optics model tells the user that a computation went wrong.
//
// The optics model knows nothing of windows: the main window installs a sink
// that shows the text in a modal message box and returns once the user has
// dismissed it. Until a sink is installed the message goes nowhere. Callers go
// on computing with a neutral value afterwards.
#pragma once

#include <functional>
#include <string_view>

namespace quorvane {

using ErrorSink = std::function<void(std::string_view text)>;

// Installs the sink for all later messages and returns the one it replaces.
ErrorSink SetErrorSink(ErrorSink sink);

// Shows one of the model's three messages: "arcsin error", "arccos error" or
// "NO SOLUTION". Returns when the sink returns.
void ShowErrorBox(std::string_view text);

} // namespace quorvane
