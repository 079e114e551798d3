#pragma once
// The conjugator of a language, and the name of its data file.

#include "conjugation/Conjugator.h"
#include "engine/Language.h"

#include <memory>
#include <string>

namespace ov {

// A new conjugator for the language, or nullptr when it has none (codes outside 1-6, and
// a language whose class is not built in).
std::unique_ptr<Conjugator> CreateConjugator(LanguageCode language);

// The data file of a language with a conjugator class: its English name in lower case
// followed by ".ovt" ("french.ovt"); empty for codes outside 1-6.
std::string ConjugationFileName(LanguageCode language);

} // namespace ov
