// The program's command line:
//   quorvane [--sample CODE]                      the window, with that sample's glass
//   quorvane --class N [--codes-only] [--csv | --gift | --handout | --qti]
//                                                 a class list of N students, from a passphrase
//   quorvane --answer-key [--csv | --gift | --handout | --qti] CODE...
//                                                 the answer keys of codes of that class
//   quorvane --help | --version
// The class list and the keys need the teacher's passphrase, asked on the
// terminal or read from --passphrase-file FILE. --site ADDRESS gives each
// sample the link that opens its glass on the web site at that address;
// --class-name NAME names the class in every output. Qt's own options
// (-platform, -style, ...) pass on to the window. Nothing here needs a
// display: it is read before any window exists.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

struct CommandLine {
    enum class Action { ShowWindow, PrintHelp, PrintVersion, PrintClass, PrintAnswerKeys, Refuse };
    // What the teacher's outputs are made as: text, CSV, Moodle GIFT, the
    // handout as a web page, or an IMS QTI package.
    enum class Format { Text, Csv, Gift, Handout, Qti };
    Action action = Action::ShowWindow;
    std::optional<std::uint32_t> sample; // the window's, from --sample
    int classSize = 0;                   // the students of --class
    bool codesOnly = false;              // --class: the codes alone, as a handout
    std::vector<std::uint32_t> keyed;    // the samples whose keys --answer-key prints
    Format format = Format::Text;
    QString passphraseFile; // where the passphrase is, from --passphrase-file (empty: ask)
    QString site;           // the web site's address for the links, from --site
    QString className;      // the teacher's name for the class, from --class-name
    QString refusal;        // why the command line is refused: one line
    QString usage;          // the help, or after a refusal one line of usage (or nothing)
};

// Reads the arguments (the program's name first). Needs the application
// object for the translations of its texts.
CommandLine ReadCommandLine(const QStringList &arguments);

} // namespace quorvane
