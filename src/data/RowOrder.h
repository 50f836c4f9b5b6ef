// The key order of a table's rows, computed on the keys alone so that the sorting code is
// compiled once for every row class (SortedRows, the dump of a Hash table).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct RowOrder {
    std::vector<size_t> positions;     // file positions of the rows kept, in ascending key order
    std::optional<uint64_t> repeated;  // the key whose repetition ended the rows, if one did
};

// The rows of `keys` (one key per row, in file order) sorted by key, stable: rows of one key
// keep their file order. A key may appear once: when one repeats, the rows from its first
// repetition in file order on are left out, as if the file had ended there.
RowOrder OrderRowsByKey(const std::vector<uint64_t>& keys);
