#pragma once
// The bytes of an open module. A module opened from disk reserves its whole size as
// untouched anonymous pages, which read as zeros and take memory only once a page of the
// file is read into them: opening a large module costs what it reads. A module whose
// bytes were replaced in memory holds them in a vector.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ov {

class ModuleBytes {
public:
    ModuleBytes() = default;
    ~ModuleBytes() { Release(); }
    ModuleBytes(const ModuleBytes&) = delete;
    ModuleBytes& operator=(const ModuleBytes&) = delete;

    // size zero bytes, none of them resident yet; false when the memory cannot be had.
    bool Reserve(std::size_t size);
    // Takes over bytes read or built elsewhere.
    ModuleBytes& operator=(std::vector<std::uint8_t>&& bytes);
    void Release();

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::uint8_t& operator[](std::size_t i) { return data_[i]; }
    std::uint8_t operator[](std::size_t i) const { return data_[i]; }

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0; // length of the anonymous mapping; 0 when owned_ holds the bytes
    std::vector<std::uint8_t> owned_;
};

} // namespace ov
