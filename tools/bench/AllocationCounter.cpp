// Counting every allocation of the benchmark process while a match runs.
//
// operator new, SDL and the other libraries all end in the C allocation functions,
// so the benchmark interposes those: the executable's malloc, calloc, realloc and
// aligned variants take precedence over the C library's for every shared library
// too, count, and hand over to the C library's own allocator. An AddressSanitizer
// build owns those functions itself; there the sanitizer's allocation hook counts.
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VOIDARC_BENCH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOIDARC_BENCH_SANITIZED 1
#endif
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<std::uint64_t> count{0};

void
countOne()
{
    if (counting.load(std::memory_order_relaxed)) {
        count.fetch_add(1, std::memory_order_relaxed);
    }
}

} // namespace

#if defined(VOIDARC_BENCH_SANITIZED)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {

void
onAllocate(const volatile void*, std::size_t)
{
    countOne();
}

void
onFree(const volatile void*)
{
}

void
installHooks()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree) != 0;
    (void)installed;
}

} // namespace

#else

// The C library's allocator under its own names.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void __libc_free(void* memory);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

void
installHooks()
{
}

bool
isPowerOfTwo(std::size_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

} // namespace

extern "C" {

void*
malloc(std::size_t size)
{
    countOne();
    return __libc_malloc(size);
}

void*
calloc(std::size_t count, std::size_t size)
{
    countOne();
    return __libc_calloc(count, size);
}

void*
realloc(void* memory, std::size_t size)
{
    // Shrinking to nothing frees; anything else may allocate.
    if (memory == nullptr || size != 0) {
        countOne();
    }
    return __libc_realloc(memory, size);
}

void*
reallocarray(void* memory, std::size_t count, std::size_t size)
{
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(memory, bytes);
}

void
free(void* memory)
{
    __libc_free(memory);
}

void*
memalign(std::size_t alignment, std::size_t size)
{
    countOne();
    return __libc_memalign(alignment, size);
}

void*
aligned_alloc(std::size_t alignment, std::size_t size)
{
    countOne();
    return __libc_memalign(alignment, size);
}

int
posix_memalign(void** result, std::size_t alignment, std::size_t size)
{
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    countOne();
    void* memory = __libc_memalign(alignment, size);
    if (memory == nullptr) {
        return ENOMEM;
    }
    *result = memory;
    return 0;
}

void*
valloc(std::size_t size)
{
    countOne();
    return __libc_valloc(size);
}

void*
pvalloc(std::size_t size)
{
    countOne();
    return __libc_pvalloc(size);
}

} // extern "C"

#endif

namespace allocations {

void
start()
{
    installHooks();
    count = 0;
    counting = true;
}

std::uint64_t
stop()
{
    counting = false;
    return count;
}

std::uint64_t
sinceStart()
{
    return count;
}

} // namespace allocations
