/*
 * Starts and undoes bundle loads of models, and picks the model id for an equipped item. StartLoad
 * builds a LoadFinishedGameObject request and hands it to ResourceManager; when the result is no
 * longer wanted, ReleaseLoad takes that request and the loaded object back apart. Nothing is kept
 * here between calls.
 */
#include "world/ModelLoads.h"

#include <memory>
#include <string>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ItemKindRows.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "world/Unit.h"

namespace modelloads {

void ReleaseLoad(const LoadedObject& obj, LoadFinishedProcessor& params) {
    // The cast is unchecked, so params must be a LoadFinishedGameObject, as the request made by
    // StartLoad is.
    if (AssetBundleRefHolder* holder = static_cast<LoadFinishedGameObject&>(params).mAssetBundleRefHolder.Get())
        holder->UnLoadAssetBundle();
    if (obj.gameObject) plaf::GameObject::Destroy(obj.gameObject);
}

bool StartLoad(uint32_t modelId, plaf::GameObject* holder, LoadFinishedProcessor::LoadFinishedCallback callback,
               const char* who) {
    ResourceManager* resources = ResourceManager::Instance();
    // Without a ResourceManager the path stays empty too, so the one test below covers both cases
    // and resources is not null after it.
    std::string path = resources ? resources->GetBundlePath(modelId) : std::string();
    if (path.empty()) {
        plaf::Log::Warning(std::string(who) + ": no bundle for the model " + std::to_string(modelId));
        return false;
    }
    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = holder;
    request->assetBundleName = path;
    request->assetName = ResourceLookups::FileNameWithoutExtension(path);
    request->_callBack = std::move(callback);
    resources->LoadObjectBundle(path, request->assetName, request);
    return true;
}

uint32_t WeaponModel(const Unit& unit, uint32_t cell, uint32_t fallback) {
    auto itemId = static_cast<uint32_t>(unit.GetS32Value(cell));
    if (itemId == 0) return fallback;
    const ItemEquipPrototype* item = DBMgr::Instance().tblItemEquipPrototype->GetEntry(itemId);
    // Only the first entry counts: an itemModel of {0, 12} gives the fallback, not 12.
    if (!item || item->itemModel.empty() || item->itemModel[0] == 0) return fallback;
    return item->itemModel[0];
}

} // namespace modelloads
