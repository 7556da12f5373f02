#include "handout.h"

#include "sample_code.h"

#include <QCoreApplication>

#include <qrcodegen.hpp>

namespace quorvane {

namespace {

// The handout's texts in the user's language.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Handout)
};

constexpr int kSlipsPerSheet = 8;
constexpr int kQuietZone = 4; // modules of light ground around the code, as the standard asks

// Eight slips of 94 by 64 mm in two columns: 188 by 256 mm, inside the
// printable part of both A4 (190 by 277 mm) and US Letter (195.9 by 259.4 mm)
// with margins of 10 mm. A slip is half the sheet's width rather than 94 mm,
// which a browser may round to a hair more than half and then wrap. On the
// screen the sheets stand apart.
// Written so that an XML parser reads it too: every element closed.
constexpr char kStyle[] = R"(html { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; color: #000; }
body { margin: 0; }
h1 { font-size: 16pt; margin: 0 0 4mm; }
.note { margin: 0 0 6mm; max-width: 188mm; }
.sheet { display: flex; flex-wrap: wrap; width: 188mm; border-top: 0.3mm dashed #666; border-left: 0.3mm dashed #666; break-after: page; }
.sheet:last-child { break-after: auto; }
.slip { box-sizing: border-box; width: 50%; height: 64mm; padding: 5mm; border-right: 0.3mm dashed #666; border-bottom: 0.3mm dashed #666; display: flex; gap: 4mm; break-inside: avoid; overflow: hidden; }
.words { flex: 1; min-width: 0; display: flex; flex-direction: column; }
.student { font-size: 11pt; font-weight: bold; margin: 0; }
.code-label { font-size: 9pt; margin: 3mm 0 0; }
.code { font-family: "Liberation Mono", "DejaVu Sans Mono", monospace; font-size: 20pt; font-weight: bold; letter-spacing: 0.05em; margin: 0; }
.link { font-size: 7.5pt; overflow-wrap: anywhere; margin: 2mm 0 0; }
.how { font-size: 8pt; margin: 2mm 0 0; }
.class { font-size: 8pt; color: #333; margin: auto 0 0; }
.qr { width: 30mm; height: 30mm; flex: none; }
@page { margin: 10mm; }
@media screen { body { margin: 8mm; } .sheet { margin-bottom: 8mm; } }
@media print { .screen-only { display: none; } }
)";

QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Slip(const ClassMember &member, const ClassDetails &details, const QString &title)
{
    const QString code = QString::fromStdString(SampleCode(member.sample));
    QString slip = QStringLiteral("<section class=\"slip\">\n<div class=\"words\">\n");
    slip += QStringLiteral("<p class=\"student\">%1</p>\n").arg(Escaped(Text::tr("Student %1").arg(member.student)));
    slip += QStringLiteral("<p class=\"code-label\">%1</p>\n").arg(Escaped(Text::tr("Your sample code:")));
    slip += QStringLiteral("<p class=\"code\">%1</p>\n").arg(code);
    QString qr;
    if (!details.site.isEmpty()) {
        const QString link = SampleLink(details.site, code);
        slip += QStringLiteral("<p class=\"link\">%1</p>\n").arg(Escaped(link));
        slip += QStringLiteral("<p class=\"how\">%1</p>\n")
                    .arg(Escaped(Text::tr("Scan the square with a tablet's camera, or open the link.")));
        qr = QrCodeSvg(link, Text::tr("QR code of the link to sample %1").arg(code)) + QLatin1Char('\n');
    }
    slip += QStringLiteral("<p class=\"how\">%1</p>\n")
                .arg(Escaped(Text::tr("In the Quorvane program: press Ctrl+N and type the code.")));
    slip += QStringLiteral("<p class=\"class\">%1</p>\n</div>\n").arg(Escaped(title));
    return slip + qr + QStringLiteral("</section>\n");
}

} // namespace

QString QrCodeSvg(const QString &text, const QString &title)
{
    const qrcodegen::QrCode code =
        qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    const int size = code.getSize();
    const int side = size + 2 * kQuietZone;
    // The dark modules as one path, a rectangle for each run along a row.
    QString path;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size;) {
            if (!code.getModule(x, y)) {
                ++x;
                continue;
            }
            int run = 1;
            while (x + run < size && code.getModule(x + run, y))
                ++run;
            path += QStringLiteral("M%1 %2h%3v1h-%3z").arg(x + kQuietZone).arg(y + kQuietZone).arg(run);
            x += run;
        }
    }
    return QStringLiteral("<svg class=\"qr\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %1\" role=\"img\" "
                          "shape-rendering=\"crispEdges\"><title>%2</title><rect width=\"%1\" height=\"%1\" "
                          "fill=\"#fff\"/><path fill=\"#000\" d=\"%3\"/></svg>")
        .arg(QString::number(side), Escaped(title), path);
}

QString ClassHandout(const std::vector<ClassMember> &members, const ClassDetails &details)
{
    const QString title = ClassTitle(details);
    const QString heading = Text::tr("Sample codes of %1").arg(title);
    // The language of the texts, as the translation in use names it.
    const QString language =
        Text::tr("en", "The language tag of this translation, for the handout's web page: de, fr, pt-BR, zh-CN");
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                                  "<title>%2</title>\n<style>\n%3</style>\n</head>\n<body>\n")
                       .arg(Escaped(language), Escaped(QStringLiteral("Quorvane: ") + heading),
                            QString::fromUtf8(kStyle));
    html += QStringLiteral("<h1 class=\"screen-only\">%1</h1>\n").arg(Escaped(heading));
    html += QStringLiteral("<p class=\"note screen-only\">%1</p>\n")
                .arg(Escaped(Text::tr("Print this page: eight slips to a sheet, on A4 or US Letter. Cut along the "
                                      "dashed lines and give each student the slip with their number.")));
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i % kSlipsPerSheet == 0)
            html += QStringLiteral("<div class=\"sheet\">\n");
        html += Slip(members[i], details, title);
        if (i % kSlipsPerSheet == kSlipsPerSheet - 1 || i + 1 == members.size())
            html += QStringLiteral("</div>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

} // namespace quorvane
