#include "search/PowerSearchFilter.h"

#include "engine/LanguageModule.h"
#include "engine/Text.h"

#include <boost/cregex.hpp>

#include <cstring>

namespace ov {

struct PowerSearchFilter::Expression {
    boost::regex_tA compiled{};
};

namespace {

// Items tested between two looks at the clock.
constexpr unsigned kClockInterval = 64;
// Entries the matcher may refuse in one step before the expression is given up.
constexpr unsigned kRefusalFloor = 32;
// Lines of one entry across all streams: 8 modules of at most 255 translations each.
constexpr int kMaxEntryLines = MergedCursor::kMaxStreams * 256 + 1;

unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}

// An entry whose first word is a stop word is filed under a later word, outside the
// block of the letter its text begins with.
bool StopWordBeginsWith(std::string_view prefix, LanguageCode language) {
    for (std::string_view word : StopWords(language)) {
        if (word.size() < prefix.size()) continue;
        std::size_t i = 0;
        while (i < prefix.size() && FoldChar(U(word[i])) == FoldChar(U(prefix[i])))
            ++i;
        if (i == prefix.size()) return true;
    }
    return false;
}

} // namespace

unsigned char NarrowingLetter(std::string_view pattern, LanguageCode language) {
    std::size_t i = 0;
    while (i < pattern.size() && pattern[i] == '^')
        ++i;
    if (i == 0 || i >= pattern.size() || !IsLetterChar(U(pattern[i]))) return 0;
    // An alternative would escape the anchor.
    if (pattern.find('|') != std::string_view::npos) return 0;
    // The letters every match begins with; an optional letter ends them.
    std::size_t end = i;
    while (end < pattern.size() && IsLetterChar(U(pattern[end]))) {
        char after = end + 1 < pattern.size() ? pattern[end + 1] : 0;
        if (after == '?' || after == '*' || after == '{') break;
        ++end;
        if (after == '+') break;
    }
    // One letter may be a whole word or an elision ("a priori", "l'amour"), and a stop
    // word is never indexed in first place: such entries live in other blocks.
    std::string_view literal = pattern.substr(i, end - i);
    if (literal.size() < 2 || StopWordBeginsWith(literal, language)) return 0;
    return U(pattern[i]);
}

PowerSearchFilter::PowerSearchFilter(const SearchOptions& options, LanguageCode language,
                                     const PowerSearchLimits& limits)
    : options_(options), language_(language), limits_(limits) {
    // Accents fold as the pattern did; case is left to the expression for ASCII, but the
    // expression's case folding stops at ASCII, so Windows-1252 letters are lowered here.
    bool accents = options_.ignoreAccents || options_.wholeWords;
    for (int c = 0; c < 256; ++c) {
        unsigned char b = static_cast<unsigned char>(c);
        if (accents) b = FoldAccent(b);
        if (!options_.matchCase && b >= 0x80 && IsLetterChar(b)) b = ToLowerChar(b);
        fold_[static_cast<std::size_t>(c)] = b;
        if (b != c) folds_ = true;
    }
}

PowerSearchFilter::~PowerSearchFilter() {
    if (ready_) boost::regfreeA(&regex_->compiled);
}

Status PowerSearchFilter::Compile(std::string_view pattern) {
    if (ready_) boost::regfreeA(&regex_->compiled);
    ready_ = false;
    // Zeroed: the library reuses a structure that already carries its magic number.
    regex_ = std::make_unique<Expression>();
    pattern_.assign(pattern);
    compiled_.assign(pattern);
    for (char& c : compiled_)
        c = static_cast<char>(fold_[U(c)]);
    if (compiled_.empty()) return Status::Failure("the expression is empty");
    int flags = boost::REG_EXTENDED | (options_.matchCase ? 0 : boost::REG_ICASE);
    int rc = boost::regcompA(&regex_->compiled, compiled_.c_str(), flags);
    if (rc != 0) {
        char message[256] = {};
        boost::regerrorA(rc, &regex_->compiled, message, sizeof message);
        return Status::Failure(message[0] ? message : "the expression does not compile");
    }
    ready_ = true;
    return {};
}

std::unique_ptr<CursorFilter> PowerSearchFilter::Clone() const {
    auto copy = std::make_unique<PowerSearchFilter>(options_, language_, limits_);
    if (!ready_ || !copy->Compile(pattern_)) return nullptr;
    copy->matchStart_ = matchStart_;
    copy->matchEnd_ = matchEnd_;
    copy->stopReason_ = stopReason_;
    copy->skipped_ = skipped_;
    return copy;
}

bool PowerSearchFilter::Matches(const std::string& text) {
    if (!ready_) return false;
    const char* subject = text.c_str();
    if (folds_) {
        if (subject_.capacity() < text.size() + 1) subject_.reserve((text.size() / 64 + 1) * 64);
        subject_.resize(text.size());
        for (std::size_t i = 0; i < text.size(); ++i)
            subject_[i] = static_cast<char>(fold_[U(text[i])]);
        subject = subject_.c_str();
    }
    ++stepTested_;
    boost::regmatch_t match[1] = {};
    int rc = boost::regexecA(&regex_->compiled, subject, 1, match, 0);
    if (rc == 0) {
        matchStart_ = static_cast<int>(match[0].rm_so);
        matchEnd_ = static_cast<int>(match[0].rm_eo);
        return true;
    }
    // Anything else is the matcher refusing the work (too many states), which a long
    // text can cause for an ordinary expression: that entry is left out. When most
    // entries are refused the expression itself is at fault.
    if (rc != static_cast<int>(boost::REG_NOMATCH)) {
        ++skipped_;
        if (++stepRefused_ >= kRefusalFloor && stepRefused_ * 2 >= stepTested_)
            Stop("the expression is too complex to test against the entries");
    }
    return false;
}

bool PowerSearchFilter::Accepts(const MergedCursor& cursor) {
    if (cursor.AtEnd()) return false;
    const EntryCursor& item = cursor.CurrentCursor();
    const std::string& text = item.EntryText();
    // Every entry is tested once, through the item of its first keyword.
    int offset = item.WordOffset();
    if (offset != 0 && offset != FirstKeywordOffset(text.c_str(), item.Language())) return false;
    return Matches(text);
}

void PowerSearchFilter::Stop(std::string reason) {
    if (stopReason_.empty()) stopReason_ = std::move(reason);
}

void PowerSearchFilter::StartClock() {
    stepStart_ = std::chrono::steady_clock::now();
    tested_ = stepTested_ = stepRefused_ = 0;
}

bool PowerSearchFilter::TimeUp() {
    if (++tested_ % kClockInterval != 0) return false;
    if (std::chrono::steady_clock::now() - stepStart_ < limits_.stepTime) return false;
    Stop("the search took too long and was stopped; try a simpler expression");
    return true;
}

namespace {

void RewindToEntryLine(MergedCursor& cursor) {
    for (int i = 0; i < kMaxEntryLines && cursor.OnSubLine(); ++i)
        cursor.StepPrevious();
}

} // namespace

void PowerSearchFilter::SeekForward(MergedCursor& cursor) {
    if (Stopped()) {
        cursor.ToEnd();
        return;
    }
    StartClock();
    while (!cursor.AtEnd()) {
        if (Accepts(cursor)) return;
        if (Stopped() || TimeUp()) break;
        cursor.StepNextEntry();
    }
    if (Stopped()) cursor.ToEnd();
}

void PowerSearchFilter::First(MergedCursor& cursor) {
    SeekForward(cursor);
}

void PowerSearchFilter::Next(MergedCursor& cursor) {
    if (cursor.AtEnd()) return;
    if (options_.displayDefinitions)
        cursor.StepNext();
    else
        cursor.StepNextEntry();
    // Still inside an accepted entry: its translations are shown as they come.
    if (cursor.OnSubLine()) return;
    SeekForward(cursor);
}

void PowerSearchFilter::Advance(MergedCursor& cursor) {
    if (cursor.AtEnd()) return;
    cursor.StepNextEntry();
    SeekForward(cursor);
}

void PowerSearchFilter::RestOnFirstMatch(MergedCursor& cursor) {
    // The start is the first match, a line the caller has shown already; a walk back
    // that gave up must still end somewhere the caller's loops recognise.
    cursor.ToStart();
    Accepts(cursor);
}

void PowerSearchFilter::Previous(MergedCursor& cursor) {
    if (cursor.OnSubLine()) {
        cursor.StepPrevious();
        return;
    }
    if (cursor.AtStart()) return;
    if (Stopped()) {
        RestOnFirstMatch(cursor);
        return;
    }
    StartClock();
    // Each step back lands on the last line of the entry before; an entry is tested once,
    // on the first of its lines reached.
    const LanguageModule* lastModule = nullptr;
    std::uint32_t lastPosition = 0;
    bool accepted = false;
    for (;;) {
        cursor.StepPrevious();
        const EntryCursor& item = cursor.CurrentCursor();
        if (item.Module() != lastModule || item.Position() != lastPosition) {
            lastModule = item.Module();
            lastPosition = item.Position();
            accepted = Accepts(cursor);
            if (accepted || Stopped()) break;
        }
        if (cursor.AtStart() || TimeUp()) break;
    }
    if (Stopped()) {
        RestOnFirstMatch(cursor);
        return;
    }
    if (!options_.displayDefinitions) RewindToEntryLine(cursor);
}

} // namespace ov
