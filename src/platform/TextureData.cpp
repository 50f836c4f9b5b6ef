#include "platform/TextureData.h"

#include <algorithm>

namespace plaf {

bool UIAtlasData::HasSprite(const std::string& name) const {
    return std::find(spriteNames.begin(), spriteNames.end(), name) != spriteNames.end();
}

} // namespace plaf
