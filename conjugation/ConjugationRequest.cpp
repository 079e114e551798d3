/*
 * Carries out one conjugation request on a conjugator: building the data file path and the verb to
 * look up, then creating the language's conjugator, loading the file and selecting the verb. It
 * also reads tense labels, per-person lines and other forms, converting each from the conjugator's
 * text to display text. OpenConjugator must succeed before the reading functions are given its
 * conjugator.
 */
#include "conjugation/ConjugationRequest.h"

#include "conjugation/ConjugatorFactory.h"
#include "conjugation/MacRoman.h"

namespace ov {

std::string ConjugationFilePath(const std::string& dataFolder, LanguageCode language) {
    std::string path = dataFolder + "/conjugators/" + ConjugationFileName(language);
    // A longer path is cut, not rejected.
    if (path.size() > kMaxConjugationPath) path.resize(kMaxConjugationPath);
    return path;
}

std::string VerbToLookUp(LanguageCode language, std::string_view typed) {
    std::string verb(typed);
    // The "to " prefix is removed first: English "to run [v]" becomes "run [v]", then "run" at the
    // cut below.
    if (language == kEnglish && verb.rfind("to ", 0) == 0) verb.erase(0, 3);
    if (std::size_t at = verb.find(" ["); at != std::string::npos) verb.resize(at);
    if (std::size_t at = verb.find("\xA0["); at != std::string::npos) verb.resize(at);
    if (verb.size() > kMaxConjugationPath) verb.resize(kMaxConjugationPath);
    return verb;
}

OpenedConjugator OpenConjugator(LanguageCode language, const std::string& filePath,
                                std::string_view typedVerb) {
    OpenedConjugator result;
    std::unique_ptr<Conjugator> conjugator = CreateConjugator(language);
    if (!conjugator) {
        result.error = kConjNoMemory;
        return result;
    }
    result.fileName = ConjugationFileName(language);
    // The path is cut the same way ConjugationFilePath cuts it.
    std::string path = filePath.substr(0, kMaxConjugationPath);
    // On a load failure the unique_ptr destroys the conjugator as the function returns.
    result.error = conjugator->Load(path);
    if (result.error != kConjOk) return result;
    OutputText verb;
    // Converts the typed display text into the conjugator's own text before selecting it.
    conjugator->FromDisplay(VerbToLookUp(language, typedVerb), verb);
    // Any nonzero answer from SetVerb is reported as kConjNoVerb, and the image is freed before
    // the conjugator goes.
    if (conjugator->SetVerb(verb.View()) != kConjOk) {
        result.error = kConjNoVerb;
        conjugator->FreeData();
        return result;
    }
    result.conjugator = std::move(conjugator);
    return result;
}

std::string TenseLabel(const Conjugator& conjugator, LanguageCode labelLanguage, int tense) {
    OutputText label;
    conjugator.TenseName(labelLanguage, tense, label);
    return ToDisplay(label.View());
}

std::vector<PersonLine> TenseLines(const Conjugator& conjugator, int tense) {
    std::vector<PersonLine> lines;
    const int persons = conjugator.PersonCount(tense);
    // Persons are numbered from 1 to PersonCount, inclusive.
    for (int person = 1; person <= persons; ++person) {
        OutputText label;
        OutputText form;
        conjugator.PersonLabel(tense, person, label);
        PersonLine line{ToDisplay(label.View()), {}};
        if (conjugator.Conjugate(tense, person, form) == kConjOk)
            line.form = ToDisplay(form.View());
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string OtherFormsText(const Conjugator& conjugator, LanguageCode labelLanguage) {
    OutputText text;
    conjugator.OtherForms(labelLanguage, text);
    return ToDisplay(text.View());
}

} // namespace ov
