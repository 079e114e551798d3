#include "tools/conjugation/FormCollector.h"

#include "conjugation/ConjugationRequest.h"
#include "conjugation/ConjugatorFactory.h"
#include "conjugation/MacRoman.h"

#include <map>
#include <set>
#include <vector>

namespace ov::conjgen {

namespace {

// Forms that the tenses show only after an auxiliary: the auxiliary's tense gives the
// participle its own place in the index.
struct CompoundPart {
    LanguageCode language;
    int tense;         // the compound tense whose last word is the participle
    int otherTense;    // where it is filed
    const char* label; // its name (the language's own and English)
};

// clang-format off
constexpr CompoundPart kCompoundParts[] = {
    {kEnglish, 4, kFirstOtherFormTense + 20, "past participle"},    // have gone
    {kEnglish, 7, kFirstOtherFormTense + 21, "present participle"}, // am going
};
// clang-format on

std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    std::vector<std::string> parts;
    std::string part;
    auto flush = [&] {
        // Marks around a variant ("-vai") are no part of the word.
        while (!part.empty() && (part.front() == ' ' || part.front() == '-'))
            part.erase(0, 1);
        while (!part.empty() && part.back() == ' ')
            part.pop_back();
        if (!part.empty() && part != "-") parts.push_back(part);
        part.clear();
    };
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos)
            flush();
        else
            part += c;
    }
    flush();
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    return Split(text, " ");
}

// One form as the conjugator writes it: variants apart, each filed. A form of several
// words is filed only where it is what people read as one word: the separable verb's
// stem and particle written together ("ging aus" is also "ausging").
void File(FormIndexWriter& writer, LanguageCode language, const std::string& verb,
          const std::string& shown, int tense, int person) {
    for (const std::string& variant : Split(shown, ",/")) {
        const std::vector<std::string> words = Words(variant);
        if (words.size() == 1) {
            writer.Add(words[0], verb, tense, person);
        } else if (language == kGerman && words.size() == 2 && verb.rfind(words[1], 0) == 0) {
            writer.Add(words[1] + words[0], verb, tense, person);
        }
        if (words.size() < 2) continue;
        for (const CompoundPart& part : kCompoundParts)
            if (part.language == language && part.tense == tense)
                writer.Add(words.back(), verb, part.otherTense, 0);
    }
}

// The blocks of OtherForms: a line without a tab names the block, the lines after it
// hold "(person)<TAB>form" or "<TAB>form".
struct OtherBlock {
    std::string label;
    std::vector<std::pair<std::string, std::string>> lines; // person label, form
};

std::vector<OtherBlock> OtherBlocks(const std::string& text) {
    std::vector<OtherBlock> blocks;
    for (const std::string& line : Split(text, "\n")) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos)
            blocks.push_back({line, {}});
        else if (!blocks.empty())
            blocks.back().lines.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return blocks;
}

} // namespace

Result<FormIndexWriter> CollectForms(LanguageCode language, const std::string& dataFile) {
    std::unique_ptr<Conjugator> conjugator = CreateConjugator(language);
    if (!conjugator)
        return Status::Failure(std::string("no conjugator for ") + LanguageName(language));
    if (conjugator->Load(dataFile) != kConjOk) return Status::Failure("cannot read " + dataFile);

    FormIndexWriter writer(language);
    for (const CompoundPart& part : kCompoundParts) {
        if (part.language != language) continue;
        writer.SetTenseLabel(language, part.otherTense, part.label);
        writer.SetTenseLabel(kEnglish, part.otherTense, part.label);
    }
    std::map<std::string, int> otherTenses; // a block's own label to its tense
    std::set<std::string> seen;
    const std::span<const unsigned char> image = conjugator->Image();
    int pos = 0;
    while (true) {
        VerbText key;
        const int afterKey = conjugator->ReadString(image, pos, &key, kVerbSize);
        if (afterKey < 0) break;
        pos = conjugator->ReadString(image, afterKey, nullptr, 0);
        if (key.Empty() || !seen.insert(std::string(key.View())).second) {
            if (pos < 0) break;
            continue;
        }
        if (conjugator->SetVerb(key.View()) == kConjOk) {
            // The key marks where a particle or a stem ends; the verb is shown without.
            std::string marked(key.View());
            std::erase_if(marked, [](char c) { return c == '+' || c == '\xA5' || c == '\xBC'; });
            const std::string verb = ToDisplay(marked);
            const int tenses = conjugator->TenseCount();
            for (int tense = 2; tense <= tenses; ++tense) {
                for (LanguageCode labels : {LanguageCode{kEnglish}, language})
                    writer.SetTenseLabel(labels, tense, TenseLabel(*conjugator, labels, tense));
                int person = 0;
                for (const PersonLine& line : TenseLines(*conjugator, tense)) {
                    writer.SetPersonLabel(tense, ++person, line.label);
                    File(writer, language, verb, line.form, tense, person);
                }
            }
            const std::vector<OtherBlock> own = OtherBlocks(OtherFormsText(*conjugator, language));
            const std::vector<OtherBlock> english =
                OtherBlocks(OtherFormsText(*conjugator, kEnglish));
            for (std::size_t b = 0; b < own.size(); ++b) {
                const int tense =
                    otherTenses
                        .try_emplace(own[b].label,
                                     kFirstOtherFormTense + static_cast<int>(otherTenses.size()))
                        .first->second;
                writer.SetTenseLabel(language, tense, own[b].label);
                if (b < english.size()) writer.SetTenseLabel(kEnglish, tense, english[b].label);
                const bool persons = own[b].lines.size() > 1;
                int person = 0;
                for (const auto& [label, form] : own[b].lines) {
                    ++person;
                    if (persons) writer.SetPersonLabel(tense, person, label);
                    File(writer, language, verb, form, tense, persons ? person : 0);
                }
            }
        }
        if (pos < 0) break;
    }
    conjugator->FreeData();
    if (writer.FormCount() == 0) return Status::Failure(dataFile + " holds no verbs");
    return writer;
}

} // namespace ov::conjgen
