#pragma once

#include "engine/core/Random.hpp"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <ranges>

// Random picks, shuffling and filling of collections. Every random number comes from the
// generator handed in (the game's: Scene::random()), an integer drawn from [min, max).
//
// The pickers need a non-empty collection. Empty input is a programming error: it asserts in
// debug builds, and in every build the picker draws no number, reads nothing and returns a
// default-constructed element.
namespace CollectionsExtensions {

// The element at a random position of table's order (an array, a vector, or any other
// collection walked in its iteration order).
template <std::ranges::forward_range R>
[[nodiscard]] std::ranges::range_value_t<R> RandomElement(engine::Random& random, const R& table) {
    const auto count = static_cast<int>(std::ranges::distance(table));
    assert(count > 0 && "CollectionsExtensions::RandomElement: the collection is empty");
    if (count <= 0)
        return {};
    return *std::ranges::next(std::ranges::begin(table), random.range(0, count));
}

// table[r] with r drawn from [0, maxElement): a pick among the first maxElement elements.
// maxElement must be in 1 ... size; in release builds it is clamped to the size, and an empty
// range returns a default-constructed element without a draw.
template <std::ranges::random_access_range R>
[[nodiscard]] std::ranges::range_value_t<R> RandomElementLimited(engine::Random& random,
                                                                 const R& table, int maxElement) {
    const auto count = static_cast<int>(std::ranges::size(table));
    assert(maxElement > 0 && maxElement <= count &&
           "CollectionsExtensions::RandomElementLimited: maxElement must be in 1 ... size");
    const int limit = std::min(maxElement, count);
    if (limit <= 0)
        return {};
    return std::ranges::begin(table)[random.range(0, limit)];
}

// A random element other than table[excludedIndex]; excludedIndex becomes the index picked.
// A one-element table returns its element and leaves excludedIndex alone.
template <std::ranges::random_access_range R>
[[nodiscard]] std::ranges::range_value_t<R> RandomOtherElement(engine::Random& random,
                                                               const R& table, int& excludedIndex) {
    const auto count = static_cast<int>(std::ranges::size(table));
    assert(count > 0 && "CollectionsExtensions::RandomOtherElement: the collection is empty");
    if (count <= 0)
        return {};
    const auto first = std::ranges::begin(table);
    if (count == 1)
        return first[0];
    int r = 0;
    do
        r = random.range(0, count);
    while (r == excludedIndex);
    excludedIndex = r;
    return first[r];
}

// Shuffles list in place (Fisher-Yates from the back) and returns it. Lists of 0 or 1 elements
// draw no number.
template <std::ranges::random_access_range R> R& Shuffle(engine::Random& random, R& list) {
    const auto first = std::ranges::begin(list);
    for (auto n = static_cast<int>(std::ranges::size(list)); n > 1;) {
        const int k = random.range(0, n);
        --n;
        std::ranges::iter_swap(first + k, first + n);
    }
    return list;
}

// Sets every element of table to value.
template <std::ranges::forward_range R, class T> void FillWith(R& table, const T& value) {
    std::ranges::fill(table, value);
}

} // namespace CollectionsExtensions
