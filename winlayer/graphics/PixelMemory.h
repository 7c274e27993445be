#pragma once
// Memory for large pixel buffers: window frames, help pages, screenshots.
// They come and go in the same few sizes (every dialog opened, every page
// shown), so the last few given back are kept and handed out again for the
// same size instead of going back to the system and being faulted in again
// page by page. A kept block is poisoned for the address sanitizer: reading a
// released picture is still reported. Small buffers are left to operator new.

#include <cstddef>

namespace winlayer {

namespace pixel_memory {

inline constexpr std::size_t kSmallestKept = 256 * 1024;  // a help page is 1.2 MB, a card 10 KB
// What one help window gives back as it closes: its frame, two pages (its
// own and the one its template loaded) and, headless, two copies of its screen.
inline constexpr std::size_t kBlocksKept = 6;

void* Take(std::size_t bytes);
void Give(void* block, std::size_t bytes);
// How many blocks are kept now.
std::size_t KeptBlocks();

}  // namespace pixel_memory

template<typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template<typename U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(pixel_memory::Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) { pixel_memory::Give(block, n * sizeof(T)); }

    friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
};

}  // namespace winlayer
