#pragma once

#include <algorithm>
#include <deque>
#include <type_traits>
#include <vector>

#include "engine/Core/Error.h"

namespace engine {

/// std::vector<bool> has no addressable elements, which reflection needs.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;

/// A vector that counts in `int` and throws on an index out of range.
/// Where a callback can change the list, walk it by index or walk a `snapshot()`.
template <class T>
class List : public ListStorage<T> {
    using Base = ListStorage<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    int count() const { return static_cast<int>(this->size()); }
    bool hasIndex(long long index) const { return index >= 0 && index < count(); }
    T& operator[](long long index) { return Base::operator[](checked(index)); }
    const T& operator[](long long index) const { return Base::operator[](checked(index)); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[count() - 1]; }
    const T& back() const { return (*this)[count() - 1]; }
    List snapshot() const { return *this; }

    /// -1 when absent.
    template <class Item>
    int indexOf(const Item& item) const {
        return indexWhere([&](const T& candidate) { return candidate == item; });
    }
    template <class Test>
    int indexWhere(Test test) const {
        for (int index = 0; index < count(); ++index)
            if (test((*this)[index])) return index;
        return -1;
    }
    template <class Item>
    bool contains(const Item& item) const {
        return indexOf(item) >= 0;
    }
    /// The first match, or null. The pointer lasts until the list changes.
    template <class Test>
    T* find(Test test) {
        const int index = indexWhere(test);
        return index < 0 ? nullptr : &(*this)[index];
    }
    template <class Test>
    const T* find(Test test) const {
        const int index = indexWhere(test);
        return index < 0 ? nullptr : &(*this)[index];
    }

    void add(T item) { this->push_back(std::move(item)); }
    void insertAt(int index, T item) {
        this->insert(index == count() ? this->end() : this->begin() + checked(index), std::move(item));
    }
    void removeAt(int index) { this->erase(this->begin() + checked(index)); }
    /// Removes the first equal item; false when there is none.
    template <class Item>
    bool remove(const Item& item) {
        const int index = indexOf(item);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }
    /// Answers how many were removed.
    template <class Test>
    int removeWhere(Test test) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), test));
    }
    T takeLast() {
        T last = std::move(back());
        this->pop_back();
        return last;
    }

private:
    std::size_t checked(long long index) const {
        if (!hasIndex(index)) throwOutOfRange(index, count());
        return static_cast<std::size_t>(index);
    }
};

}  // namespace engine
