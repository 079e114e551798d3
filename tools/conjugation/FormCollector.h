#pragma once
// The form index of a language: every form its conjugator produces for every verb of its
// data file, filed under the folded form (engine/FormIndex.h).

#include "engine/FormIndexWriter.h"
#include "engine/Language.h"
#include "engine/Status.h"

#include <string>

namespace ov::conjgen {

// Tense numbers of the forms outside the tenses (participles, gerunds, the imperative
// where a language lists it apart), in the order the conjugator first names them.
inline constexpr int kFirstOtherFormTense = 40;

// Loads the data file with the language's conjugator and files every form of every verb.
Result<FormIndexWriter> CollectForms(LanguageCode language, const std::string& dataFile);

} // namespace ov::conjgen
