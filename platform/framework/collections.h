// The collection types that appear in exported signatures. Private state uses the standard containers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

// A place in an iteration, meaningful only to whoever gave it out. Null is the end.
using POSITION = struct OpaquePosition*;

// The position of element `index` among `count`; null past the last.
inline POSITION PositionFromIndex(std::size_t index, std::size_t count) {
    return index < count ? reinterpret_cast<POSITION>(index + 1) : nullptr;
}

// For a null position the answer is larger than any count.
inline std::size_t IndexFromPosition(POSITION position) {
    return reinterpret_cast<std::uintptr_t>(position) - 1;
}

// A growable array with int indices. An array of pointers does not own what they point to. The second
// parameter only lets a host spell the type with an argument type; elements are always taken by value.
template <class T, class Argument = const T&>
class CArray {
public:
    CArray() = default;
    CArray(std::initializer_list<T> elements) : m_elements(elements) {}

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    // New elements are zero or default-constructed.
    void SetSize(int size) { m_elements.resize(size); }

    const T& operator[](int index) const { return m_elements[index]; }
    T& operator[](int index) { return m_elements[index]; }

    // Answers the new element's index.
    int Add(T element) {
        m_elements.push_back(std::move(element));
        return GetUpperBound();
    }

    // An index past the end grows the array up to it.
    void InsertAt(int index, T element) {
        SetSize(std::max(index, GetSize()));
        m_elements.insert(begin() + index, std::move(element));
    }

    void RemoveAt(int index, int count = 1) { m_elements.erase(begin() + index, begin() + index + count); }
    void RemoveAll() { m_elements.clear(); }

    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    std::vector<T> m_elements;
};
