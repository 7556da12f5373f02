#include "class_list.h"

#include "sample_code.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>

namespace quorvane {

namespace {

using ClassKey = std::array<unsigned char, crypto_generichash_KEYBYTES>;

// The fixed salt: BLAKE2b of the program's own words, 16 bytes.
std::array<unsigned char, crypto_pwhash_SALTBYTES> Salt()
{
    static constexpr std::string_view kWords = "Quorvane class list, version 1";
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    crypto_generichash(salt.data(), salt.size(), reinterpret_cast<const unsigned char *>(kWords.data()),
                       kWords.size(), nullptr, 0);
    return salt;
}

// A sample drawn for a student under the class key: the attempt-th draw.
std::uint32_t DrawSample(const ClassKey &key, int student, int attempt)
{
    unsigned char message[8];
    for (int i = 0; i < 4; ++i) {
        message[i] = static_cast<unsigned char>(student >> (8 * i));
        message[4 + i] = static_cast<unsigned char>(attempt >> (8 * i));
    }
    unsigned char hash[8];
    crypto_generichash(hash, sizeof hash, message, sizeof message, key.data(), key.size());
    std::uint64_t number = 0;
    for (unsigned char byte : hash)
        number = number << 8 | byte;
    // 2^64 is so much larger than the count of samples that the remainder
    // favours none of them measurably.
    return static_cast<std::uint32_t>(number % kSampleCount);
}

// The class's fingerprint under its key: a hash of a message that no
// student's draw can have (the draws hash eight bytes), read in the code
// alphabet.
std::string WorkOutFingerprint(const ClassKey &key)
{
    static constexpr std::string_view kMessage = "fingerprint";
    unsigned char hash[8];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(kMessage.data()), kMessage.size(),
                       key.data(), key.size());
    std::uint64_t number = 0;
    for (unsigned char byte : hash)
        number = number << 8 | byte;
    std::string fingerprint;
    for (int i = 0; i < kFingerprintLength; ++i) {
        fingerprint += kCodeAlphabet[number % kCodeAlphabet.size()];
        number /= kCodeAlphabet.size();
    }
    return fingerprint;
}

} // namespace

std::optional<ClassList> ClassList::FromPassphrase(std::string_view passphrase)
{
    if (sodium_init() < 0)
        return std::nullopt;
    ClassKey key{};
    const auto salt = Salt();
    if (crypto_pwhash(key.data(), key.size(), passphrase.data(), passphrase.size(), salt.data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    ClassList list;
    for (int student = 1; student <= kLargestClass; ++student) {
        const auto earlier = list.m_samples.begin() + (student - 1);
        std::uint32_t sample = 0;
        for (int attempt = 0;; ++attempt) {
            sample = DrawSample(key, student, attempt);
            if (std::find(list.m_samples.begin(), earlier, sample) == earlier)
                break;
        }
        list.m_samples[student - 1] = sample;
    }
    list.m_fingerprint = WorkOutFingerprint(key);
    sodium_memzero(key.data(), key.size());
    return list;
}

std::uint32_t ClassList::SampleOf(int student) const
{
    return m_samples.at(static_cast<std::size_t>(student - 1));
}

std::optional<int> ClassList::StudentOf(std::uint32_t sample) const
{
    const auto found = std::find(m_samples.begin(), m_samples.end(), sample);
    if (found == m_samples.end())
        return std::nullopt;
    return static_cast<int>(found - m_samples.begin()) + 1;
}

std::size_t PassphraseLength(std::string_view passphrase)
{
    // Every byte but UTF-8's continuation bytes starts a character.
    return static_cast<std::size_t>(std::count_if(passphrase.begin(), passphrase.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace quorvane
