#include "FailingAllocations.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local size_t t_cbFailing = 0;
thread_local size_t t_nFailed = 0;
} // namespace

// The program's operator new, for as long as this file is linked: that is, in the programs that use the class. The
// other forms of operator new, and operator delete, keep the runtime's, which come down to malloc and free.
void* operator new(size_t cbSize)
{
    if (t_cbFailing != 0 && cbSize == t_cbFailing)
    {
        ++t_nFailed;
        throw std::bad_alloc();
    }
    if (void* pBlock = std::malloc(cbSize ? cbSize : 1))
        return pBlock;
    throw std::bad_alloc();
}

CFailingAllocations::CFailingAllocations(size_t cbSize)
{
    t_cbFailing = cbSize;
    t_nFailed = 0;
}

CFailingAllocations::~CFailingAllocations()
{
    t_cbFailing = 0;
}

size_t CFailingAllocations::FailedCount() const
{
    return t_nFailed;
}
