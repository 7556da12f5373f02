// The answer keys as a teacher reads them: a table per sample in the user's
// language, or one CSV table of all samples for a spreadsheet.
#pragma once

#include "answer_key.h"

#include <QString>

#include <vector>

namespace quorvane {

// The address of the web page that opens a sample's glass, on the site whose
// address is given (https://school.example/quorvane/): the page's address
// with ?sample=CODE.
QString SampleLink(const QString &site, const QString &code);

// For each sample: its code, its link when a site is given, the six lines'
// refractive indices, and per prism and line the minimum deviation (degrees
// and minutes), where it occurs, whether it is on the scale and the index
// the formula gives from it.
QString AnswerKeyText(const std::vector<AnswerKey> &keys, const QString &site = {});

// One header line, then a row per sample, prism and line:
// code,prism,line,index,min_deviation_deg,min_position,on_scale,index_from_min
// and a last column, link, when a site is given.
QString AnswerKeyCsv(const std::vector<AnswerKey> &keys, const QString &site = {});

} // namespace quorvane
