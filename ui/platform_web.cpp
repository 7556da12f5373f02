// The browser's side of platform.h. The web page (web/page.js) passes the
// typefaces it fetched as files under /fonts, and listens for the sample
// code through the module's quorvaneSampleShown and for the window's zoom
// through quorvaneZoomShown. Its bar of buttons, for screens without the
// window's keys, and the browser's zoom keys call the module's
// quorvaneCarryOut.
#include "platform.h"

#include "form1.h"
#include "shortcut_table.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <emscripten.h>
#include <emscripten/bind.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

using quorvane::Form1;
using quorvane::WindowAction;

// Hands the page the code of the sample shown (UTF-8), if it listens.
EM_JS(void, TellThePageTheSample, (const char *code), {
    if (typeof Module.quorvaneSampleShown === 'function')
        Module.quorvaneSampleShown(UTF8ToString(code));
});

// Tells the page whether the window is fitted to it (and follows its size),
// and the zoom that fits the window to it.
EM_JS(void, TellThePageTheZoom, (bool fitted, double fitZoom), {
    if (typeof Module.quorvaneZoomShown === 'function')
        Module.quorvaneZoomShown(!!fitted, fitZoom);
});

// The window shown: the one that the page's buttons and keys act on.
QPointer<Form1> shownWindow;

// What the page asks of the window, by the names that the page gives it:
// the bar's buttons, and the browser's zoom keys, which the page takes.
constexpr std::pair<std::string_view, WindowAction> kPageActions[] = {
    {"help", WindowAction::Help},
    {"loupe", WindowAction::ToggleLoupe},
    {"another-sample", WindowAction::AnotherSample},
    {"fit", WindowAction::FitToScreen},
    {"designed-size", WindowAction::DesignedSize},
    {"zoom-in", WindowAction::ZoomIn},
    {"zoom-out", WindowAction::ZoomOut},
};

// The window shown does what the key of this action does. A name that the
// page does not give does nothing.
void CarryOutForThePage(const std::string &asked)
{
    for (const auto &[name, action] : kPageActions) {
        if (name == asked && shownWindow)
            shownWindow->carryOut(action);
    }
}

// Keeps a window fitted to the page while it is fitted (at the start, after
// F11 or the page's button, or zoomed to just that size): when the
// browser's window changes size, it is fitted again; zoomed otherwise, it
// keeps its zoom. The page learns which it is after every change.
class FitToThePage : public QObject {
public:
    explicit FitToThePage(Form1 &window) : QObject(&window), m_window(window), m_fitted(isAtFitZoom())
    {
        connect(&window, &Form1::zoomChanged, this, [this] {
            m_fitted = isAtFitZoom();
            tellThePage();
        });
        // The window already fills the resized screen (Form1 connected first).
        connect(window.screen(), &QScreen::geometryChanged, this, [this] {
            if (m_fitted)
                m_window.setZoom(m_window.fitZoom());
            tellThePage();
        });
        tellThePage();
    }

private:
    bool isAtFitZoom() const { return m_window.zoom() == m_window.fitZoom(); }
    void tellThePage() const { TellThePageTheZoom(m_fitted, m_window.fitZoom()); }

    Form1 &m_window;
    bool m_fitted;
};

// Qt's browser platform sends the keys to its focus window, which does not
// change when that window hides: once a list's popup or the help has
// closed, the keys would go on to the hidden window and be lost (the arrow
// keys, M, F1 and F2 dead after a pick with the mouse). It may even make a
// popup the focus window after a pick has closed it, and leaves none at all
// once the help has closed. So whenever a hidden window or none holds the
// keys, the window shown takes them back, with its focus where it was (on
// the scroll bar after a pick).
void TakeTheKeysBack()
{
    const QWindow *focus = QGuiApplication::focusWindow();
    if (shownWindow && (!focus || !focus->isVisible()))
        shownWindow->windowHandle()->requestActivate();
}

// Once the event that changed the focus window, or hid it, is over.
void TakeTheKeysBackSoon()
{
    QMetaObject::invokeMethod(qGuiApp, &TakeTheKeysBack, Qt::QueuedConnection);
}

void WatchTheFocusWindow()
{
    static QMetaObject::Connection hiding;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow *focus) {
        QObject::disconnect(hiding);
        if (focus)
            hiding = QObject::connect(focus, &QWindow::visibleChanged, qGuiApp, &TakeTheKeysBackSoon);
        TakeTheKeysBackSoon();
    });
}

} // namespace

// QApplication registers the style's images at start-up, which the browser
// build leaves out of the program (ui/CMakeLists.txt says why): there is
// nothing to register.
int qInitResources_qstyle()
{
    return 1;
}

EMSCRIPTEN_BINDINGS(quorvane_page_actions)
{
    emscripten::function("quorvaneCarryOut", &CarryOutForThePage);
}

namespace quorvane {

// Liberation Sans, which the texts are laid out for, as the page's copy of
// it, Quorvane Sans (its characters for the window's languages, under a name
// of its own as its licence asks), and the Devanagari or Chinese typeface
// where the page shows Hindi or Chinese. They stand in for Liberation Sans,
// Quorvane Sans first and the others wherever it lacks a character, as the
// desktop's font configuration does.
void PrepareTypefaces()
{
    const QString latinFamily = QStringLiteral("Quorvane Sans");
    const QDir folder(QStringLiteral("/fonts"));
    QStringList standIns{latinFamily};
    for (const QString &file : folder.entryList(QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!standIns.contains(family))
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
    shownWindow = &window;
    TellThePageTheSample(window.sampleCode().toUtf8().constData());
    new FitToThePage(window);
    static const bool watching = (WatchTheFocusWindow(), true);
    Q_UNUSED(watching);
}

} // namespace quorvane
