#include "data/RowOrder.h"

#include <algorithm>

RowOrder OrderRowsByKey(const std::vector<uint64_t>& keys) {
    struct Place {
        uint64_t key;
        size_t row;  // position in file order
    };
    std::vector<Place> order;
    order.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order.push_back({keys[i], i});
    std::stable_sort(order.begin(), order.end(), [](const Place& a, const Place& b) { return a.key < b.key; });

    // The first repetition in file order: within a run of one key the second place is
    // that key's first repetition.
    RowOrder result;
    size_t end = keys.size();
    for (size_t i = 1; i < order.size(); ++i)
        if (order[i].key == order[i - 1].key && order[i].row < end && (i < 2 || order[i - 2].key != order[i].key)) {
            end = order[i].row;
            result.repeated = order[i].key;
        }

    result.positions.reserve(std::min(end, keys.size()));
    for (const Place& p : order)
        if (p.row < end) result.positions.push_back(p.row);
    return result;
}
