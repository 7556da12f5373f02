// The program's command line:
//   quorvane [--sample CODE]                      the window, with that sample's glass
//   quorvane --class N [--codes-only] [--csv | --gift]
//                                                 a class list of N students, from a passphrase
//   quorvane --answer-key [--csv | --gift] CODE...  the answer keys of codes of that class
//   quorvane --help | --version
// The class list and the keys need the teacher's passphrase, asked on the
// terminal or read from --passphrase-file FILE. --site ADDRESS gives each
// sample the link that opens its glass on the web site at that address.
// Qt's own options (-platform, -style, ...) pass on to the window. Nothing
// here needs a display: it is read before any window exists.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

struct CommandLine {
    enum class Action { ShowWindow, PrintHelp, PrintVersion, PrintClass, PrintAnswerKeys, Refuse };
    enum class Format { Text, Csv, Gift };
    Action action = Action::ShowWindow;
    std::optional<std::uint32_t> sample; // the window's, from --sample
    int classSize = 0;                   // the students of --class
    bool codesOnly = false;              // --class: the codes alone, as a handout
    std::vector<std::uint32_t> keyed;    // the samples whose keys --answer-key prints
    Format format = Format::Text;
    QString passphraseFile; // where the passphrase is, from --passphrase-file (empty: ask)
    QString site;       // the web site's address for the links, from --site
    QString refusal;    // why the command line is refused: one line
    bool showUsage = false; // whether the usage follows the refusal
    QString usage;      // the help text, to print with the help or the refusal
};

// Reads the arguments (the program's name first). Needs the application
// object for the translations of its texts.
CommandLine ReadCommandLine(const QStringList &arguments);

// Why a sample code is refused, in one line; empty when it is a code.
QString CodeRefusal(const QString &text);

} // namespace quorvane
