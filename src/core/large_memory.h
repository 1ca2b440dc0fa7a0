#pragma once

#include <cstddef>

// Memory for the few big arrays of a loaded outline (the file's bytes, the nodes, the child lists).
// Big blocks are taken straight from the system with a request for huge pages: the first touch of
// a fresh 40 MB block is a large part of a load, and huge pages make it several times cheaper.
// The contents of a new block are undefined. Throws std::bad_alloc when the memory is not there.
void* allocateLarge(std::size_t bytes);
void releaseLarge(void* block, std::size_t bytes); // `bytes` as given to allocateLarge
