// Prints where the window's controls stand on the screen, for the scripts
// that drive the real program: one line per control of the control table,
// "NAME X Y WIDTH HEIGHT" in screen pixels, as the program lays itself out on
// the current display, at the given zoom (1 unless --zoom says otherwise;
// --zoom fit: the frame fitted to the screen, as F11 and the web page's
// start fit it).
//
// Asked for one of the window's figures instead, it prints that figure
// alone, as the program has it, so that no script retypes it:
//   --start-position   the scroll bar's position at start and after RESET;
//   --apex-angles      each prism's apex angle in degrees, a line each, in
//                      the prism list's order;
//   --line-names       each spectral line's name, a line each, in the line
//                      list's order (as the answer key's CSV names them);
//   --colours          the colours that the strip and its marks are found by
//                      in a screenshot, "#RRGGBB": a line "strip COLOUR",
//                      then "LINE COLOUR" for each spectral line's mark,
//                      RED first;
//   --prism N --strip-column DEGREES
//                      the column of the deviation strip, in screen pixels
//                      from its left edge and counted with fractions, at
//                      which DEGREES stand once prism N of the list is picked
//                      (0: the first), at the given zoom.
//
// Usage: control_places [--zoom Z]
//                       [--start-position | --apex-angles | --line-names | --colours |
//                        --prism N --strip-column DEGREES]
#include "control_table.h"
#include "form1.h"
#include "image_columns.h"
#include "picture_box.h"
#include "prisms_and_lines.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdint>

namespace {

// The glass of the window that the places are read off. The strip's scale
// is the same for every glass of a prism, so any sample gives its columns.
constexpr std::uint32_t kSample = 0;

QString Hex(quorvane::Colour colour)
{
    return quorvane::ToQColor(colour).name().toUpper();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption zoomOption(QStringLiteral("zoom"), QStringLiteral("The window's zoom, or fit."),
                                        QStringLiteral("Z"));
    const QCommandLineOption startPositionOption(QStringLiteral("start-position"),
                                                 QStringLiteral("Print the scroll bar's start position."));
    const QCommandLineOption apexAnglesOption(QStringLiteral("apex-angles"),
                                              QStringLiteral("Print the prisms' apex angles."));
    const QCommandLineOption lineNamesOption(QStringLiteral("line-names"),
                                             QStringLiteral("Print the spectral lines' names."));
    const QCommandLineOption coloursOption(QStringLiteral("colours"),
                                           QStringLiteral("Print the colours of the strip and of its marks."));
    const QCommandLineOption prismOption(QStringLiteral("prism"), QStringLiteral("The prism picked, by list index."),
                                         QStringLiteral("N"));
    const QCommandLineOption stripColumnOption(
        QStringLiteral("strip-column"), QStringLiteral("Print the strip's column at which these degrees stand."),
        QStringLiteral("DEGREES"));
    parser.addOptions({zoomOption, startPositionOption, apexAnglesOption, lineNamesOption, coloursOption, prismOption,
                       stripColumnOption});
    parser.process(app);

    QTextStream out(stdout);
    if (parser.isSet(startPositionOption)) {
        out << quorvane::kStartScrollPosition << '\n';
        return 0;
    }
    if (parser.isSet(apexAnglesOption)) {
        for (const quorvane::Prism &prism : quorvane::kPrisms)
            out << prism.apexDegrees << '\n';
        return 0;
    }
    if (parser.isSet(lineNamesOption)) {
        for (const quorvane::SpectralLine &line : quorvane::kLines)
            out << line.name << '\n';
        return 0;
    }
    if (parser.isSet(coloursOption)) {
        out << "strip " << Hex(quorvane::kStripBackground) << '\n';
        for (int line = 0; line < quorvane::kLineCount; ++line)
            out << quorvane::kLines[line].name << ' ' << Hex(quorvane::kLines[line].markerColour) << '\n';
        return 0;
    }

    quorvane::Form1 form([] { return kSample; });
    if (parser.isSet(zoomOption)) {
        const QString zoom = parser.value(zoomOption);
        form.setZoom(zoom == QLatin1StringView("fit") ? form.fitZoom() : zoom.toDouble());
    }

    if (parser.isSet(stripColumnOption)) {
        bool isPrism = false;
        bool isDegrees = false;
        const int prism = parser.value(prismOption).toInt(&isPrism);
        const double degrees = parser.value(stripColumnOption).toDouble(&isDegrees);
        if (!isPrism || prism < 0 || prism >= quorvane::kPrismCount || !isDegrees) {
            QTextStream(stderr) << "control_places: --strip-column needs a number of degrees and --prism 0 to "
                                << quorvane::kPrismCount - 1 << '\n';
            return 2;
        }
        const int stripWidth = form.findChild<QWidget *>(QStringLiteral("Picture2"))->width();
        out << QString::number(quorvane::testing::StripColumn(degrees, quorvane::kPrisms[prism].scaleOrigin, stripWidth), 'f', 2)
            << '\n';
        return 0;
    }

    for (const quorvane::ControlRow &row : quorvane::kControls) {
        const auto *control = row.kind == quorvane::ControlKind::Window
                                  ? &form
                                  : form.findChild<QWidget *>(QLatin1StringView(row.name));
        const QPoint topLeft = form.geometry().topLeft() + control->mapTo(&form, QPoint(0, 0));
        out << row.name << ' ' << topLeft.x() << ' ' << topLeft.y() << ' ' << control->width() << ' '
            << control->height() << '\n';
    }
    return 0;
}
