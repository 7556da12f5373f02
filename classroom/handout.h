// The handout: a self-contained web page with a slip for each student, to
// print and cut: the student's number, the sample code, and with a web
// site's address the link to the sample's glass and a QR code of it that a
// tablet's camera opens. Its print stylesheet lays the slips out eight to a
// sheet, for A4 and US Letter alike, with dashed lines to cut along.
#pragma once

#include "class_outputs.h"

#include <QString>

#include <vector>

namespace quorvane {

// The most bytes that a QR code on the handout holds while a tablet's camera
// still reads it on the slip, 30 mm wide: version 10, of 57 modules about
// half a millimetre each, at the medium error correction it is drawn with.
// That is the longest link it gives; SiteRefusal refuses a site whose links
// are longer (a site's address of some 170 characters).
inline constexpr qsizetype kLongestQrText = 213;
inline constexpr int kLargestQrModules = 57;

QString ClassHandout(const std::vector<ClassMember> &members, const ClassDetails &details);

// A QR code of the text as an SVG element, a square of dark modules on a
// light ground with the quiet zone around them; its title names it.
QString QrCodeSvg(const QString &text, const QString &title);

} // namespace quorvane
