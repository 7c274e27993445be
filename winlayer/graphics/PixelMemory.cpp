/*
 * Recycles large pixel blocks: Give keeps up to kBlocksKept blocks of at least kSmallestKept bytes
 * in a mutex-guarded deque, and Take hands one out again only for exactly its size. Smaller
 * requests, and requests no kept block matches, go to operator new and delete, so the size passed
 * to Give must be the one passed to Take.
 */
#include "winlayer/graphics/PixelMemory.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CORVEX_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define CORVEX_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
// Without the sanitizer the arguments are only cast to void, so callers see no unused-variable
// warnings.
#define CORVEX_POISON(block, bytes) ((void)(block), (void)(bytes))
#define CORVEX_UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace winlayer::pixel_memory {

namespace {

struct Block {
    void* memory;
    std::size_t bytes;
};

struct Kept {
    std::mutex lock;
    std::deque<Block> blocks;  // the most recently given back last
};

// Never destroyed: a picture may be released while the program exits.
Kept& TheKept()
{
    static Kept& kept = *new Kept;
    return kept;
}

}  // namespace

void* Take(std::size_t bytes)
{
    if (bytes >= kSmallestKept) {
        Kept& kept = TheKept();
        std::lock_guard guard(kept.lock);
        // Searched newest first, by exact size only: a kept 1.2 MB block is never handed out for a
        // 1 MB request.
        auto match = std::find_if(kept.blocks.rbegin(), kept.blocks.rend(),
                                  [&](const Block& block) { return block.bytes == bytes; });
        if (match != kept.blocks.rend()) {
            void* memory = match->memory;
            // std::next(match).base() turns the reverse iterator into the forward one naming the
            // same block.
            kept.blocks.erase(std::next(match).base());
            CORVEX_UNPOISON(memory, bytes);
            return memory;
        }
    }
    return ::operator new(bytes);
}

void Give(void* block, std::size_t bytes)
{
    if (bytes < kSmallestKept) {
        ::operator delete(block, bytes);
        return;
    }
    Kept& kept = TheKept();
    std::lock_guard guard(kept.lock);
    // When full, the seventh large block given back frees the oldest kept one, unpoisoned first so
    // it goes back as it was taken.
    if (kept.blocks.size() == kBlocksKept) {
        Block oldest = kept.blocks.front();
        kept.blocks.pop_front();
        CORVEX_UNPOISON(oldest.memory, oldest.bytes);
        ::operator delete(oldest.memory, oldest.bytes);
    }
    CORVEX_POISON(block, bytes);
    kept.blocks.push_back({block, bytes});
}

std::size_t KeptBlocks()
{
    Kept& kept = TheKept();
    std::lock_guard guard(kept.lock);
    return kept.blocks.size();
}

}  // namespace winlayer::pixel_memory
