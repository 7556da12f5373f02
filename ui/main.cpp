// Quorvane: the minimum-deviation method for measuring the refractive index
// of a glass prism, as a desktop simulation.
//
// The command line is read first, before any window exists: the help, the
// version and the answer keys need no display. Only then is the window
// opened; where no display can be opened the program says so in one line.
//
// In a browser the web page hands the program its command line (from the
// page's address) and the typefaces it fetched, as files under /fonts.
#include "command_line.h"
#include "platform.h"
#include "sample_windows.h"
#ifndef Q_OS_WASM
#include "teacher_command.h"
#endif
#include "translations.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

using quorvane::CommandLine;

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
}

void Print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void Refuse(const QString &refusal)
{
    Print(stderr, QStringLiteral("quorvane: %1\n").arg(refusal));
}

// Everything the command line asks for that needs no window. Gives the exit
// status, or nothing when the window is to be shown (with its sample).
std::optional<int> AnswerWithoutAWindow(int argc, char *argv[], std::optional<std::uint32_t> &sample)
{
    QCoreApplication application(argc, argv);
    NameTheProgram();
    quorvane::InstallTranslations(application);
    const CommandLine line = quorvane::ReadCommandLine(QCoreApplication::arguments());
    switch (line.action) {
    case CommandLine::Action::PrintHelp:
        Print(stdout, line.usage);
        return 0;
    case CommandLine::Action::PrintVersion:
        Print(stdout, QStringLiteral("quorvane %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    case CommandLine::Action::PrintClass:
    case CommandLine::Action::PrintAnswerKeys:
#ifdef Q_OS_WASM
        // A teacher's work, on the desktop program's command line only.
        return 2;
#else
        return quorvane::AnswerTheTeacher(line);
#endif
    case CommandLine::Action::Refuse:
        Refuse(line.refusal);
        Print(stderr, line.usage);
        return 2;
    case CommandLine::Action::ShowWindow:
        sample = line.sample;
        return std::nullopt;
    }
    return 2;
}

// While the application object opens the display, Qt's messages are held
// back: if it cannot, Qt would abort after a warning; instead the program
// says in one line why and ends with status 1. If it can, the held messages
// go on as usual.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The platform's first complaint says why ("could not connect to
        // display :5"); Qt's fatal message only that it gave up.
        QString reason = (heldMessages.empty() ? text : heldMessages.front().text).section(QLatin1Char('\n'), 0, 0);
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            reason = QCoreApplication::translate("main", "no display is set (DISPLAY is empty)");
        Refuse(QCoreApplication::translate("main", "cannot open a display for the window: %1").arg(reason.trimmed()));
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.file, context.function, context.category, context.line, text});
}

void PassOnHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage &held : heldMessages) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(),
                                         held.category.constData());
        handler(held.type, context, held.text);
    }
    heldMessages.clear();
}

// Whether the machine has a typeface for Devanagari, which Liberation Sans,
// the typeface the texts are laid out for, lacks.
bool devanagariInstalled = false;
QtMessageHandler passOnMessage = nullptr;

// Qt 6.4 writes a note on the terminal whenever it finds that the requested
// typeface cannot shape a text's script, just before it takes the machine's
// typeface for that script: every Hindi text does so with Liberation Sans.
// With a Devanagari typeface installed the texts show as they should, so
// that note is left out; without one it stays, as it tells why they do not.
void LeaveOutNotesOfFallbackTypefaces(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    static const QString devanagariInLiberationSans =
        QStringLiteral("OpenType support missing for \"Liberation Sans\", script %1").arg(QChar::Script_Devanagari);
    if (type == QtWarningMsg && devanagariInstalled && text.trimmed() == devanagariInLiberationSans)
        return;
    passOnMessage(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    std::optional<std::uint32_t> sample;
    if (const std::optional<int> status = AnswerWithoutAWindow(argc, argv, sample))
        return *status;

    const QtMessageHandler usual = qInstallMessageHandler(HoldMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(usual);
    PassOnHeldMessages(usual);
    devanagariInstalled = !QFontDatabase::families(QFontDatabase::Devanagari).isEmpty();
    passOnMessage = qInstallMessageHandler(LeaveOutNotesOfFallbackTypefaces);
    NameTheProgram();
    QApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    quorvane::InstallTranslations(application);
    quorvane::PrepareTypefaces();

    quorvane::SampleWindows windows(quorvane::StartZoom, quorvane::WindowShown);
    windows.show(sample ? std::function<std::uint32_t()>([sample] { return *sample; })
                        : std::function<std::uint32_t()>(quorvane::ClockSeededSample));
    return QApplication::exec();
}
