#pragma once
// Counts every allocation of the program it is part of, by replacing the global operator new and
// delete (on malloc and free). Include it in exactly one source file of a test or benchmark
// program that measures allocations. Every form is replaced, so that no allocation pairs a
// sanitizer's new with this free.
#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_allocator {
// Relaxed: a benchmark's worker thread may allocate too, and one count more or less is noise.
inline std::atomic<long> count{0};
inline long Allocations() {
    return count.load(std::memory_order_relaxed);
}
inline void* Allocate(std::size_t size) {
    count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace counting_allocator

// The compiler cannot see that these news and deletes pair up through malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = counting_allocator::Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counting_allocator::Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counting_allocator::Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
