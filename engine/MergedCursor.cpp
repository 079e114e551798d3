/*
 * Merges up to kMaxStreams entry cursors, each over one module, into one sequence of lines in key
 * order. order_[0] names the current stream, the least by StreamBefore; the rest of order_ has no
 * order and is only scanned. Moving forward steps the current stream and every stream showing an
 * equal line, so a line held by several modules appears once. Moving back steps all streams back
 * and then returns those that went too far. An optional filter_ takes over the moves and the
 * bounds of the matched word.
 */
#include "engine/MergedCursor.h"

#include "engine/Additions.h"
#include "engine/LanguageModule.h"
#include "engine/Text.h"

#include <algorithm>

namespace ov {

// Caches the language and sub-line state after every move; StepStream and the seeks call it so
// that View reflects the cursor's new place.
void MergedCursor::Stream::Refresh() {
    viewLanguage = cursor.Language();
    onTranslation = cursor.OnSubLine();
}

const EntryKey& MergedCursor::Stream::Key() const {
    // The key is rebuilt only when the cursor has moved to another position or module; at the end
    // of the stream the last key is kept.
    if (!cursor.AtEnd() && (keyFor != cursor.Position() || keyModule != cursor.Module())) {
        // The cursor has read the item's text already: the key is made from its copy.
        key.text = cursor.EntryText();
        key.hasText = true;
        key.note = cursor.EntryNote();
        key.language = cursor.Module()->LanguageAt(cursor.Position());
        key.wordOffset = static_cast<std::uint16_t>(cursor.WordOffset());
        key.wordNumber = WordNumberAt(key.text.c_str(), key.wordOffset);
        key.Derive();
        keyFor = cursor.Position();
        keyModule = cursor.Module();
    }
    return key;
}

TranslationView MergedCursor::Stream::View() const {
    // An entry line exposes no text or note; only a translation line passes its cursor's text and
    // note.
    if (!onTranslation) return {viewLanguage, nullptr, nullptr};
    return {viewLanguage, cursor.Text().c_str(), cursor.Note().c_str()};
}

bool MergedCursor::StreamBefore(const Stream& a, const Stream& b) {
    // Ended streams sort after all others, and lines with equal keys are ordered by their
    // translation views.
    if (a.cursor.AtEnd()) return false;
    if (b.cursor.AtEnd()) return true;
    if (KeyBefore(a.Key(), b.Key())) return true;
    if (!KeyEqual(a.Key(), b.Key())) return false;
    return TranslationBefore(a.View(), b.View());
}

bool MergedCursor::StreamEqual(const Stream& a, const Stream& b) {
    // Two ended streams count as equal; an ended stream and a live one never do.
    if (a.cursor.AtEnd() || b.cursor.AtEnd()) return a.cursor.AtEnd() && b.cursor.AtEnd();
    return KeyEqual(a.Key(), b.Key()) && TranslationEqual(a.View(), b.View());
}

// Only the streams in use are copied: the others are never read.
MergedCursor::MergedCursor(const MergedCursor& other)
    : order_(other.order_), count_(other.count_),
      filter_(other.filter_ ? other.filter_->Clone() : nullptr) {
    std::copy_n(other.streams_.begin(), count_, streams_.begin());
}

MergedCursor& MergedCursor::operator=(const MergedCursor& other) {
    if (this != &other) {
        std::copy_n(other.streams_.begin(), other.count_, streams_.begin());
        order_ = other.order_;
        count_ = other.count_;
        filter_ = other.filter_ ? other.filter_->Clone() : nullptr;
    }
    return *this;
}

// Cursors with no module are skipped and those past kMaxStreams are dropped, so count_ may be
// smaller than the span.
MergedCursor::MergedCursor(std::span<const EntryCursor> cursors) {
    for (const EntryCursor& cursor : cursors) {
        if (count_ >= kMaxStreams) break;
        if (!cursor.Module()) continue;
        Stream& s = streams_[count_];
        s.cursor = cursor;
        s.Refresh();
        order_[count_] = count_;
        ++count_;
    }
    ChooseCurrent();
}

// Works like the constructor, but moves the cursors out of the span.
MergedCursor MergedCursor::Adopt(std::span<EntryCursor> cursors) {
    MergedCursor m;
    for (EntryCursor& cursor : cursors) {
        if (m.count_ >= kMaxStreams) break;
        if (!cursor.Module()) continue;
        Stream& s = m.streams_[m.count_];
        s.cursor = std::move(cursor);
        s.Refresh();
        m.order_[m.count_] = m.count_;
        ++m.count_;
    }
    m.ChooseCurrent();
    return m;
}

void MergedCursor::ChooseCurrent() {
    if (count_ == 0) return;
    // Starting from the current slot with a strict comparison keeps the earliest slot among equal
    // streams, so a tie does not change which stream leads.
    int least = 0;
    for (int i = 1; i < count_; ++i)
        if (StreamBefore(streams_[order_[i]], streams_[order_[least]])) least = i;
    std::swap(order_[0], order_[least]);
}

void MergedCursor::MakeCurrent(int s) {
    for (int i = 0; i < count_; ++i)
        if (order_[i] == s) std::swap(order_[0], order_[i]);
}

void MergedCursor::StepStream(int s, void (EntryCursor::*step)()) {
    (streams_[s].cursor.*step)();
    streams_[s].Refresh();
}

template <typename Step> void MergedCursor::StepWithEqual(Step step) {
    if (count_ == 0) return;
    // Equal streams are found before the current one moves, because stepping it changes the key
    // they are compared with.
    int cur = order_[0];
    for (int i = 1; i < count_; ++i) {
        int s = order_[i];
        if (StreamEqual(streams_[s], streams_[cur])) StepStream(s, step);
    }
    StepStream(cur, step);
    ChooseCurrent();
}

void MergedCursor::StepNext() {
    if (!AtEnd()) StepWithEqual(&EntryCursor::Next);
}

void MergedCursor::StepNextEntry() {
    if (!AtEnd()) StepWithEqual(&EntryCursor::NextEntry);
}

// Steps back every stream not at its start, makes the greatest of the stepped ones current, and
// steps forward again those not equal to it. Example: A holds bat and dog, B holds cat, and the
// cursor is on dog. A steps back to bat and B to cat; cat is greatest, so A returns to dog and B
// becomes current.
void MergedCursor::StepPrevious() {
    int stepped[kMaxStreams];
    int n = 0;
    for (int i = 0; i < count_; ++i) {
        int s = order_[i];
        if (!streams_[s].cursor.AtStart()) {
            StepStream(s, &EntryCursor::Previous);
            stepped[n++] = s;
        }
    }
    if (n == 0) return;
    int greatest = stepped[0];
    for (int i = 1; i < n; ++i)
        if (StreamBefore(streams_[greatest], streams_[stepped[i]])) greatest = stepped[i];
    for (int i = 0; i < n; ++i)
        if (stepped[i] != greatest && !StreamEqual(streams_[stepped[i]], streams_[greatest]))
            StepStream(stepped[i], &EntryCursor::Next);
    MakeCurrent(greatest);
}

// With a filter set, every move is left to it; otherwise the plain step runs.
void MergedCursor::Next() {
    if (filter_)
        filter_->Next(*this);
    else
        StepNext();
}

void MergedCursor::NextEntry() {
    if (filter_)
        filter_->Advance(*this);
    else
        StepNextEntry();
}

void MergedCursor::Previous() {
    if (filter_)
        filter_->Previous(*this);
    else
        StepPrevious();
}

void MergedCursor::StartOfEntry() {
    // Bounded: an entry has at most 255 translations in each of at most 8 modules.
    constexpr int kLimit = kMaxStreams * 256 + 1;
    if (count_ == 0) return;
    // From an entry line, one step back reaches the previous line, and the loop then walks back
    // over that entry's translations, so the cursor lands on the previous entry. From a
    // translation, it walks back to its own entry line.
    if (!OnSubLine()) {
        if (AtStart()) return;
        Previous();
    }
    for (int i = 0; i < kLimit && OnSubLine() && !AtStart(); ++i)
        Previous();
}

bool MergedCursor::AtEnd() const {
    return count_ == 0 || Current().cursor.AtEnd();
}

void MergedCursor::SeekAll(bool toEnd) {
    for (int i = 0; i < count_; ++i) {
        EntryCursor& c = streams_[i].cursor;
        c.Seek(toEnd ? c.End() : c.Start());
        streams_[i].Refresh();
    }
    ChooseCurrent();
}

void MergedCursor::ToStart() {
    SeekAll(false);
}
void MergedCursor::ToEnd() {
    SeekAll(true);
}

void MergedCursor::StartRangesHere() {
    // Each cursor's range is reset to begin at its present position, with its end unchanged.
    for (int i = 0; i < count_; ++i) {
        EntryCursor& c = streams_[i].cursor;
        c.SetRange(c.Module(), c.Position(), c.End(), c.Position());
        streams_[i].Refresh();
    }
    ChooseCurrent();
}

bool MergedCursor::AtStart() const {
    for (int i = 0; i < count_; ++i)
        if (!streams_[i].cursor.AtStart()) return false;
    return true;
}

void MergedCursor::SeekProportional(double p, double total) {
    // A zero total would leave nothing to scale by.
    if (count_ == 0 || total == 0) return;
    int largest = 0;
    // The stream with the most index items serves as the measure; the others are brought to the
    // same word by Find, so all of them line up on one key.
    for (int i = 1; i < count_; ++i)
        if (streams_[i].cursor.ItemCount() > streams_[largest].cursor.ItemCount()) largest = i;
    EntryCursor& c = streams_[largest].cursor;
    c.SeekProportional(p, total);
    if (c.AtEnd()) {
        // There is no word at the end to find: an empty word would find the start.
        ToEnd();
        return;
    }
    char word[32];
    int skipped = 0;
    WordAt(c.ItemWord(), skipped, word, sizeof word);
    for (int i = 0; i < count_; ++i) {
        streams_[i].cursor.Find(word);
        streams_[i].Refresh();
    }
    ChooseCurrent();
}

int MergedCursor::SubLineCount() const {
    // Counts the translations of the current entry across every stream whose key equals the
    // current one's.
    if (AtEnd()) return 0;
    const Stream& cur = Current();
    int sum = 0;
    for (int i = 0; i < count_; ++i)
        if (!streams_[i].cursor.AtEnd() && KeyEqual(streams_[i].Key(), cur.Key()))
            sum += streams_[i].cursor.TranslationCount();
    return sum;
}

int MergedCursor::SubLineSum() const {
    // The merged sub-line number is the sum of each matching stream's own sub-line.
    if (AtEnd()) return 0;
    const Stream& cur = Current();
    int sum = 0;
    for (int i = 0; i < count_; ++i)
        if (!streams_[i].cursor.AtEnd() && KeyEqual(streams_[i].Key(), cur.Key()))
            sum += streams_[i].cursor.SubLine();
    return sum;
}

void MergedCursor::GoToSubLine(int k) {
    if (AtEnd()) return;
    int limit = SubLineCount();
    EntryKey key = Current().Key();
    for (int i = 0; i < count_; ++i) {
        Stream& s = streams_[i];
        if (!s.cursor.AtEnd() && KeyEqual(s.Key(), key)) {
            s.cursor.SetSubLine(0);
            s.Refresh();
        }
    }
    ChooseCurrent();
    if (k > limit) k = limit;
    for (int i = 0; i < k; ++i)
        StepNext();
}

const std::string& MergedCursor::Text() const {
    // A static empty string, so the returned reference stays valid at the end.
    static const std::string empty;
    return AtEnd() ? empty : Current().cursor.Text();
}

const std::string& MergedCursor::Note() const {
    static const std::string empty;
    return AtEnd() ? empty : Current().cursor.Note();
}

const std::string& MergedCursor::EntryText() const {
    static const std::string empty;
    return AtEnd() ? empty : Current().cursor.EntryText();
}

int MergedCursor::WordOffset() const {
    // Under a filter, the bounds of the matched text come from the filter.
    if (filter_) return filter_->MatchStart();
    return AtEnd() ? 0 : Current().cursor.WordOffset();
}

int MergedCursor::WordEnd() const {
    if (filter_) return filter_->MatchEnd();
    const std::string& text = Text();
    std::size_t i = static_cast<std::size_t>(WordOffset());
    // The word runs over letters, digits, apostrophes and hyphens: from offset 0 of "well-known
    // word" it ends at 10.
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!IsLetterChar(c) && !IsDigitChar(c) && !IsApostrophe(c) && c != '-') break;
        ++i;
    }
    return static_cast<int>(i < text.size() ? i : text.size());
}

bool MergedCursor::OnSubLine() const {
    return !AtEnd() && Current().cursor.OnSubLine();
}
bool MergedCursor::IsThesaurus() const {
    return count_ > 0 && Current().cursor.IsThesaurus();
}
LanguageCode MergedCursor::Language() const {
    return count_ > 0 ? Current().cursor.Language() : LanguageCode(0);
}
LanguageModule* MergedCursor::CurrentModule() const {
    return count_ > 0 ? Current().cursor.Module() : nullptr;
}
bool MergedCursor::IsUserEntry() const {
    LanguageModule* m = CurrentModule();
    return m && !AtEnd() && m->IsUserModule();
}

std::vector<LanguageModule*> MergedCursor::ModulesOfCurrentLine() const {
    std::vector<LanguageModule*> modules;
    if (AtEnd()) return modules;
    for (int i = 0; i < count_; ++i)
        if (StreamEqual(streams_[i], Current())) modules.push_back(streams_[i].cursor.Module());
    return modules;
}

Status MergedCursor::DeleteCurrentEntry() {
    if (AtEnd()) return Status::Failure("no line to delete");
    // Every user module that shows this line loses it; copies of the cursors are taken
    // first, as a deletion changes its module's offsets.
    std::vector<EntryCursor> lines;
    std::vector<LanguageModule*> modules;
    // Only user modules are taken, each once, together with a copy of its cursor; the current
    // stream is taken last.
    auto take = [&](const Stream& s) {
        LanguageModule* m = s.cursor.Module();
        if (!m || !m->IsUserModule()) return;
        if (std::find(modules.begin(), modules.end(), m) != modules.end()) return;
        modules.push_back(m);
        lines.push_back(s.cursor);
    };
    const Stream& current = Current();
    for (int i = 1; i < count_; ++i)
        if (StreamEqual(streams_[order_[i]], current)) take(streams_[order_[i]]);
    take(current);
    if (lines.empty()) return Status::Failure("the line is not one of your additions");
    Status result;
    // Every line is tried even after a failure, and the last failure is returned.
    for (const EntryCursor& c : lines)
        if (Status s = DeleteCursorLine(c); !s) result = s;
    return result;
}

MergedCursor::RangeSums MergedCursor::Ranges() const {
    RangeSums r;
    for (int i = 0; i < count_; ++i) {
        const EntryCursor& c = streams_[i].cursor;
        r.position += c.Position();
        r.start += c.Start();
        r.end += c.End();
        // Index items are 4 bytes each, so the byte distance from the start divided by 4 gives the
        // number of items before the position.
        r.itemsBefore += (c.Position() - c.Start()) / 4;
    }
    return r;
}

// Every stream, not only the current one: when several modules hold the line, which of
// them leads depends on how the cursor got there.
bool MergedCursor::operator==(const MergedCursor& other) const {
    // order_ is not compared; the streams are matched slot by slot.
    if (count_ != other.count_) return false;
    for (int i = 0; i < count_; ++i)
        if (!(streams_[i].cursor == other.streams_[i].cursor)) return false;
    return true;
}

bool MergedCursor::Before(const MergedCursor& other) const {
    // Only the current streams are compared, and a cursor with no streams is before nothing.
    if (count_ == 0 || other.count_ == 0) return false;
    return StreamBefore(Current(), other.Current());
}

} // namespace ov
