// What people type for a class: a sample code, the number of students, the
// web site's address, the class's name and the teacher's passphrase. Each is
// read here or refused with its reason in one line, in the user's language,
// so that the window, the command line and the teacher's web page refuse
// alike and say the same.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

inline constexpr int kLongestClassName = 80; // characters

// A typed text as a refusal quotes it: on one line, a control character
// shown as its picture (a line feed as U+240A) or, where it has none (a
// line separator), as U+FFFD, so that a refusal stays one line whatever
// was typed.
QString OnOneLine(const QString &typed);

// Reads one sample code as a person types it, or gives the reason.
std::optional<std::uint32_t> ReadCode(const QString &text, QString &refusal);
// Why a sample code is refused; empty when it is a code.
QString CodeRefusal(const QString &text);

// Reads the number of students of a class (1 to kLargestClass), or gives the
// reason.
std::optional<int> ReadClassSize(const QString &text, QString &refusal);

// Why an address is refused as the web site's that the students' links
// open (http or https, a host, no fragment, which the links would lose, and
// links short enough for the handout's QR codes); empty when it is one.
QString SiteRefusal(const QString &address);

// Why a class's name is refused (one line of characters, at most
// kLongestClassName of them); empty when it is fine. Blanks at its ends do
// not count.
QString ClassNameRefusal(const QString &name);

// Why a passphrase is refused (empty, or shorter than kShortestPassphrase
// characters); empty when it is long enough.
QString PassphraseRefusal(std::string_view passphrase);

} // namespace quorvane
