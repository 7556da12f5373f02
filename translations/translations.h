// The program in the user's language: its own texts and Qt's, where
// translations exist; English as designed otherwise.
#pragma once

class QCoreApplication;
class QLocale;

namespace quorvane {

// Loads the translations for the system's locale into the application.
void InstallTranslations(QCoreApplication &application);
// Loads those for the given locale instead (a web page's language).
void InstallTranslations(QCoreApplication &application, const QLocale &locale);

} // namespace quorvane
