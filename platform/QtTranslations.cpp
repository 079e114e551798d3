/*
 * Installs one QTranslator that holds Qt's own catalogue for the interface language. Each language
 * change and the destructor go through remove, which uninstalls and frees the installed translator
 * and clears the recorded file. So this object has at most one catalogue installed at a time.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtDebug>

namespace ov {

QtTranslations::QtTranslations(const QString& folder)
    : folder_(folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder) {}

QtTranslations::~QtTranslations() {
    remove();
}

QLocale QtTranslations::localeOf(LanguageCode code) {
    switch (code) {
    case kFrench:
        return QLocale(QLocale::French, QLocale::France);
    case kSpanish:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case kGerman:
        return QLocale(QLocale::German, QLocale::Germany);
    case kItalian:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case kPortuguese:
        // Our Portuguese texts are written the Brazilian way, and Qt's base catalogue
        // exists only for Brazil.
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

void QtTranslations::remove() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
    loaded_.clear();
}

bool QtTranslations::setInterfaceLanguage(LanguageCode code) {
    const QLocale locale = localeOf(code);
    // Removed before loading, so a language without a catalogue falls back to Qt's English rather
    // than keeping the previous language.
    remove();
    if (locale.language() == QLocale::English) return true;
    auto translator = std::make_unique<QTranslator>();
    // "qt_xx" gathers the catalogues of Qt's modules; "qtbase_xx" is the one we use.
    for (const char* name : {"qt", "qtbase"}) {
        // The first base name that loads wins, so "qt" is preferred and "qtbase" is the fallback.
        if (translator->load(locale, QLatin1String(name), QStringLiteral("_"), folder_)) break;
    }
    if (translator->isEmpty()) {
        qWarning("No translation of Qt's own texts for %s in %s; they stay in English",
                 qPrintable(locale.name()), qPrintable(folder_));
        return false;
    }
    loaded_ = translator->filePath();
    // Installed while this object keeps ownership; remove uninstalls it before the unique_ptr
    // deletes it.
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

} // namespace ov
