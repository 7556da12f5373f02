// The teacher's passphrase: read from the terminal without showing it, or
// from the first line of a file; never from the command line, where other
// users of the machine could see it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorvane {

// The longest line read as a passphrase, in bytes, without its line end. A
// longer first line is not a passphrase (a file named by mistake, or one
// without end such as /dev/zero): it is refused once this much is read.
inline constexpr std::size_t kLongestPassphraseLine = 1024;

struct PassphraseReading {
    std::optional<std::string> passphrase;
    enum class Fault {
        None,
        NoTerminal,     // nothing to ask on
        FileUnreadable, // missing, or not to be opened or read
        Folder,         // a folder named as the file
        NotAFile,       // a device, a socket or the like
        TooLong,        // a first line longer than kLongestPassphraseLine
        Empty,
    } fault = Fault::None;
};

// Reads the first line of the file (without its line end). A regular file or
// a pipe (a FIFO, or a shell's process substitution such as
// <(pass show class)) is read; a folder or a device is refused before it is
// opened.
PassphraseReading ReadPassphraseFile(const std::string &path);

// Asks on the terminal (standard error for the prompt, standard input for
// the answer) with its echo turned off, and turns it back on.
PassphraseReading AskPassphrase(const std::string &prompt);

// Overwrites a passphrase in memory once it has served.
void ForgetPassphrase(std::string &passphrase);

} // namespace quorvane
