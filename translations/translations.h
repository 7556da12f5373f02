// The program in the user's language: its own texts and Qt's, for the
// desktop's language where translations exist; English as designed
// otherwise.
#pragma once

class QCoreApplication;

namespace quorvane {

// Loads the translations for the system's locale into the application.
void InstallTranslations(QCoreApplication &application);

} // namespace quorvane
