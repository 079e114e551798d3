#pragma once
// A filtering mode of a merged cursor (PowerSearch): the cursor's steps go through it.

#include <memory>

namespace ov {

class MergedCursor;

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

} // namespace ov
