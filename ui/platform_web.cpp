// The browser's side of platform.h. The web page (web/page.js) passes the
// typefaces it fetched as files under /fonts, and listens for the sample
// code through the module's quorvaneSampleShown.
#include "platform.h"

#include "form1.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <emscripten.h>

namespace {

// Hands the page the code of the sample shown (UTF-8), if it listens.
EM_JS(void, TellThePageTheSample, (const char *code), {
    if (typeof Module.quorvaneSampleShown === 'function')
        Module.quorvaneSampleShown(UTF8ToString(code));
});

} // namespace

namespace quorvane {

// Liberation Sans, which the texts are laid out for, and the Devanagari or
// Chinese typeface where the page shows Hindi or Chinese. Those stand in for
// Liberation Sans wherever it lacks a character, as the desktop's font
// configuration does.
void PrepareTypefaces()
{
    const QDir folder(QStringLiteral("/fonts"));
    QStringList standIns;
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (family != QLatin1StringView("Liberation Sans") && !standIns.contains(family))
                standIns << family;
        }
    }
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"), standIns);
    // The browser build leaves out Qt's own typefaces: Liberation Sans is
    // the default too (for the help window's text, say).
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans")});
    QGuiApplication::setFont(font);
}

double StartZoom(const Form1 &window)
{
    return window.fitZoom();
}

void WindowShown(Form1 &window)
{
    TellThePageTheSample(window.sampleCode().toUtf8().constData());
    // The window already fills the resized screen (Form1 connected first);
    // a window still at the zoom fitted last is fitted to it again, one
    // that the student zoomed otherwise keeps its zoom.
    QObject::connect(window.screen(), &QScreen::geometryChanged, &window, [&window, fitted = window.zoom()]() mutable {
        if (window.zoom() != fitted)
            return;
        fitted = window.fitZoom();
        window.setZoom(fitted);
    });
}

} // namespace quorvane
