/*
 * Collects distinct character cells and doubles the texture side until they fit.
 */
#include "platform/ui/DynamicFont.h"

#include <algorithm>

#include "platform/ui/UiTypes.h"

namespace plaf {

void DynamicFont::RequestCharactersInTexture(const std::string& text, int size, FontStyle style) {
    if (size <= 0) return;
    for (char32_t c : DecodeUiText(text)) mCells.emplace(c, size, style);
    mCellSize = std::max(mCellSize, size);
    // Size 100 in side 256 gives 2 x 2 cells; a fifth character needs 512.
    auto fits = [this] {
        const long long perRow = mSide / mCellSize;
        return perRow * perRow >= static_cast<long long>(mCells.size());
    };
    while (!mCells.empty() && !fits()) mSide *= 2;
}

} // namespace plaf
