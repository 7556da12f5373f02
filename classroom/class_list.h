// A class's sample codes, derived from the teacher's passphrase: student 1
// to 1000 each get a sample of their own, the same for the same passphrase
// on any machine, and nobody without the passphrase can tell which sample
// goes with which student, or find a code's answer key.
//
// The passphrase is stretched with Argon2id, a memory-hard passphrase hash
// (libsodium's crypto_pwhash), into a class key; each student's sample is
// then a keyed BLAKE2b hash of the student's number under that key, drawn
// again where it would repeat an earlier student's. The salt is fixed, so
// that the list depends on the passphrase alone: the passphrase is the whole
// secret, and short ones are refused.
//
// The class also has a fingerprint: four characters of the code alphabet,
// a keyed hash under the class key like the samples, that every output
// shows, so that a handout and a key made apart can be matched and a
// mistyped passphrase shows as another class. It tells no more about the
// passphrase than the handout's codes already do.
#pragma once

#include "sample_code.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::size_t kShortestPassphrase = 10; // characters
inline constexpr int kFingerprintLength = 4;            // characters

class ClassList {
public:
    // The samples of students 1 to kLargestClass for this passphrase;
    // nothing when the passphrase hash cannot be worked out (no memory).
    static std::optional<ClassList> FromPassphrase(std::string_view passphrase);

    // The sample of a student, 1 <= student <= kLargestClass.
    std::uint32_t SampleOf(int student) const;
    // The student whose sample this is, if any student's.
    std::optional<int> StudentOf(std::uint32_t sample) const;
    // The class's fingerprint, such as "7KQM".
    const std::string &Fingerprint() const { return m_fingerprint; }

private:
    ClassList() = default;
    std::array<std::uint32_t, kLargestClass> m_samples{};
    std::string m_fingerprint;
};

// How many characters (not bytes) a UTF-8 passphrase has.
std::size_t PassphraseLength(std::string_view passphrase);

} // namespace quorvane
