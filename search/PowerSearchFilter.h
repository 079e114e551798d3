#pragma once
// The matcher behind a PowerSearch cursor: a compiled expression and the walks that move
// the merged cursor from one accepted index item to the next.

#include "engine/Language.h"
#include "engine/MergedCursor.h"
#include "search/PowerSearch.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ov {

class PowerSearchFilter final : public CursorFilter {
public:
    PowerSearchFilter(const SearchOptions& options, LanguageCode language,
                      const PowerSearchLimits& limits = PowerSearchLimits{});
    ~PowerSearchFilter() override;
    PowerSearchFilter(const PowerSearchFilter&) = delete;
    PowerSearchFilter& operator=(const PowerSearchFilter&) = delete;

    // Compiles a final pattern (see BuildPattern). On failure the filter is not ready and
    // The failure says why the expression does not compile.
    Status Compile(std::string_view pattern);
    bool Ready() const { return ready_; }
    const std::string& Pattern() const { return pattern_; }
    const SearchOptions& Options() const { return options_; }

    // From where the cursor stands, forward to the first accepted item.
    void First(MergedCursor& cursor);

    std::unique_ptr<CursorFilter> Clone() const override;
    void Next(MergedCursor& cursor) override;
    void Previous(MergedCursor& cursor) override;
    void Advance(MergedCursor& cursor) override;
    int MatchStart() const override { return matchStart_; }
    int MatchEnd() const override { return matchEnd_; }

    // Is the cursor's current index item the one that stands for its entry, and does the
    // expression match the entry's text? Records the match span when it does.
    bool Accepts(const MergedCursor& cursor);

    // A step gave up (time limit, or the expression was too complex for most entries).
    bool Stopped() const { return !stopReason_.empty(); }
    const std::string& StopReason() const { return stopReason_; }
    // Entries left out so far because the matcher refused to test their text.
    unsigned long SkippedEntries() const { return skipped_; }

private:
    bool Matches(const std::string& text);
    void SeekForward(MergedCursor& cursor);
    void RestOnFirstMatch(MergedCursor& cursor);
    void StartClock();
    bool TimeUp();
    void Stop(std::string reason);

    SearchOptions options_;
    LanguageCode language_;
    PowerSearchLimits limits_;
    std::string pattern_;
    bool ready_ = false;
    // The compiled expression; Boost's POSIX header stays out of this one, as it clashes
    // with the system's <regex.h>.
    struct Expression;
    std::unique_ptr<Expression> regex_;
    // Byte map applied to the pattern and to every subject; identity when nothing folds.
    std::array<unsigned char, 256> fold_{};
    bool folds_ = false;
    std::string compiled_;
    std::string subject_;
    int matchStart_ = 0;
    int matchEnd_ = 0;
    std::string stopReason_;
    std::chrono::steady_clock::time_point stepStart_;
    unsigned tested_ = 0;
    unsigned stepTested_ = 0;
    unsigned stepRefused_ = 0;
    unsigned long skipped_ = 0;
};

// The letter whose block of the index a final pattern may be restricted to, or 0. The
// pattern must be anchored on at least two literal letters that no stop word of the
// language begins with, so that every entry it can match is filed under its first word.
unsigned char NarrowingLetter(std::string_view pattern, LanguageCode language);

} // namespace ov
