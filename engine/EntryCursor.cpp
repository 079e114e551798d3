#include "engine/EntryCursor.h"

#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/LanguageModule.h"
#include "engine/ModuleCodec.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

namespace ov {

EntryCursor::EntryCursor(LanguageModule* module, std::uint32_t start, std::uint32_t end,
                         std::uint32_t position)
    : module_(module), start_(start), end_(end < start ? start : end), position_(position) {
    Seek(position);
}

void EntryCursor::ReadTranslationCount() {
    translationCount_ = (module_ && position_ < end_) ? module_->LinkCount(EntryRecord()) : 0;
}

void EntryCursor::Seek(std::uint32_t position) {
    if (position < start_) position = start_;
    if (position > end_) position = end_;
    // Items are 4 bytes apart from start_: with start_ 100, position 111 drops by 3 to 108.
    position -= (position - start_) % 4;
    position_ = position;
    subLine_ = 0;
    ReadTranslationCount();
}

void EntryCursor::SetSubLine(int subLine) {
    // Sub-line k, from 1 to translationCount_, shows the entry's k-th translation; a value out of
    // range falls back to the entry line.
    subLine_ = (subLine < 0 || subLine > translationCount_) ? 0 : subLine;
}

bool EntryCursor::SetRange(LanguageModule* module, std::uint32_t start, std::uint32_t end,
                           std::uint32_t position) {
    module_ = module;
    bool ok = module && module->IsOpen();
    if (ok) {
        const ModuleHeader& h = module->Header();
        // Index B ends the module's indexes, so its end bounds ranges in either index. A failed
        // check leaves an empty cursor at 0 with module_ still set.
        std::uint32_t indexEnd = h.offsetB + kIndexItemSize * h.countB;
        ok = start >= h.offsetA && start <= indexEnd && end <= indexEnd && end >= start_ &&
             start <= position && position <= end;
    }
    if (!ok) {
        start_ = end_ = position_ = 0;
        subLine_ = translationCount_ = 0;
        return false;
    }
    start_ = start;
    end_ = end;
    Seek(position);
    return true;
}

void EntryCursor::Next() {
    // The order of steps is each translation of the entry, then the next item's entry line. Past
    // the last item, the cursor rests at end_ with no translations.
    if (subLine_ < translationCount_) {
        ++subLine_;
    } else if (position_ + 4 < end_) {
        position_ += 4;
        subLine_ = 0;
        ReadTranslationCount();
    } else {
        position_ = end_;
        subLine_ = 0;
        translationCount_ = 0;
    }
}

void EntryCursor::NextEntry() {
    subLine_ = translationCount_;
    Next();
}

void EntryCursor::Previous() {
    if (subLine_ > 0) {
        --subLine_;
    } else if (position_ >= start_ + 4) {
        position_ -= 4;
        ReadTranslationCount();
        subLine_ = translationCount_;
    }
}

void EntryCursor::PreviousEntry() {
    if (subLine_ > 0) {
        subLine_ = 0;
    } else if (position_ >= start_ + 4) {
        position_ -= 4;
        subLine_ = 0;
        ReadTranslationCount();
    }
}

void EntryCursor::StartOfEntry() {
    if (subLine_ > 0) {
        subLine_ = 0;
        return;
    }
    // An entry without translations has no sub-line to stop on, so step by entry.
    PreviousEntry();
}

void EntryCursor::SeekProportional(double p, double total) {
    if (total == 0) return;
    double items = ItemCount();
    double k = std::floor(p / total * items);
    // This also catches NaN, which fails every comparison. With total 4, p 1 and 10 items, k is
    // floor(2.5) = 2, and the cursor goes to start_ + 8.
    if (!(k >= 0)) k = 0;
    if (k > items) k = items;
    Seek(start_ + 4 * static_cast<std::uint32_t>(k));
}

void EntryCursor::Find(const char* text) {
    if (!module_) return;
    LanguageCode language = Language();
    *this = FindInModule(module_, text, language);
}

bool EntryCursor::IsThesaurus() const {
    return module_ && module_->IsThesaurus();
}

LanguageCode EntryCursor::Language() const {
    // By the range's start: a cursor at the end of index A stands at offset B.
    return module_ ? module_->LanguageAt(start_) : LanguageCode(0);
}

std::uint32_t EntryCursor::EntryRecord() const {
    LoadEntry();
    return entryRecord_;
}

void EntryCursor::LoadEntry() const {
    // The cache is keyed on position_ alone. Past the last item it holds empty texts and record 0.
    if (entryFor_ == position_ && module_) return;
    entryFor_ = position_;
    entryText_.clear();
    entryNote_.clear();
    entryRecord_ = 0;
    wordOffset_ = 0;
    if (!module_ || position_ >= end_) return;
    entryRecord_ = module_->ItemRecord(position_);
    wordOffset_ = module_->ItemWordOffset(position_);
    module_->ReadText(entryRecord_, entryText_);
    entryNote_ = module_->NoteOf(entryRecord_);
}

const std::string& EntryCursor::EntryText() const {
    LoadEntry();
    return entryText_;
}

const std::string& EntryCursor::EntryNote() const {
    LoadEntry();
    return entryNote_;
}

int EntryCursor::WordOffset() const {
    LoadEntry();
    return wordOffset_;
}

const char* EntryCursor::ItemWord() const {
    LoadEntry();
    std::size_t at = static_cast<std::size_t>(wordOffset_);
    // An offset beyond the text is held to its end, giving an empty word.
    return entryText_.c_str() + (at <= entryText_.size() ? at : entryText_.size());
}

const std::string& EntryCursor::Text() const {
    if (subLine_ == 0) return EntryText();
    // Translation lines are cached apart from the entry, by position and sub-line.
    if (lineFor_ != position_ || lineSub_ != subLine_) {
        lineFor_ = position_;
        lineSub_ = subLine_;
        lineText_.clear();
        lineNote_.clear();
        if (module_ && position_ < end_)
            CursorLineText(*module_, EntryRecord(), subLine_, lineText_, lineNote_);
    }
    return lineText_;
}

const std::string& EntryCursor::Note() const {
    if (subLine_ == 0) return EntryNote();
    Text();
    return lineNote_;
}

bool EntryCursor::operator==(const EntryCursor& o) const {
    return module_ == o.module_ && translationCount_ == o.translationCount_ &&
           subLine_ == o.subLine_ && position_ == o.position_ && start_ == o.start_ &&
           end_ == o.end_;
}

bool EntryCursor::Before(const EntryCursor& o) const {
    // Only position and sub-line are compared; module and range are not.
    if (position_ != o.position_) return position_ < o.position_;
    return subLine_ < o.subLine_;
}

EntryCursor StartCursor(LanguageModule* module, LanguageCode language) {
    if (!module || !module->IsOpen()) return EntryCursor();
    // A thesaurus start cursor spans index B from offsetB up to the item FindInModule gives for
    // "a", so it holds the items that sort before it.
    if (module->IsThesaurus()) {
        EntryCursor c = FindInModule(module, "a", module->SecondLanguage());
        std::uint32_t start = module->Header().offsetB;
        c.SetRange(module, start, c.Position(), start);
        return c;
    }
    std::uint32_t start = module->IndexStart(language);
    return EntryCursor(module, start, module->IndexEnd(language), start);
}

EntryCursor EndCursor(LanguageModule* module, LanguageCode language) {
    EntryCursor c = StartCursor(module, language);
    c.Seek(c.End());
    return c;
}

namespace {

// The indexed words decide most steps of a search, as they come first in the entry order;
// the item's whole key is built only when they tie. The sign of the key's word against
// the item's, or 0 when the words alone do not decide.
int WordOrder(LanguageModule& module, std::uint32_t position, const EntryKey& key, EntryKey& item) {
    // Without text, or when the item lies in another language's index, the words cannot decide,
    // and the caller builds full keys.
    if (!key.hasText || module.LanguageAt(position) != key.language) return 0;
    module.ReadText(module.ItemRecord(position), item.text);
    std::size_t at = std::min<std::size_t>(module.ItemWordOffset(position), item.text.size());
    int skipped = 0;
    WordAt(item.text.c_str() + at, skipped, item.word, sizeof item.word);
    // Folded first, then exact, so "casa" and "Casa" are still decided here.
    int c = CompareFolded(key.word, item.word);
    return c != 0 ? c : CompareExact(key.word, item.word);
}

} // namespace

std::uint32_t BinarySearch(LanguageModule& module, const EntryKey& key, LanguageCode language) {
    std::uint32_t start = module.IndexStart(language);
    std::uint32_t items = (module.IndexEnd(language) - start) / 4;
    if (items == 0) return start;
    std::int64_t lo = 0, hi = items - 1, mid = 0;
    EntryKey item;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        std::uint32_t at = start + 4 * static_cast<std::uint32_t>(mid);
        int c = WordOrder(module, at, key, item);
        if (c == 0) {
            MakeItemKey(module, at, item);
            c = KeyBefore(key, item) ? -1 : KeyEqual(key, item) ? 0 : 1;
        }
        if (c < 0) {
            if (mid == 0) break;
            hi = mid - 1;
        } else if (c == 0) {
            // Any equal item ends the search, not necessarily the first of several; FindInModule
            // walks back afterwards.
            break;
        } else {
            lo = mid + 1;
        }
    }
    // The last probed item lies next to the insertion point: the key goes at it when it sorts
    // after the key, and one further when it sorts before. With items b, d, f and key c, the
    // probes are d, then b; b is before c, so the result is d's offset.
    std::uint32_t at = start + 4 * static_cast<std::uint32_t>(mid);
    int c = WordOrder(module, at, key, item);
    if (c == 0) {
        MakeItemKey(module, at, item);
        c = KeyBefore(item, key) ? 1 : 0;
    }
    if (c > 0) ++mid;
    return start + 4 * static_cast<std::uint32_t>(mid);
}

namespace {

EntryKey TypedKey(const ParsedLine& parsed, const Keyword& first, LanguageCode language) {
    EntryKey key;
    key.text = parsed.headword;
    key.hasText = true;
    key.note = parsed.headwordNote;
    key.language = language;
    key.wordOffset = first.offset;
    key.Derive();
    key.wordNumber = first.number;
    return key;
}

} // namespace

EntryCursor FindInModule(LanguageModule* module, const char* text, LanguageCode language) {
    // With no module, a closed one, or no text, the result is the start of the language's index.
    if (!module || !module->IsOpen() || !text) return StartCursor(module, language);
    if (!*text) {
        EntryCursor c = StartCursor(module, language);
        // Empty text in a thesaurus gives an empty range at its start.
        if (module->IsThesaurus()) c.SetRange(module, c.Start(), c.Start(), c.Start());
        return c;
    }
    ParsedLine parsed;
    ParseEntryLine(text, parsed);
    // Keywords of the parsed headword, so that their offsets fit the key's text.
    std::vector<Keyword> keywords = ExtractKeywords(parsed.headword.c_str(), language);
    if (keywords.empty()) {
        // Nothing a word could be filed under ("g'", a control character): look up what
        // letters and digits there are, else show the index from its start.
        std::string letters;
        for (char ch : parsed.headword) {
            const unsigned char u = static_cast<unsigned char>(ch);
            // Every other character becomes a space, turning "g'" into "g ".
            letters += IsLetterChar(u) || IsDigitChar(u) ? ch : ' ';
        }
        if (!ExtractKeywords(letters.c_str(), language).empty())
            return FindInModule(module, letters.c_str(), language);
        // A thesaurus gets its whole index as the range, not the start cursor's shorter one.
        if (!module->IsThesaurus()) return StartCursor(module, language);
        const std::uint32_t start = module->IndexStart(language);
        return EntryCursor(module, start, module->IndexEnd(language), start);
    }
    EntryKey key = TypedKey(parsed, keywords[0], language);
    std::uint32_t start = module->IndexStart(language);
    std::uint32_t end = module->IndexEnd(language);
    std::uint32_t found = BinarySearch(*module, key, language);
    EntryCursor c(module, start, end, found);

    // Back to the first of the items whose word begins with the typed one, ignoring case
    // and accents, even from an exact match: "Casa" sorts after "casa" but before
    // "Casablanca". Done over the whole index, so that a thesaurus range starts there too.
    if (!c.AtStart()) {
        const char* w = keywords[0].word;
        // Steps back while the item's word begins with the typed word. Unless the walk stopped at
        // the index start on a match, one step forward returns to the first item that matches.
        do {
            c.PreviousEntry();
        } while (!c.AtStart() && BeginsWithFolded(w, c.ItemWord()));
        if (!BeginsWithFolded(w, c.ItemWord())) c.NextEntry();
    }

    if (module->IsThesaurus()) {
        std::string prefix = parsed.headword;
        // Builds a text sorting past every word that begins with the headword: trailing z's are
        // dropped and the last letter is raised by one, so "caz" gives "cb" and "casa" gives
        // "casb". If nothing is left, or the last character is not a letter, the range runs to the
        // index end.
        while (!prefix.empty() && FoldChar(static_cast<unsigned char>(prefix.back())) == 'z')
            prefix.pop_back();
        const std::uint32_t first = c.Position();
        std::uint32_t limit = end;
        if (!prefix.empty() && IsLetterChar(static_cast<unsigned char>(prefix.back()))) {
            prefix.back() =
                static_cast<char>(FoldChar(static_cast<unsigned char>(prefix.back())) + 1);
            ParsedLine next = parsed;
            next.headword = prefix;
            std::vector<Keyword> nextWords = ExtractKeywords(prefix.c_str(), language);
            EntryKey nextKey =
                TypedKey(next, nextWords.empty() ? keywords[0] : nextWords[0], language);
            limit = BinarySearch(*module, nextKey, language);
            // Held at first so that the range is never inverted; it may be empty.
            if (limit < first) limit = first;
        }
        c.SetRange(module, first, limit, first);
    }
    return c;
}

} // namespace ov
