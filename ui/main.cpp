// Quorvane: the minimum-deviation method for measuring the refractive index
// of a glass prism, as a desktop simulation.
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvane"));

    quorvane::Form1 form;
    form.show();
    return QApplication::exec();
}
