// Replaces `new` for the whole benchmark, to count its uses.

#include "bench/measuring/Measuring.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long sCount = 0;

} // namespace

long AllocationCount() {
    return sCount;
}

void* operator new(std::size_t size) {
    ++sCount;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
