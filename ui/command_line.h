// The program's command line:
//   quorvane [--sample CODE]                the window, with that sample's glass
//   quorvane --answer-key [--csv] CODE...  the answer keys of these samples
//   quorvane --new-samples N [--csv]       N fresh samples with their keys
// --site ADDRESS adds to each key the link that opens its sample's glass on
// the web site at that address.
//   quorvane --help | --version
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
    enum class Action { ShowWindow, PrintHelp, PrintVersion, PrintAnswerKeys, Refuse };
    Action action = Action::ShowWindow;
    std::optional<std::uint32_t> sample;  // the window's, from --sample
    std::vector<std::uint32_t> keyed;     // the samples whose keys are printed
    bool csv = false;
    QString site;       // the web site's address for the keys' links, from --site
    QString refusal;    // why the command line is refused: one line
    bool showUsage = false; // whether the usage follows the refusal
    QString usage;      // the help text, to print with the help or the refusal
};

// Reads the arguments (the program's name first). Needs the application
// object for the translations of its texts.
CommandLine ReadCommandLine(const QStringList &arguments);

} // namespace quorvane
