// The passphrase's file, holding any bytes: its first line is the
// passphrase, whole and without its line end, when it is neither empty nor
// longer than the longest passphrase; otherwise it is refused for that
// reason. The file is one in memory (memfd), read through its path as the
// command line names a file.
#include "fuzz_support.h"
#include "passphrase.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <string_view>

using namespace quorvane;
using namespace quorvane::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view contents(reinterpret_cast<const char *>(data), size);
    const int file = memfd_create("passphrase", MFD_CLOEXEC);
    Check(file >= 0, "no file in memory");
    Check(write(file, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()),
          "the file in memory was not written");
    const PassphraseReading reading = ReadPassphraseFile("/proc/self/fd/" + std::to_string(file));
    close(file);

    std::string_view firstLine = contents.substr(0, contents.find('\n'));
    if (!firstLine.empty() && firstLine.back() == '\r')
        firstLine.remove_suffix(1);
    using Fault = PassphraseReading::Fault;
    if (firstLine.empty()) {
        Check(reading.fault == Fault::Empty && !reading.passphrase, "an empty first line not refused as empty");
    } else if (firstLine.size() > kLongestPassphraseLine) {
        Check(reading.fault == Fault::TooLong && !reading.passphrase, "a first line too long not refused as such");
    } else {
        Check(reading.fault == Fault::None && reading.passphrase, "a first line refused");
        Check(*reading.passphrase == firstLine, "the passphrase is not the first line");
    }
    return 0;
}
