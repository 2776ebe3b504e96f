#pragma once

// Counts heap allocations, to show that steady frames and passes make none. The sanitizers bring
// their own allocator, so counting is done in the plain build only.
#if defined(__SANITIZE_ADDRESS__)
#define VANTOREL_COUNT_ALLOCATIONS 0
#else
#define VANTOREL_COUNT_ALLOCATIONS 1
#endif

namespace Vantorel::Testing {

/// Counts every allocation made while it lives, until Stop().
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();
    /// Ends the count and gives it.
    long Stop();
};

} // namespace Vantorel::Testing
