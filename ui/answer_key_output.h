// The answer keys as a teacher reads them: a table per sample in the user's
// language, or one CSV table of all samples for a spreadsheet.
#pragma once

#include "answer_key.h"

#include <QString>

#include <vector>

namespace quorvane {

// For each sample: its code, the six lines' refractive indices, and per
// prism and line the minimum deviation (degrees and minutes), where it
// occurs, whether it is on the scale and the index the formula gives from it.
QString AnswerKeyText(const std::vector<AnswerKey> &keys);

// One header line, then a row per sample, prism and line:
// code,prism,line,index,min_deviation_deg,min_position,on_scale,index_from_min
QString AnswerKeyCsv(const std::vector<AnswerKey> &keys);

} // namespace quorvane
