// The passphrase's file: its first line is read, up to the longest
// passphrase; a longer line, a folder and a device are refused, each with a
// reason of its own, without reading more than the longest line; a pipe
// (a FIFO, or a shell's <(pass show class)) is read like a file.
#include "passphrase.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace quorvane {
namespace {

using Fault = PassphraseReading::Fault;

// A folder of the test's own, removed with what it holds.
class Folder {
public:
    Folder()
    {
        char name[] = "/tmp/quorvane-passphrase-XXXXXX";
        m_path = mkdtemp(name) ? name : "";
    }
    ~Folder()
    {
        if (!m_path.empty())
            std::filesystem::remove_all(m_path);
    }
    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

// How the path the reader gets is made.
enum class Kind {
    File,        // a file holding the contents
    Pipe,        // a FIFO that a writer fills with the contents
    EndlessPipe, // a FIFO whose writer writes the contents again and again until the reader goes
    Named,       // the contents are a path that exists already
};

struct Case {
    const char *name;
    Kind kind;
    std::string contents;
    Fault fault;
    std::string passphrase; // when read
};

std::ostream &operator<<(std::ostream &os, const Case &c) { return os << c.name; }

class PassphraseFileTest : public ::testing::TestWithParam<Case> {
protected:
    // A pipe's writer gets EPIPE, not a signal, once the reader has gone.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }
};

const std::string kLongest(kLongestPassphraseLine, 'x');

TEST_P(PassphraseFileTest, ReadsTheFirstLineOrSaysWhyNot)
{
    const Case &c = GetParam();
    Folder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string path = c.kind == Kind::Named ? c.contents : folder.path() + "/passphrase";
    std::thread writer;
    if (c.kind == Kind::File) {
        std::ofstream(path, std::ios::binary) << c.contents;
    } else if (c.kind != Kind::Named) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        writer = std::thread([&path, &c] {
            const int fifo = open(path.c_str(), O_WRONLY);
            do {
                for (std::size_t at = 0; at < c.contents.size();) {
                    const ssize_t written = write(fifo, c.contents.data() + at, c.contents.size() - at);
                    if (written <= 0) {
                        close(fifo);
                        return;
                    }
                    at += static_cast<std::size_t>(written);
                }
            } while (c.kind == Kind::EndlessPipe);
            close(fifo);
        });
    }
    const PassphraseReading reading = ReadPassphraseFile(path);
    if (writer.joinable())
        writer.join();
    EXPECT_EQ(reading.fault, c.fault);
    EXPECT_EQ(reading.passphrase.has_value(), c.fault == Fault::None);
    if (reading.passphrase) {
        EXPECT_EQ(*reading.passphrase, c.passphrase);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, PassphraseFileTest,
    ::testing::Values(
        Case{"OneLine", Kind::File, "correct horse battery\n", Fault::None, "correct horse battery"},
        Case{"WithoutLineEnd", Kind::File, "correct horse battery", Fault::None, "correct horse battery"},
        Case{"WindowsLineEnd", Kind::File, "correct horse battery\r\nmore\r\n", Fault::None,
             "correct horse battery"},
        Case{"FirstLineOnly", Kind::File, "correct horse battery\nsecond line\n", Fault::None,
             "correct horse battery"},
        Case{"Empty", Kind::File, "", Fault::Empty, ""},
        Case{"EmptyFirstLine", Kind::File, "\ncorrect horse battery\n", Fault::Empty, ""},
        Case{"TheLongest", Kind::File, kLongest + "\n", Fault::None, kLongest},
        Case{"TheLongestWithWindowsLineEnd", Kind::File, kLongest + "\r\n", Fault::None, kLongest},
        Case{"TheLongestWithoutLineEnd", Kind::File, kLongest, Fault::None, kLongest},
        Case{"AByteLonger", Kind::File, kLongest + "x\n", Fault::TooLong, ""},
        Case{"AByteLongerWithoutLineEnd", Kind::File, kLongest + "x", Fault::TooLong, ""},
        Case{"ThreeMegabytesOnOneLine", Kind::File, std::string(3 << 20, 'x') + "\n", Fault::TooLong, ""},
        Case{"AFifo", Kind::Pipe, "correct horse battery\nmore\n", Fault::None, "correct horse battery"},
        Case{"AnEndlessFifo", Kind::EndlessPipe, "correct horse battery ", Fault::TooLong, ""},
        Case{"AFolder", Kind::Named, "/tmp", Fault::Folder, ""},
        Case{"ZeroesWithoutEnd", Kind::Named, "/dev/zero", Fault::NotAFile, ""},
        Case{"NothingAtAll", Kind::Named, "/dev/null", Fault::NotAFile, ""},
        Case{"Missing", Kind::Named, "/nonexistent/passphrase", Fault::FileUnreadable, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
