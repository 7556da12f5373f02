// The teacher's passphrase: read from the terminal without showing it, or
// from the first line of a file; never from the command line, where other
// users of the machine could see it.
#pragma once

#include <optional>
#include <string>

namespace quorvane {

struct PassphraseReading {
    std::optional<std::string> passphrase;
    enum class Fault { None, NoTerminal, FileUnreadable, Empty } fault = Fault::None;
};

// Reads the first line of the file (without its line end).
PassphraseReading ReadPassphraseFile(const std::string &path);

// Asks on the terminal (standard error for the prompt, standard input for
// the answer) with its echo turned off, and turns it back on.
PassphraseReading AskPassphrase(const std::string &prompt);

// Overwrites a passphrase in memory once it has served.
void ForgetPassphrase(std::string &passphrase);

} // namespace quorvane
