#include "tools/conjugation/en/EnglishPlugin.h"

#include "conjugation/Conjugator.h"
#include "conjugation/MacRoman.h"
#include "conjugation/en/EnglishSpelling.h"

#include <span>
#include <string>

namespace ov::conjgen {

namespace {

// The source's form of a cell (internal set), or empty.
std::string SourceForm(const Paradigm& verb, int tense, int person) {
    for (const ParadigmCell& cell : verb.cells)
        if (cell.tense == tense && cell.person == person) return Utf8ToInternal(cell.form);
    return {};
}

// The form after its auxiliary ("have gone" → "gone"), or empty.
std::string AfterAuxiliary(const std::string& form, std::string_view auxiliary) {
    return std::string_view(form).starts_with(auxiliary) ? form.substr(auxiliary.size())
                                                         : std::string();
}

// Adds a field and names it in the label.
void AddField(Candidate& c, unsigned char tag, std::string_view text = {}) {
    c.record += static_cast<char>(tag);
    c.record += text;
    c.label += (c.label.empty() ? "" : " ") + std::to_string(tag);
}

// The first marker of a group that spells form; else the text field (none when field is
// 0: the third person has no text field, and a record without its marker shows none).
void AddSpelling(Candidate& c, std::span<const EnglishSpelling> markers, unsigned char field,
                 std::string_view verb, const std::string& form) {
    if (form.empty()) return;
    OutputText spelt;
    for (const EnglishSpelling& marker : markers) {
        marker.Spell(verb, spelt);
        if (spelt.View() == form) {
            AddField(c, marker.tag);
            return;
        }
    }
    if (field != 0) AddField(c, field, form);
}

} // namespace

std::vector<Candidate> EnglishPlugin::Candidates(const Paradigm& verb) const {
    const std::string infinitive = Utf8ToInternal(verb.infinitive);
    const std::string preterite = SourceForm(verb, 3, 1);
    const std::string participle = AfterAuxiliary(SourceForm(verb, 4, 1), "have ");
    const std::string ing = AfterAuxiliary(SourceForm(verb, 7, 1), "am ");
    std::vector<Candidate> candidates;

    Candidate ordinary;
    if (infinitive == "be" || infinitive == "have") {
        // Their present and preterite are the conjugator's own; the participle is written
        // when it is not the preterite of the first line.
        AddField(ordinary, kEnglishBeOrHave);
        if (participle != (infinitive == "be" ? "was" : "had"))
            AddField(ordinary, kEnglishPastParticiple, participle);
    } else {
        AddSpelling(ordinary, kEnglishPresentMarkers, 0, infinitive, SourceForm(verb, 2, 2));
        AddSpelling(ordinary, kEnglishPreteriteMarkers, kEnglishIrregularPreterite, infinitive,
                    preterite);
        if (!participle.empty() && participle != preterite)
            AddField(ordinary, kEnglishPastParticiple, participle);
    }
    AddSpelling(ordinary, kEnglishIngMarkers, kEnglishIrregularIng, infinitive, ing);
    if (ordinary.label.empty()) ordinary.label = "no fields";
    candidates.push_back(std::move(ordinary));

    Candidate modal;
    AddField(modal, kEnglishModal);
    if (!preterite.empty() && preterite != infinitive)
        AddField(modal, kEnglishModalPast, preterite);
    modal.label = "modal: " + modal.label;
    candidates.push_back(std::move(modal));
    return candidates;
}

} // namespace ov::conjgen
