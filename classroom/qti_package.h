// The class as an IMS QTI 1.2 package, which Canvas, Blackboard and other
// quiz systems import: a zip holding imsmanifest.xml and one assessment with
// a numerical item per student, asked and graded as the GIFT question is
// (full marks within the range of a reading 2 minutes of arc off, half marks
// within that of 5). Its one section asks for one item drawn from all, so
// that a quiz gives each attempt one student's question.
//
// The package is the same bytes wherever it is made: its files carry a fixed
// date.
#pragma once

#include "class_outputs.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quorvane {

// The assessment's file name inside the package, and its XML.
QString QtiAssessmentName(const ClassDetails &details);
QByteArray QtiAssessment(const std::vector<StudentKey> &keys, const ClassDetails &details);
// The package's manifest, naming the assessment.
QByteArray QtiManifest(const ClassDetails &details);

// The zip of the manifest and the assessment; empty if it cannot be made.
QByteArray QtiPackage(const std::vector<StudentKey> &keys, const ClassDetails &details);

} // namespace quorvane
