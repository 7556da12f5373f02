#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvane {

void InstallTranslations(QCoreApplication &application)
{
    InstallTranslations(application, QLocale());
}

void InstallTranslations(QCoreApplication &application, const QLocale &locale)
{
    // The program's own are built into it; Qt's own (the scroll bar's menu,
    // the command line's help) come with Qt's translations package.
    const struct {
        const char *name;
        QString folder;
    } sources[] = {
        {"quorvane", QStringLiteral(":/i18n")},
        {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
    };
    for (const auto &source : sources) {
        auto *translator = new QTranslator(&application);
        if (translator->load(locale, QString::fromLatin1(source.name), QStringLiteral("_"), source.folder))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace quorvane
