/*
 * Maps a language code to a new conjugator and to the name of its data file. CreateConjugator
 * hands the caller sole ownership of the object and gives nullptr for any code without a case.
 * ConjugationFileName builds the name from the language's English name in lower case, for codes
 * kEnglish through kPortuguese only.
 */
#include "conjugation/ConjugatorFactory.h"

#include "conjugation/de/GermanConjugator.h"
#include "conjugation/en/EnglishConjugator.h"
#include "conjugation/es/SpanishConjugator.h"
#include "conjugation/fr/FrenchConjugator.h"
#include "conjugation/it/ItalianConjugator.h"
#include "conjugation/pt/PortugueseConjugator.h"

namespace ov {

std::unique_ptr<Conjugator> CreateConjugator(LanguageCode language) {
    // One case per language class.
    switch (language) {
    case kEnglish:
        return std::make_unique<EnglishConjugator>();
    case kFrench:
        return std::make_unique<FrenchConjugator>();
    case kGerman:
        return std::make_unique<GermanConjugator>();
    case kSpanish:
        return std::make_unique<SpanishConjugator>();
    case kItalian:
        return std::make_unique<ItalianConjugator>();
    case kPortuguese:
        return std::make_unique<PortugueseConjugator>();
    default:
        return nullptr;
    }
}

std::string ConjugationFileName(LanguageCode language) {
    // Codes outside kEnglish..kPortuguese give an empty name, which a caller can test with empty()
    // before opening anything.
    if (language < kEnglish || language > kPortuguese) return {};
    std::string name = LanguageName(language);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return name + ".ovt";
}

} // namespace ov
