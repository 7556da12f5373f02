// Prints where the window's controls stand on the screen, for the scripts
// that drive the real program: one line per control of the control table,
// "NAME X Y WIDTH HEIGHT" in screen pixels, as the program lays itself out on
// the current display, at the given zoom (1 unless --zoom says otherwise).
//
// Usage: control_places [--zoom Z]
#include "control_table.h"
#include "form1.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype zoomAt = arguments.indexOf(QStringLiteral("--zoom"));
    quorvane::Form1 form([] { return 0u; });
    if (zoomAt > 0 && zoomAt + 1 < arguments.size())
        form.setZoom(arguments[zoomAt + 1].toDouble());
    QTextStream out(stdout);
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
