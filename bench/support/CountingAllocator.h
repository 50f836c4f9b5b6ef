// Heap allocations counted by the benchmark programs: linking this helper replaces the global
// allocation functions with counting ones (malloc and free underneath).
#pragma once

#include <cstdint>

namespace benchalloc {

// Every operator new (plain and array) made so far by any thread of the program.
int64_t Count();

} // namespace benchalloc
