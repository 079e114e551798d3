#pragma once
// Qt's own texts (standard dialogs, the edit box's context menu, key names) in the interface
// language, from the translations the system's Qt installs.

#include "engine/Language.h"

#include <QLocale>
#include <QString>

#include <memory>

class QTranslator;

namespace ov {

class QtTranslations {
public:
    // folder: where Qt's catalogues are; Qt's own translations folder when empty.
    explicit QtTranslations(const QString& folder = QString());
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    // Replaces the installed catalogue with the language's. English, or a language without
    // a catalogue, leaves Qt's built-in English; false when a catalogue was wanted and
    // none could be read.
    bool setInterfaceLanguage(LanguageCode code);
    // The catalogue in use; empty for English.
    QString loadedFile() const { return loaded_; }

    // The locale whose catalogue serves an interface language.
    static QLocale localeOf(LanguageCode code);

private:
    void remove();

    QString folder_;
    std::unique_ptr<QTranslator> translator_;
    QString loaded_;
};

} // namespace ov
