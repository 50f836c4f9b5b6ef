/*
 * Clears a part slot's state and gives back what it holds. Resetting the wanted state and
 * releasing the loaded instances are separate steps, so a slot can be given new wishes while its
 * old part is still shown.
 */
#include "presentation/appearance/PartInfo.h"

#include "platform/BundleAssets.h"
#include "platform/GameObject.h"
#include "resources/AssetBundleRefHolder.h"

namespace {
// Gives the holder's instance back, destroys the holder component and forgets both.
void ReleaseHolder(plaf::Ref<AssetBundleRefHolder>& holder, std::string& res) {
    AssetBundleRefHolder* held = holder.Get();
    // Without a live holder the path stays as it is.
    if (!held) return;
    held->UnLoadAssetBundle();
    plaf::GameObject::Destroy(held);
    holder = {};
    res.clear();
}
} // namespace

void FashionPartInfo::ResetData() {
    strengthenLv = 0;
    IsSuit = false;
    IsExcellent = false;
    waitRes.clear();
    waitRes15.clear();
}

void FashionPartInfo::DestroyPart() {
    ReleaseHolder(refHolder, res);
    if (material) {
        material->Destroy();
        material.reset();
    }
}

void FashionPartInfo::Destroy15() { ReleaseHolder(refHolder15, res15); }
