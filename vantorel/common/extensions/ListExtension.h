#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Vantorel::Common::Extensions {

/// The items of a list that are not null, visited lazily in list order; the list outlives the view.
template <class List>
class NotNullView {
public:
    using Inner = decltype(std::begin(std::declval<List&>()));

    class iterator { // NOLINT(readability-identifier-naming): the name range-for looks for
    public:
        iterator(Inner at, Inner end)
            : at_(at)
            , end_(end) {
            SkipNull();
        }
        decltype(auto) operator*() const { return *at_; }
        iterator& operator++() {
            ++at_;
            SkipNull();
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        void SkipNull() {
            while (at_ != end_ && *at_ == nullptr) {
                ++at_;
            }
        }
        Inner at_;
        Inner end_;
    };

    explicit NotNullView(List& list)
        : list_(&list) {}
    [[nodiscard]] iterator begin() const { return {std::begin(*list_), std::end(*list_)}; }
    [[nodiscard]] iterator end() const { return {std::end(*list_), std::end(*list_)}; }

private:
    List* list_;
};

/// Operations on the system's ordered lists.
class ListExtension {
public:
    ListExtension() = delete;

    /// Moves the item at `sourceIndex` so that it ends up at `destIndex`, counted after its removal:
    /// on A, B, C, D, Move(1, 3) gives A, C, D, B and Move(3, 1) gives A, D, B, C. Both indices must
    /// be below the list's size, else std::out_of_range is thrown and the list is left as it was.
    /// The one move rule of every reorderable list.
    template <class T, class Allocator>
    static void Move(std::vector<T, Allocator>& list, std::size_t sourceIndex, std::size_t destIndex) {
        if (sourceIndex >= list.size() || destIndex >= list.size()) {
            ThrowMoveOutOfRange(list.size(), sourceIndex, destIndex);
        }
        if (sourceIndex == destIndex) {
            return;
        }
        // Shift the items in between by one place instead of erasing and inserting: no reallocation.
        const auto first = list.begin();
        T item = std::move(list[sourceIndex]);
        if (sourceIndex < destIndex) {
            std::move(first + sourceIndex + 1, first + destIndex + 1, first + sourceIndex);
        } else {
            std::move_backward(first + destIndex, first + sourceIndex, first + sourceIndex + 1);
        }
        list[destIndex] = std::move(item);
    }

    /// A lazy view of the items that are not null, in list order. Handles count as null once their
    /// object is gone. The list must outlive the view.
    template <class List>
    static NotNullView<List> GetNotNullItems(List& list) {
        return NotNullView<List>(list);
    }

private:
    [[noreturn]] static void ThrowMoveOutOfRange(std::size_t size, std::size_t sourceIndex,
                                                 std::size_t destIndex);
};

} // namespace Vantorel::Common::Extensions
