/*
 * Holds a move-only, growable array of trivially copyable values in one block from allocateLarge.
 * The block is handed back to releaseLarge with the byte size it was allocated with. Growth
 * allocates a larger block, copies with memcpy and at least doubles, so push_back and append are
 * amortised O(1); nothing ever shrinks the block. Moves swap the three members, so a moved-from
 * array is empty.
 */
#pragma once

#include "core/large_memory.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

// A growable array of plain values in one block from allocateLarge. New elements are left
// uninitialised (resize) so that a big array costs nothing until it is written.
template <typename T> class PodArray {
    // Copying with memcpy and leaving elements uninitialised is only allowed for such types.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PodArray() = default;
    explicit PodArray(std::size_t size) { resize(size); }
    ~PodArray() { releaseLarge(m_data, m_capacity * sizeof(T)); }
    PodArray(PodArray&& other) noexcept { swap(other); }
    PodArray& operator=(PodArray&& other) noexcept {
        // The temporary takes over the other array's block and swaps it in. When the temporary is
        // destroyed, it releases this array's old block.
        PodArray(std::move(other)).swap(*this);
        return *this;
    }
    PodArray(const PodArray&) = delete;
    PodArray& operator=(const PodArray&) = delete;

    void swap(PodArray& other) noexcept {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
    }

    T* data() { return m_data; }
    const T* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }

    void reserve(std::size_t capacity) {
        if (capacity <= m_capacity)
            return;
        T* grown = static_cast<T*>(allocateLarge(capacity * sizeof(T)));
        if (m_size)
            std::memcpy(grown, m_data, m_size * sizeof(T));
        releaseLarge(m_data, m_capacity * sizeof(T));
        m_data = grown;
        m_capacity = capacity;
    }
    void resize(std::size_t size) {
        if (size > m_capacity)
            reserve(std::max(size, m_capacity * 2));
        m_size = size;
    }
    void push_back(const T& value) {
        if (m_size == m_capacity)
            reserve(std::max<std::size_t>(16, m_capacity * 2));
        m_data[m_size++] = value;
    }
    void append(const T* values, std::size_t count) {
        std::size_t at = m_size;
        // Because resize may move the block, `values` must not point into this array.
        resize(m_size + count);
        // With count 0, memcpy is skipped, so `values` may be null.
        if (count)
            std::memcpy(m_data + at, values, count * sizeof(T));
    }

private:
    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};
