// Replaces the global allocation functions of the benchmark so that it can count
// every allocation the game makes while a match runs.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> count{0};

void*
allocate(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed)) {
        count.fetch_add(1, std::memory_order_relaxed);
    }
    // malloc(0) may return null; operator new must hand out a unique pointer.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void*
allocateNoThrow(std::size_t size) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

namespace allocations {

void
start()
{
    count = 0;
    counting = true;
}

std::uint64_t
stop()
{
    counting = false;
    return count;
}

} // namespace allocations

void*
operator new(std::size_t size)
{
    return allocate(size);
}

void*
operator new[](std::size_t size)
{
    return allocate(size);
}

void*
operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateNoThrow(size);
}

void*
operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateNoThrow(size);
}

void
operator delete(void* memory) noexcept
{
    std::free(memory);
}

void
operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void
operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void
operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void
operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

void
operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
