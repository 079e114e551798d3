#pragma once
// A zero-terminated text in a fixed buffer owned by someone else: the conjugators' verb,
// record and output buffers. Every write is cut to the capacity, so no copy can overflow.

#include <cstddef>
#include <string_view>

namespace ov {

class TextBuffer {
public:
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    std::string_view View() const { return {data_, size_}; }
    const char* CStr() const { return data_; }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // Characters it can hold, the terminating zero not counted.
    std::size_t Capacity() const { return capacity_ - 1; }

    // The byte at i, or 0 at and past the end.
    unsigned char At(std::size_t i) const {
        return i < size_ ? static_cast<unsigned char>(data_[i]) : 0;
    }
    // The last byte, or 0 when empty.
    unsigned char Back() const { return size_ ? At(size_ - 1) : 0; }

    void Clear();
    void Assign(std::string_view text);
    void Append(std::string_view text);
    void Append(char c);
    // Replaces the byte at i (i < Size()); a zero ends the text there.
    void Set(std::size_t i, char c);
    // Keeps the first n bytes.
    void Truncate(std::size_t n);
    // Moves the bytes from at to the end n places to the right, leaving n places at
    // at that still hold their old bytes; what no longer fits is cut.
    void OpenGap(std::size_t at, std::size_t n);
    // Puts text at at, moving the rest to the right.
    void Insert(std::size_t at, std::string_view text);
    // Removes n bytes at at.
    void Erase(std::size_t at, std::size_t n);

protected:
    // capacity counts the terminating zero and is at least 1. The owner clears the
    // buffer once its storage exists.
    TextBuffer(char* data, std::size_t capacity) : data_(data), capacity_(capacity) {}
    ~TextBuffer() = default;

private:
    char* data_;
    std::size_t capacity_;
    std::size_t size_ = 0;
};

// A TextBuffer with its own N bytes (terminating zero included).
template <std::size_t N> class FixedText final : public TextBuffer {
    static_assert(N >= 1);

public:
    FixedText() : TextBuffer(storage_, N) { Clear(); }
    explicit FixedText(std::string_view text) : FixedText() { Assign(text); }
    FixedText(const FixedText& other) : FixedText() { Assign(other.View()); }
    FixedText& operator=(const FixedText& other) {
        if (this != &other) Assign(other.View());
        return *this;
    }

private:
    char storage_[N];
};

} // namespace ov
