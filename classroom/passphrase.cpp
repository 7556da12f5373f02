#include "passphrase.h"

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>

namespace quorvane {

namespace {

PassphraseReading Read(std::istream &in)
{
    std::string line;
    if (!std::getline(in, line) && line.empty())
        return {std::nullopt, PassphraseReading::Fault::Empty};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty())
        return {std::nullopt, PassphraseReading::Fault::Empty};
    return {line, PassphraseReading::Fault::None};
}

} // namespace

PassphraseReading ReadPassphraseFile(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        return {std::nullopt, PassphraseReading::Fault::FileUnreadable};
    return Read(file);
}

PassphraseReading AskPassphrase(const std::string &prompt)
{
    if (!isatty(STDIN_FILENO))
        return {std::nullopt, PassphraseReading::Fault::NoTerminal};
    termios usual{};
    if (tcgetattr(STDIN_FILENO, &usual) != 0)
        return {std::nullopt, PassphraseReading::Fault::NoTerminal};
    std::fputs(prompt.c_str(), stderr);
    std::fflush(stderr);
    termios silent = usual;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    PassphraseReading reading = Read(std::cin);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &usual);
    return reading;
}

void ForgetPassphrase(std::string &passphrase)
{
    sodium_memzero(passphrase.data(), passphrase.size());
    passphrase.clear();
}

} // namespace quorvane
