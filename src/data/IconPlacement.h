// Putting sprites into atlases through the icon set.
#pragma once

#include <string>

namespace plaf { class Sprite; }

namespace iconplace {

// The sprite's atlas becomes the one the icon set names for its sprite name (none: no atlas).
void SetAtlasFromIconSet(plaf::Sprite& sprite);
// Sets the sprite's name (`name` reduced to its file stem) and finds its atlas: the current
// atlas when it holds the name, else the icon set's, loading the icon atlases once when the
// icon set knows none.
void PutSpriteByName(plaf::Sprite& sprite, const std::string& name);

} // namespace iconplace
