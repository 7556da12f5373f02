// The program's translation into a language, installed while it lives; none
// for English (an empty language).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace quorvane::testing {

class Translation {
public:
    explicit Translation(const QString &language)
    {
        loaded = language.isEmpty() || (m_translator.load(QStringLiteral(":/i18n/quorvane_%1.qm").arg(language)) &&
                                        QCoreApplication::installTranslator(&m_translator));
    }
    ~Translation() { QCoreApplication::removeTranslator(&m_translator); }
    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    bool loaded = false;

    // Whether the translation has this text (English has every text).
    bool has(const char *context, const char *source) const
    {
        return m_translator.isEmpty() || !m_translator.translate(context, source).isEmpty();
    }

private:
    QTranslator m_translator;
};

} // namespace quorvane::testing
