#pragma once
// Up to eight per-module cursors merged into one ordered sequence; an entry or translation
// that several modules hold is one line, and their streams step together.

#include "engine/CursorFilter.h"
#include "engine/EntryCursor.h"
#include "engine/EntryKey.h"
#include "engine/EntryText.h"
#include "engine/Status.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ov {

class MergedCursor {
public:
    static constexpr int kMaxStreams = 8;

    MergedCursor() = default;
    // One stream per cursor (the first eight), each standing where its cursor stands.
    explicit MergedCursor(std::span<const EntryCursor> cursors);
    MergedCursor(const MergedCursor& other);
    MergedCursor& operator=(const MergedCursor& other);
    MergedCursor(MergedCursor&&) noexcept = default;
    MergedCursor& operator=(MergedCursor&&) noexcept = default;
    ~MergedCursor() = default;

    int StreamCount() const { return count_; }
    const EntryCursor& StreamCursor(int i) const { return streams_[i].cursor; }
    // The cursor of the stream whose line is current.
    const EntryCursor& CurrentCursor() const { return Current().cursor; }
    // The current index item's word and what follows it in the entry text.
    const char* ItemWord() const { return AtEnd() ? "" : Current().cursor.ItemWord(); }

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

    // Every stream to the start (or the end) of its range.
    void ToStart();
    void ToEnd();
    // Every stream's range starts where the stream stands: stepping back stops here.
    void StartRangesHere();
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
    // The modules whose stream shows the current line, in stream order.
    std::vector<LanguageModule*> ModulesOfCurrentLine() const;
    // Deletes the current line from every user module that holds it and saves them; look
    // the text up again afterwards.
    Status DeleteCurrentEntry();

    // Index positions summed over the streams, for a scroll bar.
    struct RangeSums {
        std::uint64_t position = 0;
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        std::uint64_t itemsBefore = 0; // sum of (position - start) / 4
    };
    RangeSums Ranges() const;

    bool operator==(const MergedCursor& other) const;
    bool Before(const MergedCursor& other) const;

    void SetFilter(std::unique_ptr<CursorFilter> filter) { filter_ = std::move(filter); }
    CursorFilter* Filter() const { return filter_.get(); }

private:
    // One module's cursor and the ordering data of its current line.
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
    static bool StreamBefore(const Stream& a, const Stream& b);
    static bool StreamEqual(const Stream& a, const Stream& b);

    const Stream& Current() const { return streams_[order_[0]]; }
    void ChooseCurrent();
    void SeekAll(bool toEnd);
    void StepStream(int s, void (EntryCursor::*step)());
    void MakeCurrent(int s);
    template <typename Step> void StepWithEqual(Step step);

    std::array<Stream, kMaxStreams> streams_{};
    std::array<int, kMaxStreams> order_{};
    int count_ = 0;
    std::unique_ptr<CursorFilter> filter_;
};

} // namespace ov
