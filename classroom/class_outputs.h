// What a teacher makes for a class: the students' sample codes alone, as a
// handout, or with their answer keys, as a table per sample in the user's
// language, one CSV table for a spreadsheet, or questions that the school's
// quiz system grades (Moodle GIFT here, IMS QTI in qti_package.h). Every
// output names its class by the fingerprint of the passphrase, and by the
// teacher's name for it where one is given; with a web site's address, each
// sample also gets the link that opens its glass in a browser.
//
// The command line and the teacher's web page make them with these same
// functions, so that both give the same bytes. Numbers are written with a
// point whatever the language: quiz systems and spreadsheets read them so.
#pragma once

#include "answer_key.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

class ClassList;

// A student of a class, by number, and the sample that student measures.
struct ClassMember {
    int student = 0;
    std::uint32_t sample = 0;
};

// A student's number with the answer key of the student's sample.
struct StudentKey {
    int student = 0;
    AnswerKey key;
};

// What names a class and its samples in every output.
struct ClassDetails {
    QString fingerprint; // the class list's, "7KQM"
    QString name;        // the teacher's name for the class, or empty
    QString site;        // the web site's address for the links, or empty
};

// Students 1 to count of the class.
std::vector<ClassMember> FirstStudents(const ClassList &list, int count);
// The student of the class whose sample this is, or the reason why there is
// none: no student's of this class.
std::optional<ClassMember> MemberOf(const ClassList &list, std::uint32_t sample, QString &refusal);
// The same for a code as typed, refused too when it is not a code.
std::optional<ClassMember> MemberWithCode(const ClassList &list, const QString &code, QString &refusal);
StudentKey KeyOf(const ClassMember &member);

// The class as the outputs name it: "class 7KQM", or "Physics 2B (class
// 7KQM)" with a name.
QString ClassTitle(const ClassDetails &details);

// The address of the web page that opens a sample's glass, on the site whose
// address is given (https://school.example/quorvane/): the page's address
// with ?sample=CODE.
QString SampleLink(const QString &site, const QString &code);

// A title line, then the numbered codes, a line each ("   1  K7Q-2M3", and
// the link); or as CSV (student,code,class and link).
QString ClassCodesText(const std::vector<ClassMember> &members, const ClassDetails &details);
QString ClassCodesCsv(const std::vector<ClassMember> &members, const ClassDetails &details);

// A line saying whose key it is (the teacher's), then for each sample: its
// code and student, its link when a site is given, the lines' refractive
// indices, and per prism and line the minimum deviation (degrees and
// minutes, and decimal degrees), where it occurs, whether it is on the scale
// and the index the formula gives from it. A blank line before each sample.
QString AnswerKeyText(const std::vector<StudentKey> &keys, const ClassDetails &details);

// One header line, then a row per sample, prism and line:
// code,prism,line,index,min_deviation_deg,min_position,on_scale,index_from_min,student,min_deviation_dm,class
// and a last column, link, when a site is given.
QString AnswerKeyCsv(const std::vector<StudentKey> &keys, const ClassDetails &details);

// The prism (0, 1, 2 for 60, 50, 40 degrees) and line that a student's
// question asks for: one whose minimum lies on the prism's scale, chosen by
// the sample, so that neighbours need not share a question.
struct Assignment {
    int prism = 0;
    int line = 0;
};
Assignment AssignmentOf(const AnswerKey &key);

// How many decimal places a question asks the index to: enough that
// rounding costs far less than the full marks' range.
inline constexpr int kAnswerDecimals = 4;

// A student's question, as GIFT and QTI both ask it: its name, its text
// (which names the sample code and its link, the prism and the line, and
// asks for the index measured to kAnswerDecimals places), and its answer,
// the index from the minimum over the scroll positions, with full marks
// within the index error of a reading 2 minutes of arc off and half marks
// within that of 5 minutes, both rounded up to six decimals.
struct Question {
    QString name;
    QString text;
    double answer = 0;
    double fullMarksWithin = 0;
    double halfMarksWithin = 0;
};
Question QuestionOf(const StudentKey &studentKey, const ClassDetails &details);

// Six decimals, with a point: how the answers and ranges are written.
QString AnswerNumber(double value);

// The class as Moodle GIFT numerical questions in one category named after
// the class, a question per student.
QString AnswerKeyGift(const std::vector<StudentKey> &keys, const ClassDetails &details);

} // namespace quorvane
