/*
 * Implements the edits of a zero-terminated text held in storage owned elsewhere. Each edit keeps
 * size_ within Capacity() and leaves a zero after the last byte, so CStr stays terminated after
 * any of them.
 */
#include "conjugation/TextBuffer.h"

#include <algorithm>
#include <cstring>

namespace ov {

void TextBuffer::Clear() {
    size_ = 0;
    data_[0] = '\0';
}

void TextBuffer::Assign(std::string_view text) {
    Clear();
    Append(text);
}

void TextBuffer::Append(std::string_view text) {
    // The text is cut first to the space left, then at its first zero byte: appending "ab\0cd"
    // adds only "ab".
    std::size_t n = std::min(text.size(), Capacity() - size_);
    // A zero byte ends a zero-terminated text: what follows it is not part of it.
    n = std::min(n, std::string_view(text.data(), n).find('\0'));
    // memmove rather than memcpy, because text may point into this buffer's own bytes.
    std::memmove(data_ + size_, text.data(), n);
    size_ += n;
    data_[size_] = '\0';
}

void TextBuffer::Append(char c) {
    Append(std::string_view(&c, 1));
}

void TextBuffer::Set(std::size_t i, char c) {
    if (i >= size_) return;
    data_[i] = c;
    // Writing a zero shortens the text to i, so size_ and the terminator agree.
    if (c == '\0') size_ = i;
}

void TextBuffer::Truncate(std::size_t n) {
    if (n >= size_) return;
    size_ = n;
    data_[size_] = '\0';
}

void TextBuffer::OpenGap(std::size_t at, std::size_t n) {
    if (at > size_ || n == 0) return;
    std::size_t newSize = std::min(size_ + n, Capacity());
    // Only bytes that still fit are moved. With size 8, capacity 10, at 2 and n 4, the new size is
    // 10, and just 4 of the 6 bytes after at move to places 6-9; the last 2 are cut.
    if (at + n < newSize) std::memmove(data_ + at + n, data_ + at, newSize - at - n);
    size_ = newSize;
    data_[size_] = '\0';
}

void TextBuffer::Insert(std::size_t at, std::string_view text) {
    if (at > size_) return;
    text = text.substr(0, text.find('\0'));
    OpenGap(at, text.size());
    // When the gap was cut at the capacity, only size_ - at bytes fit, so the inserted text may be
    // cut as well.
    std::memcpy(data_ + at, text.data(), std::min(text.size(), size_ - at));
}

void TextBuffer::Erase(std::size_t at, std::size_t n) {
    if (at >= size_) return;
    n = std::min(n, size_ - at);
    std::memmove(data_ + at, data_ + at + n, size_ - at - n);
    size_ -= n;
    data_[size_] = '\0';
}

} // namespace ov
