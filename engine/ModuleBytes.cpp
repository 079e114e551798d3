#include "engine/ModuleBytes.h"

#include <sys/mman.h>

#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define OV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OV_ADDRESS_SANITIZER 1
#endif
#endif

namespace ov {

bool ModuleBytes::Reserve(std::size_t size) {
    Release();
    if (size == 0) return true;
#ifdef OV_ADDRESS_SANITIZER
    // The sanitizer guards heap blocks only: a read past the image must still be caught.
    try {
        owned_.assign(size, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    data_ = owned_.data();
    size_ = size;
    return true;
#endif
    // Private anonymous pages are zero-filled by the kernel on first touch, so nothing is
    // cleared or made resident here.
    void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    data_ = static_cast<std::uint8_t*>(p);
    size_ = size;
    mapped_ = size;
    return true;
}

ModuleBytes& ModuleBytes::operator=(std::vector<std::uint8_t>&& bytes) {
    Release();
    owned_ = std::move(bytes);
    data_ = owned_.data();
    size_ = owned_.size();
    return *this;
}

void ModuleBytes::Release() {
    if (mapped_ != 0) ::munmap(data_, mapped_);
    mapped_ = 0;
    data_ = nullptr;
    size_ = 0;
    std::vector<std::uint8_t>().swap(owned_);
}

} // namespace ov
