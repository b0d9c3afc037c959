#pragma once

#include <cstddef>

// While one lives, every allocation of exactly this size that the calling thread makes with operator new throws
// std::bad_alloc, as it does when memory runs out. Only the test program's own heap is concerned: the host's
// libraries, and the plug-in's module, have heaps of their own.
class CFailingAllocations
{
public:
    explicit CFailingAllocations(size_t cbSize);
    CFailingAllocations(const CFailingAllocations&) = delete;
    CFailingAllocations& operator=(const CFailingAllocations&) = delete;
    ~CFailingAllocations();

    size_t FailedCount() const;
};
