// The data of the UI toolkit's texture widget and atlas (the widgets build on them).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/BundleAssets.h"
#include "platform/ComponentFactory.h"

namespace plaf {

class UITextureData : public Component {
public:
    int width = 100;
    int height = 100;
    std::shared_ptr<Texture2D> mainTexture;  // set by code
};

class UIAtlasData : public Component {
public:
    std::vector<std::string> spriteNames;
    std::string materialName;
    bool HasSprite(const std::string& name) const;
};

} // namespace plaf
