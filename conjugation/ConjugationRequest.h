#pragma once
// One action of the conjugation window, shared by the window and the command line: a
// fresh conjugator for the language, its data file loaded, the verb selected; then the
// lines of a tense and the other forms, converted for display (Windows-1252).

#include "conjugation/Conjugator.h"
#include "engine/Language.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// Paths passed to a conjugator are cut to this many characters.
inline constexpr std::size_t kMaxConjugationPath = 999;

// dataFolder + "/conjugators/" + the language's file name, cut to 999 characters.
std::string ConjugationFilePath(const std::string& dataFolder, LanguageCode language);

// The typed verb (Windows-1252) as it is looked up: for English without a leading "to ";
// for every language cut before " [" and before a no-break space followed by "[" (a
// dictionary headword's annotation); at most 999 characters.
std::string VerbToLookUp(LanguageCode language, std::string_view typed);

struct OpenedConjugator {
    std::unique_ptr<Conjugator> conjugator; // null on failure
    int error = kConjOk;                    // kConjNoMemory for a language without a conjugator
    std::string fileName;                   // the data file's name; empty without a conjugator
};

// Creates the language's conjugator, loads filePath and selects the verb (typed text,
// Windows-1252). On failure the conjugator is released and error says why.
OpenedConjugator OpenConjugator(LanguageCode language, const std::string& filePath,
                                std::string_view typedVerb);

// The label of a tense in the label language, for display.
std::string TenseLabel(const Conjugator& conjugator, LanguageCode labelLanguage, int tense);

struct PersonLine {
    std::string label;
    std::string form; // empty when Conjugate fails
};

// One line per person of the tense, for display.
std::vector<PersonLine> TenseLines(const Conjugator& conjugator, int tense);

// The other forms, for display; lines end with a line feed.
std::string OtherFormsText(const Conjugator& conjugator, LanguageCode labelLanguage);

} // namespace ov
