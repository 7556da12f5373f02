// What a teacher prints for a class: the students' sample codes alone, as a
// handout, or with their answer keys, as a table per sample in the user's
// language, one CSV table for a spreadsheet, or Moodle GIFT questions that
// the school's quiz system grades. With a web site's address, each sample
// also gets the link that opens its glass in a browser.
#pragma once

#include "answer_key.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace quorvane {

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

// The address of the web page that opens a sample's glass, on the site whose
// address is given (https://school.example/quorvane/): the page's address
// with ?sample=CODE.
QString SampleLink(const QString &site, const QString &code);

// The numbered codes, a line each ("1  K7Q-2M3", and the link), or as CSV
// (student,code and link).
QString ClassCodesText(const std::vector<ClassMember> &members, const QString &site = {});
QString ClassCodesCsv(const std::vector<ClassMember> &members, const QString &site = {});

// For each sample: its code and student, its link when a site is given, the
// lines' refractive indices, and per prism and line the minimum
// deviation (degrees and minutes, and decimal degrees), where it occurs,
// whether it is on the scale and the index the formula gives from it.
QString AnswerKeyText(const std::vector<StudentKey> &keys, const QString &site = {});

// One header line, then a row per sample, prism and line:
// code,prism,line,index,min_deviation_deg,min_position,on_scale,index_from_min,student,min_deviation_dm
// and a last column, link, when a site is given.
QString AnswerKeyCsv(const std::vector<StudentKey> &keys, const QString &site = {});

// The prism (0, 1, 2 for 60, 50, 40 degrees) and line that a student's
// question asks for: one whose minimum lies on the prism's scale, chosen by
// the sample, so that neighbours need not share a question.
struct Assignment {
    int prism = 0;
    int line = 0;
};
Assignment AssignmentOf(const AnswerKey &key);

// The class as Moodle GIFT numerical questions in one category, a question
// per student: it names the sample code (and its link), the prism and the
// line, and asks for the index measured. The answer is the index from the
// minimum over the scroll positions: full marks within the index error of a
// reading 2 minutes of arc off, half marks within that of 5 minutes.
QString AnswerKeyGift(const std::vector<StudentKey> &keys, const QString &site = {});

} // namespace quorvane
