/*
 * Chooses a conjugation record for each source verb by trying the plug-in's candidate records and
 * comparing the forms each one conjugates with the source's paradigm. Trial holds one conjugator
 * and, for each try, loads an image of just the verb under trial. Generate writes each chosen
 * record to out under the verb's key and under keys of its other spellings. It gathers what it did
 * in a GeneratorReport, which WriteReport prints as text.
 */
#include "tools/conjugation/Generator.h"

#include "conjugation/Conjugator.h"
#include "conjugation/DataFile.h"
#include "conjugation/MacRoman.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <unordered_map>

namespace ov::conjgen {

namespace {

// Tries records for one verb through a conjugator holding a one-entry image.
class Trial {
public:
    // The plug-in may give no conjugator, and Generate then leaves every verb out.
    Trial(const LanguagePlugin& plugin) : plugin_(plugin), conjugator_(plugin.NewConjugator()) {}

    bool Usable() const { return conjugator_ != nullptr; }

    // Which differing cells are accepted: the plug-in's acceptable spellings, or the cells
    // whose source form lacks the candidate's changes.
    enum class Accept { kSpellings, kLackedChanges };

    // The cells where the record's forms differ from the source's; with firstOnly, at
    // most one.
    // With accepted, a cell whose form the plug-in accepts does not count as a difference
    // but is listed there.
    std::vector<CellDifference> Differences(const std::string& key, const Candidate& candidate,
                                            const Paradigm& verb, bool firstOnly,
                                            std::vector<CellDifference>* accepted = nullptr,
                                            Accept accept = Accept::kSpellings) {
        // The record goes into a one-entry data file whose bytes become the conjugator's whole
        // image for this try.
        const std::string& record = candidate.record;
        std::vector<CellDifference> differences;
        DataFileWriter writer;
        writer.Add(key, record);
        const std::string bytes = writer.Bytes();
        conjugator_->LoadImage(
            {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        // When the key cannot be selected or a cell cannot be conjugated, our form stays empty and
        // is still compared, so the plug-in's tests below decide that cell like any other.
        const bool selected = conjugator_->SetVerb(key) == kConjOk;
        OutputText form;
        for (const ParadigmCell& cell : verb.cells) {
            std::string ours;
            if (selected && conjugator_->Conjugate(cell.tense, cell.person, form) == kConjOk)
                ours = InternalToUtf8(form.View());
            if (plugin_.SameForm(ours, cell.form)) continue;
            // accept picks which plug-in test may excuse a cell. An excused cell goes to accepted
            // and, unlike a difference, never ends the walk under firstOnly.
            if (accepted &&
                (accept == Accept::kSpellings ? plugin_.AcceptableForm(candidate, cell, ours)
                                              : plugin_.LacksChange(verb, candidate, cell, ours))) {
                accepted->push_back({cell.tense, cell.person, ours, cell.form});
                continue;
            }
            differences.push_back({cell.tense, cell.person, ours, cell.form});
            if (firstOnly) break;
        }
        conjugator_->FreeData();
        return differences;
    }

private:
    const LanguagePlugin& plugin_;
    std::unique_ptr<Conjugator> conjugator_;
};

} // namespace

GeneratorReport Generate(const LanguagePlugin& plugin, const std::vector<Paradigm>& verbs,
                         DataFileWriter& out) {
    GeneratorReport report;
    report.language = LanguageName(plugin.Language());
    report.sourceVerbs = verbs.size();
    Trial trial(plugin);
    // Another spelling never takes the key of a verb of the source.
    std::set<std::string> sourceKeys;
    for (const Paradigm& verb : verbs)
        sourceKeys.insert(plugin.Key(verb, nullptr));
    std::unordered_map<std::string, std::size_t> countIndex;
    std::set<std::string> keys;
    auto leaveOut = [&](const Paradigm& verb, std::string reason) {
        report.unreproduced.push_back({verb.infinitive, {}, std::move(reason), {}});
    };

    for (const Paradigm& verb : verbs) {
        if (!trial.Usable()) {
            leaveOut(verb, "no conjugator for the language");
            continue;
        }
        std::size_t unmapped = 0;
        const std::string key = plugin.Key(verb, &unmapped);
        // A character the internal set lacks, a key of kVerbSize bytes or more, or an already
        // written key each leave the verb out with its reason.
        if (unmapped > 0) {
            leaveOut(verb, "a character that the conjugation files cannot hold");
            continue;
        }
        if (key.size() >= kVerbSize) {
            leaveOut(verb, "longer than 99 bytes");
            continue;
        }
        if (keys.count(key)) {
            leaveOut(verb, "the same key as an earlier verb");
            continue;
        }
        const std::vector<Candidate> candidates = plugin.Candidates(verb);
        // Writes the verb's key, then each other spelling that converts fully and clashes with no
        // source key or written key. It fails only when the verb's own record is refused; a
        // refused other spelling is just skipped.
        auto write = [&](const Candidate& c) {
            if (!out.Add(key, c.record)) return false;
            keys.insert(key);
            ++report.written;
            for (const std::string& spelling : plugin.OtherSpellings(verb)) {
                std::size_t bad = 0;
                const std::string other = Utf8ToInternal(spelling, &bad);
                if (bad || sourceKeys.count(other) || keys.count(other)) continue;
                if (out.Add(other, c.record)) {
                    keys.insert(other);
                    ++report.otherSpellings;
                }
            }
            return true;
        };

        // A verb whose source forms lack changes is known to differ from them: a record that
        // reproduces them would be as wrong as they are.
        const bool marked = std::any_of(verb.cells.begin(), verb.cells.end(),
                                        [](const ParadigmCell& c) { return !c.lacks.empty(); });
        // Iterating over none makes each of the next two loops run only for its kind of verb:
        // exact matches for unmarked verbs, lacked changes for marked ones.
        const std::vector<Candidate> none;
        const Candidate* chosen = nullptr;
        for (const Candidate& c : marked ? none : candidates) {
            if (trial.Differences(key, c, verb, true).empty()) {
                chosen = &c;
                break;
            }
        }
        if (chosen) {
            if (!write(*chosen)) {
                leaveOut(verb, "its record does not fit a data file entry");
                continue;
            }
            // The first verb with a label adds it to perCandidate with count 0 and raises the
            // count to 1; later verbs with that label only raise it.
            auto [it, added] = countIndex.emplace(chosen->label, report.perCandidate.size());
            if (added) report.perCandidate.push_back({chosen->label, 0});
            ++report.perCandidate[it->second].second;
            continue;
        }

        // The first candidate whose differences, one at least, are all changes the source
        // lacks.
        bool lacked = false;
        for (const Candidate& c : marked ? candidates : none) {
            std::vector<CellDifference> explained;
            // A candidate qualifies only when nothing is left unexplained and at least one cell
            // was explained, so an exact match does not qualify here.
            if (!trial.Differences(key, c, verb, true, &explained, Trial::Accept::kLackedChanges)
                     .empty() ||
                explained.empty())
                continue;
            if (write(c))
                report.lackingChange.push_back(
                    {verb.infinitive, c.label, "written", std::move(explained)});
            // The search ends here even when writing failed.
            lacked = true;
            break;
        }
        if (lacked) continue;

        // The closest candidate: the fewest differing cells, the first on a tie.
        const Candidate* closest = nullptr;
        std::vector<CellDifference> closestDifferences;
        for (const Candidate& c : candidates) {
            std::vector<CellDifference> d = trial.Differences(key, c, verb, false);
            // Strict less-than keeps the first of equals: with 3, 1 and 1 differing cells, the
            // second candidate is kept.
            if (!closest || d.size() < closestDifferences.size()) {
                closest = &c;
                closestDifferences = std::move(d);
            }
        }
        if (!closest) {
            leaveOut(verb, "no candidate record");
            continue;
        }
        // The plug-in may build a rule record from the closest candidate and its differences. If
        // writing it fails, the spelling search below still runs.
        if (std::optional<Candidate> rule =
                plugin.Unreproduced(verb, *closest, closestDifferences)) {
            if (write(*rule)) {
                report.byRule.push_back({verb.infinitive, rule->label, "written by rule",
                                         trial.Differences(key, *rule, verb, false)});
                continue;
            }
        }
        // The first candidate whose differences are all acceptable spellings.
        bool written = false;
        for (const Candidate& c : candidates) {
            std::vector<CellDifference> accepted;
            // None accepted: the forms of a verb whose source lacks changes (see above).
            if (!trial.Differences(key, c, verb, true, &accepted).empty() || accepted.empty())
                continue;
            // Only the first candidate that qualifies is tried; the loop ends even if writing it
            // fails.
            Candidate rule{c.record, c.label + " (other spellings than the source)"};
            if (write(rule)) {
                report.byRule.push_back(
                    {verb.infinitive, rule.label, "written by rule", std::move(accepted)});
                written = true;
            }
            break;
        }
        if (written) continue;
        report.unreproduced.push_back({verb.infinitive, closest->label, "no model reproduces it",
                                       std::move(closestDifferences)});
    }
    return report;
}

namespace {

// A labelled note adds " as L" when its reason starts with "written" and "; closest L" otherwise,
// then the count of differing cells. Notes from leaveOut carry no label and show only the reason.
// Each difference follows on its own line.
void WriteNotes(const std::vector<VerbNote>& notes, std::ostream& out) {
    for (const VerbNote& note : notes) {
        out << "  " << note.infinitive << ": " << note.reason;
        if (!note.label.empty()) {
            const bool written = note.reason.starts_with("written");
            out << (written ? " as " : "; closest ") << note.label;
            if (!note.differences.empty())
                out << ", " << note.differences.size()
                    << (note.differences.size() == 1 ? " cell differs" : " cells differ");
        }
        out << "\n";
        for (const CellDifference& d : note.differences)
            out << "    tense " << d.tense << " person " << d.person << ": ours \"" << d.ours
                << "\", source \"" << d.source << "\"\n";
    }
}

} // namespace

// The other-spellings line and each section appear only when they have something to show.
void WriteReport(const GeneratorReport& report, std::ostream& out) {
    out << report.language << ": " << report.sourceVerbs << " verbs in the source, "
        << report.written << " written (" << report.byRule.size() << " of them by rule";
    if (!report.lackingChange.empty())
        out << ", " << report.lackingChange.size() << " with changes the source lacks";
    out << "), " << report.unreproduced.size() << " left out.\n";
    if (report.otherSpellings)
        out << report.otherSpellings << " more keys give other spellings of written verbs.\n";
    out << "\nVerbs reproduced per record:\n";
    std::vector<std::pair<std::string, std::size_t>> counts = report.perCandidate;
    // Labels are sorted by count, highest first; stable_sort keeps labels of equal count in the
    // order first used.
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [label, count] : counts)
        out << "  " << label << "\t" << count << "\n";
    if (!report.byRule.empty()) {
        out << "\nWritten by rule (" << report.byRule.size() << "):\n";
        WriteNotes(report.byRule, out);
    }
    if (!report.lackingChange.empty()) {
        out << "\nWritten with changes the source lacks, its form being ours with the change "
               "undone ("
            << report.lackingChange.size() << "):\n";
        WriteNotes(report.lackingChange, out);
    }
    if (!report.unreproduced.empty()) {
        out << "\nLeft out (" << report.unreproduced.size() << "):\n";
        WriteNotes(report.unreproduced, out);
    }
}

} // namespace ov::conjgen
