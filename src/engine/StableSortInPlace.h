// A stable sort of a short list in place, for what a frame orders (cameras by depth, canvases by
// their sorting order): std::stable_sort takes a buffer from the heap each time.
//
//   StableSortInPlace(cameras, [](Camera* a, Camera* b) { return a->depth < b->depth; });
#pragma once

#include <utility>
#include <vector>

namespace engine {

// Insertion sort: equal elements keep their order; quadratic, so for lists of tens at most.
template <typename T, typename Less>
void StableSortInPlace(std::vector<T>& items, Less less) {
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
    }
}

}  // namespace engine
