#include "passphrase.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorvane {

namespace {

using Fault = PassphraseReading::Fault;

// Reads the first line, a byte at a time so that no more than the line is
// taken from a pipe or a terminal, and no more than the longest passphrase
// and its line end from anything: an endless line costs a kilobyte.
PassphraseReading ReadFirstLine(int descriptor)
{
    std::string line;
    // Room for the longest line and a carriage return from the start: a
    // string that grew would leave copies of the passphrase in freed memory.
    line.reserve(kLongestPassphraseLine + 1);
    const auto refused = [&line](Fault fault) {
        ForgetPassphrase(line);
        return PassphraseReading{std::nullopt, fault};
    };
    for (;;) {
        char byte = 0;
        const ssize_t read = ::read(descriptor, &byte, 1);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return refused(Fault::FileUnreadable);
        if (read == 0 || byte == '\n')
            break;
        if (line.size() == kLongestPassphraseLine + 1)
            return refused(Fault::TooLong);
        line += byte;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kLongestPassphraseLine)
        return refused(Fault::TooLong);
    if (line.empty())
        return {std::nullopt, Fault::Empty};
    return {line, Fault::None};
}

} // namespace

PassphraseReading ReadPassphraseFile(const std::string &path)
{
    // What the path names, before it is opened: a folder has no lines, and
    // a device is not opened at all (/dev/zero would give bytes without end,
    // and opening some does something of its own).
    struct stat named {};
    if (stat(path.c_str(), &named) != 0)
        return {std::nullopt, Fault::FileUnreadable};
    if (S_ISDIR(named.st_mode))
        return {std::nullopt, Fault::Folder};
    if (!S_ISREG(named.st_mode) && !S_ISFIFO(named.st_mode))
        return {std::nullopt, Fault::NotAFile};
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return {std::nullopt, Fault::FileUnreadable};
    PassphraseReading reading = ReadFirstLine(descriptor);
    close(descriptor);
    return reading;
}

PassphraseReading AskPassphrase(const std::string &prompt)
{
    if (!isatty(STDIN_FILENO))
        return {std::nullopt, Fault::NoTerminal};
    termios usual{};
    if (tcgetattr(STDIN_FILENO, &usual) != 0)
        return {std::nullopt, Fault::NoTerminal};
    // The echo goes off before the prompt shows, so that whatever is typed
    // once it shows stays hidden and is read; TCSAFLUSH drops only what was
    // typed before, which the terminal has shown.
    termios silent = usual;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    PassphraseReading reading = ReadFirstLine(STDIN_FILENO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);
    if (reading.fault == Fault::FileUnreadable)
        reading.fault = Fault::NoTerminal;
    return reading;
}

void ForgetPassphrase(std::string &passphrase)
{
    sodium_memzero(passphrase.data(), passphrase.size());
    passphrase.clear();
}

} // namespace quorvane
