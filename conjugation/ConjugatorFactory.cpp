#include "conjugation/ConjugatorFactory.h"

#include "conjugation/fr/FrenchConjugator.h"
#include "conjugation/pt/PortugueseConjugator.h"

namespace ov {

std::unique_ptr<Conjugator> CreateConjugator(LanguageCode language) {
    // One case per language class.
    switch (language) {
    case kFrench:
        return std::make_unique<FrenchConjugator>();
    case kPortuguese:
        return std::make_unique<PortugueseConjugator>();
    default:
        return nullptr;
    }
}

std::string ConjugationFileName(LanguageCode language) {
    if (language < kEnglish || language > kPortuguese) return {};
    std::string name = LanguageName(language);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return name + ".ovt";
}

} // namespace ov
