// The display rows an attribute page lists for a career: the display rows from the key
// page x 1,000,000 + career x 10,000 on, while their career and page match.
#pragma once

#include <cstdint>
#include <vector>

class AttrDisplay;

namespace AttrDisplayRows {
std::vector<const AttrDisplay*> Rows(uint32_t page, uint32_t career);
}
