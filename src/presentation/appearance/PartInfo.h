// The state of one part slot of an assembled player model: the forge level, suit and
// excellent flags of the item worn there, the part and "+15" overlay templates loaded and to
// load, the instances that show them and the part's own material copy (made by the merge).
// The model assembler keeps one record per model part; the mesh merging reads the instances
// and writes the material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ObjectRef.h"

class AssetBundleRefHolder;
namespace plaf {
class Material;
}

struct FashionPartInfo {
    uint32_t strengthenLv = 0;
    bool IsSuit = false;
    bool IsExcellent = false;
    // The path of the loaded part template, and the path to load next.
    std::string res;
    std::string waitRes;
    // The same for the "+15" overlay.
    std::string res15;
    std::string waitRes15;
    std::shared_ptr<plaf::Material> material;
    // Holders of the part and overlay instances (AssetBundleRefHolder::AssetInsGameObject).
    plaf::Ref<AssetBundleRefHolder> refHolder;
    plaf::Ref<AssetBundleRefHolder> refHolder15;

    // Forge level 0, both flags off, nothing to load; the loaded parts and holders stay.
    void ResetData();
    // Releases the part instance and its holder (`res` becomes ""), and destroys the material.
    void DestroyPart();
    // Releases the overlay instance and its holder (`res15` becomes "").
    void Destroy15();
};
