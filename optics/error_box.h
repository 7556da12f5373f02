// The one way the optics model tells the user that a computation went wrong.
//
// The optics model knows nothing of windows: each window installs a sink
// that shows the text in a modal message box and returns once the user has
// dismissed it. The newest window's sink gets the messages, and when a
// window goes it takes away its own sink only, so that the messages reach
// the window that shows whatever order windows come and go in (Ctrl+N's
// window comes before the old one goes). Until a sink is installed the
// message goes nowhere. Callers go on computing with a neutral value
// afterwards.
#pragma once

#include <functional>
#include <string_view>

namespace quorvane {

using ErrorSink = std::function<void(std::string_view text)>;

// Installs an owner's (a window's) sink above those installed before: it
// gets the messages while it is the newest.
void InstallErrorSink(const void *owner, ErrorSink sink);
// Takes the owner's sink away, wherever it stands; the newest sink left
// gets the messages.
void RemoveErrorSink(const void *owner);

// Replaces the sink that gets the messages now and returns it, as the tests
// do to record the messages.
ErrorSink SetErrorSink(ErrorSink sink);

// Shows one of the model's three messages: "arcsin error", "arccos error" or
// "NO SOLUTION". Returns when the sink returns.
void ShowErrorBox(std::string_view text);

} // namespace quorvane
