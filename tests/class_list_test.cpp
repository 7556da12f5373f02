// Class lists from a teacher's passphrase: the same list for the same
// passphrase, on any machine; another list for another passphrase; a sample
// of its own for each student; and no student for a sample outside the list.
#include "class_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace quorvane {
namespace {

const ClassList &ListOf(std::string_view passphrase)
{
    static std::map<std::string, ClassList, std::less<>> lists;
    auto found = lists.find(passphrase);
    if (found == lists.end()) {
        const std::optional<ClassList> list = ClassList::FromPassphrase(passphrase);
        EXPECT_TRUE(list.has_value());
        found = lists.emplace(std::string(passphrase), *list).first;
    }
    return found->second;
}

TEST(ClassList, IsTheSameOnAnyMachineForTheSamePassphrase)
{
    // Worked out once and written down: Argon2id and BLAKE2b give the same
    // bytes everywhere, so the first students' codes of this passphrase
    // never change. (A change here would give a class new codes.)
    const ClassList &list = ListOf("correct horse battery");
    EXPECT_EQ(SampleCode(list.SampleOf(1)), "RMD-H6M");
    EXPECT_EQ(SampleCode(list.SampleOf(2)), "U4V-QRK");
    EXPECT_EQ(SampleCode(list.SampleOf(3)), "4C5-6KB");
    // And worked out again from the passphrase, the whole list is the same.
    const std::optional<ClassList> again = ClassList::FromPassphrase("correct horse battery");
    ASSERT_TRUE(again.has_value());
    for (int student = 1; student <= kLargestClass; ++student)
        EXPECT_EQ(again->SampleOf(student), list.SampleOf(student)) << student;
}

TEST(ClassList, HasAFingerprintOfItsPassphrase)
{
    // Worked out once and written down, like the codes: the same on every
    // machine, four characters of the code alphabet; another for a
    // passphrase one character off.
    EXPECT_EQ(ListOf("correct horse battery").Fingerprint(), "PERJ");
    for (std::string_view other : {"correct horse battery!", "Correct horse battery"}) {
        const std::string &fingerprint = ListOf(other).Fingerprint();
        EXPECT_NE(fingerprint, "PERJ") << other;
        EXPECT_EQ(fingerprint.size(), std::size_t(kFingerprintLength));
        EXPECT_EQ(fingerprint.find_first_not_of(kCodeAlphabet), std::string::npos) << fingerprint;
    }
}

TEST(ClassList, GivesEveryStudentASampleOfTheirOwn)
{
    const ClassList &list = ListOf("correct horse battery");
    std::set<std::uint32_t> samples;
    for (int student = 1; student <= kLargestClass; ++student) {
        const std::uint32_t sample = list.SampleOf(student);
        EXPECT_LT(sample, kSampleCount);
        EXPECT_TRUE(samples.insert(sample).second) << "student " << student << " shares a sample";
        EXPECT_EQ(list.StudentOf(sample), student);
    }
}

TEST(ClassList, DiffersForAnotherPassphrase)
{
    // One character more, or another case: another list altogether.
    const ClassList &first = ListOf("correct horse battery");
    for (std::string_view other : {"correct horse battery!", "Correct horse battery"}) {
        const ClassList &second = ListOf(other);
        int same = 0;
        for (int student = 1; student <= kLargestClass; ++student)
            same += first.StudentOf(second.SampleOf(student)).has_value();
        EXPECT_EQ(same, 0) << other;
    }
}

TEST(ClassList, KnowsNoStudentForASampleOutsideIt)
{
    const ClassList &list = ListOf("correct horse battery");
    std::set<std::uint32_t> inList;
    for (int student = 1; student <= kLargestClass; ++student)
        inList.insert(list.SampleOf(student));
    for (std::uint32_t sample : {0u, 1u, kSampleCount / 2, kSampleCount - 1}) {
        if (!inList.count(sample)) {
            EXPECT_FALSE(list.StudentOf(sample).has_value()) << sample;
        }
    }
}

TEST(PassphraseLength, CountsCharactersNotBytes)
{
    EXPECT_EQ(PassphraseLength(""), 0u);
    EXPECT_EQ(PassphraseLength("abcdefghij"), 10u);
    EXPECT_EQ(PassphraseLength("größenwahn"), 10u);      // two two-byte characters
    EXPECT_EQ(PassphraseLength("प्रिज़्म"), 8u);             // Devanagari, three bytes each
}

} // namespace
} // namespace quorvane
