#pragma once
// Up to eight per-module cursors merged into one ordered sequence; an entry or translation
// that several modules hold is one line, and their streams step together.

#include "engine/EntryCursor.h"
#include "engine/EntryKey.h"
#include "engine/EntryText.h"

#include <array>
#include <cstdint>
#include <memory>

namespace ov {

class MergedCursor;

// A filtering mode of the cursor (PowerSearch): the cursor's steps go through it.
class CursorFilter {
public:
    virtual ~CursorFilter() = default;
    // A copy for a copied cursor; null when it cannot be made (the copy is then unfiltered).
    virtual std::unique_ptr<CursorFilter> Clone() const = 0;
    virtual void Next(MergedCursor& cursor) = 0;
    virtual void Previous(MergedCursor& cursor) = 0;
    virtual void Advance(MergedCursor& cursor) = 0;
    // Span of the last match in the current text.
    virtual int MatchStart() const = 0;
    virtual int MatchEnd() const = 0;
};

struct Stream {
    EntryCursor cursor;
    EntryKey key;
    std::uint32_t keyFor = UINT32_MAX; // position the key was built for
    LanguageModule* keyModule = nullptr;
    // Translation view of the current line; no text on an entry line.
    LanguageCode viewLanguage = 0;
    bool onTranslation = false;

    void Refresh();
    TranslationView View() const;
};

bool StreamBefore(const Stream& a, const Stream& b);
bool StreamEqual(const Stream& a, const Stream& b);

struct RangeSums {
    std::uint64_t position = 0;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t itemsBefore = 0; // sum of (position - start) / 4
};

class MergedCursor {
public:
    static constexpr int kMaxStreams = 8;

    MergedCursor() = default;
    MergedCursor(const MergedCursor& other);
    MergedCursor& operator=(const MergedCursor& other);
    MergedCursor(MergedCursor&&) noexcept = default;
    MergedCursor& operator=(MergedCursor&&) noexcept = default;
    ~MergedCursor() = default;

    // Adds a stream (ignored beyond the eighth); call ChooseCurrent after the last.
    void AddStream(const EntryCursor& cursor);
    void ChooseCurrent();
    int StreamCount() const { return count_; }
    Stream& StreamAt(int i) { return streams_[i]; }
    const Stream& Current() const { return streams_[order_[0]]; }
    Stream& Current() { return streams_[order_[0]]; }

    // Steps; in a filtered cursor they go through the filter.
    void Next();
    void NextEntry();
    void Previous();
    void StartOfEntry();
    // Unfiltered steps, for filters and for walks over every line.
    void StepNext();
    void StepNextEntry();
    void StepPrevious();

    bool AtEnd() const;
    bool AtStart() const;
    bool IsEmpty() const { return AtStart() && AtEnd(); }

    void SeekProportional(double p, double total);

    // Translation lines of the current entry across its modules, and where we are in them.
    int SubLineCount() const;
    int SubLineSum() const;
    void GoToSubLine(int k);

    const std::string& Text() const;
    const std::string& Note() const;
    std::size_t TextLength() const { return Text().size(); }
    // The entry text of the current line's entry.
    const std::string& EntryText() const;
    // Where the looked-up word (or the PowerSearch match) starts and ends in Text().
    int WordOffset() const;
    int WordEnd() const;
    bool OnSubLine() const;
    bool IsThesaurus() const;
    LanguageCode Language() const;
    LanguageModule* CurrentModule() const;
    // The current line comes from a user module (an addition).
    bool IsUserEntry() const;
    // Deletes the current line from every user module that holds it (see Additions.cpp).
    bool DeleteCurrentEntry();
    RangeSums Ranges() const;

    bool operator==(const MergedCursor& other) const;
    bool Before(const MergedCursor& other) const;

    void SetFilter(std::unique_ptr<CursorFilter> filter) { filter_ = std::move(filter); }
    CursorFilter* Filter() const { return filter_.get(); }

private:
    void StepStream(int s, void (EntryCursor::*step)());
    void MakeCurrent(int s);
    template <typename Step> void StepWithEqual(Step step);

    std::array<Stream, kMaxStreams> streams_{};
    std::array<int, kMaxStreams> order_{};
    int count_ = 0;
    std::unique_ptr<CursorFilter> filter_;
};

} // namespace ov
