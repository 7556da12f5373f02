// The teacher's work on the command line: the class list, or the answer keys
// of codes of the class, made from the teacher's passphrase and printed in
// the format asked for.
#pragma once

namespace quorvane {

struct CommandLine;

// Reads the passphrase (from --passphrase-file, or asked on the terminal),
// prints what the command line asks for on standard output and any refusal
// on standard error. Gives the exit status.
int AnswerTheTeacher(const CommandLine &line);

} // namespace quorvane
