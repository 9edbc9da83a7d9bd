#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

// A read-only view of a list the engine owns (children, components, root objects): it yields plain
// pointers, so nobody outside the owner can keep an object alive.
template <class T, class Owned = T> class PointerView {
public:
    using List = std::vector<std::unique_ptr<Owned>>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        iterator() = default;
        explicit iterator(typename List::const_iterator at) : at_(at) {}
        T* operator*() const { return at_->get(); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        typename List::const_iterator at_;
    };

    explicit PointerView(const List& list) : list_(&list) {}
    iterator begin() const { return iterator(list_->begin()); }
    iterator end() const { return iterator(list_->end()); }
    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    T* operator[](std::size_t index) const { return (*list_)[index].get(); }
    // A copy of the pointers, for a loop whose calls may add or remove entries.
    std::vector<T*> snapshot() const { return {begin(), end()}; }

private:
    const List* list_;
};

} // namespace engine
