/*
 * Replaces the global operator new and delete with versions on malloc and free that count
 * allocations while a flag is up. An AllocationCounter zeroes the count and raises the flag; Stop
 * or the destructor lowers it. Flag and count are shared by all counters, so they must not nest: a
 * second one restarts the count of the first. Where counting is compiled out, Stop gives 0.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
bool countingAllocations = false;
long allocationCount = 0;

#if VANTOREL_COUNT_ALLOCATIONS
void* Allocate(std::size_t size) {
    if (countingAllocations) {
        ++allocationCount;
    }
    // malloc(0) may return null, which operator new would take for a failure and throw.
    return std::malloc(size == 0 ? 1 : size);
}
#endif
} // namespace

namespace Vantorel::Testing {

AllocationCounter::AllocationCounter() {
    allocationCount = 0;
    countingAllocations = true;
}

AllocationCounter::~AllocationCounter() {
    // Ends the count when a scope is left without Stop.
    countingAllocations = false;
}

long AllocationCounter::Stop() {
    countingAllocations = false;
    return allocationCount;
}

} // namespace Vantorel::Testing

#if VANTOREL_COUNT_ALLOCATIONS
// These replace the global allocation functions, so pairing malloc with free is right here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwarding counts an array once and throws on failure in the same way.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
#endif
