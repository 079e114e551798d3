/*
 * Maps a language code to its plug-in and, for languages with a verbiste source, to the table that
 * places the templates' tenses.
 */
#include "tools/conjugation/Plugins.h"

#include "tools/conjugation/de/GermanPlugin.h"
#include "tools/conjugation/en/EnglishPlugin.h"
#include "tools/conjugation/es/SpanishPlugin.h"
#include "tools/conjugation/fr/FrenchPlugin.h"
#include "tools/conjugation/fr/FrenchSource.h"
#include "tools/conjugation/it/ItalianPlugin.h"
#include "tools/conjugation/pt/PortuguesePlugin.h"

namespace ov::conjgen {

// The plug-ins are function-local statics, all built on the first call and kept until the program
// ends, so the returned pointers stay valid for any caller. A language without a case gets
// nullptr.
const LanguagePlugin* FindPlugin(LanguageCode language) {
    // One case per language.
    static const FrenchPlugin french;
    static const SpanishPlugin spanish;
    static const ItalianPlugin italian;
    static const GermanPlugin german;
    static const EnglishPlugin english;
    static const PortuguesePlugin portuguese;
    switch (language) {
    case kEnglish:
        return &english;
    case kFrench:
        return &french;
    case kSpanish:
        return &spanish;
    case kItalian:
        return &italian;
    case kGerman:
        return &german;
    case kPortuguese:
        return &portuguese;
    default:
        return nullptr;
    }
}

// Only French has a layout here. Every other language gets an empty span, which means it has no
// verbiste source.
std::span<const VerbisteTense> FindVerbisteLayout(LanguageCode language) {
    // One case per verbiste language.
    switch (language) {
    case kFrench:
        return kFrenchVerbisteLayout;
    default:
        return {};
    }
}

} // namespace ov::conjgen
