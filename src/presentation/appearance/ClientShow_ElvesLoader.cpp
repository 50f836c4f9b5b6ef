/*
 * Shows one elf model at a time for an item, loading it asynchronously under a root object that
 * outlives a change of item. LoadElve drops the previous elf, reads the config and prototype rows,
 * places the root and then requests the bundle. The completion either keeps the bundle holder,
 * enables the controller and runs the stored callback, or on failure tears everything down. Both
 * completions check a shared serial that UnloadElve and each new load advance, so a result that
 * arrives late cannot touch the current elf.
 */
#include "presentation/appearance/ClientShow_ElvesLoader.h"

#include "app/AppGame.h"
#include "app/PlafHelper.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ResourceRows.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "resources/AssetBundleRefHolder.h"
#include "resources/LoadFinishedGameObject.h"
#include "resources/ResourceLookups.h"
#include "resources/ResourceManager.h"
#include "world/ModelLoads.h"
#include "world/UnitController.h"

namespace {

// Components absent from the row read as 0, so an elfoffset of {0.5, 1.2} gives (0.5, 1.2, 0).
plaf::Vector3 OffsetOf(const ElfConfig& cfg) {
    const auto at = [&cfg](size_t i) { return i < cfg.elfoffset.size() ? cfg.elfoffset[i] : 0.0f; };
    return {at(0), at(1), at(2)};
}

} // namespace

ClientShow_ElvesLoader::ClientShow_ElvesLoader() = default;

ClientShow_ElvesLoader::~ClientShow_ElvesLoader() { UnloadElve(true); }

bool ClientShow_ElvesLoader::LoadElve(UnitController* owner, uint32_t itemID, plaf::GameObject* roleModel,
                                      const std::string& name, std::function<void()> onLoadFinish) {
    // The same item is only placed again on the possibly new skeleton. The new onLoadFinish is
    // discarded here, so a load still running reports through the callback stored when it began.
    if (itemID == m_elveItemID) {
        if (itemID != 0) ResetElfControllerData(owner, roleModel);
        return false;
    }
    // Going from one elf to another keeps the root for reuse; taking the item off destroys it.
    // This must run before the new id is stored, because UnloadElve sets m_elveItemID to 0.
    UnloadElve(itemID == 0);
    if (itemID == 0) return false;
    m_cb = std::move(onLoadFinish);
    Init(name);
    m_elveItemID = itemID;
    m_elfCfg = DBMgr::Instance().tblElfConfig->GetEntry(itemID);
    if (!m_elfCfg) {
        // Nothing to show; a later call with the same item tries again.
        m_elveItemID = 0;
        return false;
    }
    if (static_cast<ClientShow_ElvesShowType>(m_elfCfg->itemAttach) == ClientShow_ElvesShowType::None) return false;
    m_charProto = DBMgr::Instance().tblCharPrototype->GetEntry(m_elfCfg->modelId);
    ResourceManager* resources = ResourceManager::Instance();
    const std::string path = m_charProto && resources ? resources->GetBundlePath(m_charProto->modelId) : std::string();
    // An empty path covers a missing prototype row, a missing resource manager and a model without
    // a bundle. UnloadElve also resets the item id, so the next call with this item makes a fresh
    // attempt.
    if (path.empty()) {
        plaf::Log::Error("ClientShow_ElvesLoader: no model to load for the elf of item " + std::to_string(itemID));
        UnloadElve(true);
        return false;
    }
    // Needs m_elfCfg and m_charProto already set, since the offset, show type and scale come from
    // them.
    ResetElfControllerData(owner, roleModel);

    auto request = std::make_shared<LoadFinishedGameObject>();
    request->_holder = m_elveRoot.Get();
    request->assetBundleName = path;
    request->assetName = ResourceLookups::FileNameWithoutExtension(path);
    // For a first load UnloadElve has moved the counter from 0 to 1 and this makes it 2. Switching
    // items before completion moves it to 3 and then 4, so the first completion compares 2 with 4.
    const uint64_t serial = ++*mLoadSerial;
    // The counter is owned by the loader alone, so once lock() fails the callbacks return before
    // using `this`.
    std::weak_ptr<uint64_t> token = mLoadSerial;
    request->_callBack = [this, token, serial](const LoadedObject& obj, LoadFinishedProcessor& params) {
        auto current = token.lock();
        // A late success still carries a loaded object and has to be released; a late failure
        // below is simply ignored.
        if (!current || *current != serial) return modelloads::ReleaseLoad(obj, params);
        OnElveLoadFinished(obj, params);
    };
    request->_callBackFail = [this, token, serial](LoadFinishedProcessor& params) {
        auto current = token.lock();
        if (current && *current == serial) OnElveLoadFailed(params);
    };
    resources->LoadObjectBundle(path, request->assetName, request);
    return true;
}

void ClientShow_ElvesLoader::Init(const std::string& name) {
    if (!m_elveRoot) {
        plaf::GameObject* root = plaf::GameObject::Create();
        m_elveRoot = root;
        m_elveController = root->AddComponent<ClientShow_ElvesController>();
        // Armed but still while the model loads.
        if (m_elveController) m_elveController->SetEnabled(false);
    }
    m_elveRoot->SetName(kRootPrefix + name);
}

void ClientShow_ElvesLoader::ResetElfControllerData(UnitController* owner, plaf::GameObject* roleModel) {
    if (!m_elfCfg) return;
    const plaf::Vector3 offset = OffsetOf(*m_elfCfg);
    const auto showType = static_cast<ClientShow_ElvesShowType>(m_elfCfg->itemAttach);
    SetAttachPointByShowType(showType, roleModel, owner, offset);
    if (ClientShow_ElvesController* controller = m_elveController.Get())
        controller->SetBaseInfo(showType, owner, m_charProto, m_elfCfg, offset);
}

// LocateOnPlayer hangs the root on the model's node with a local offset. The two follow types put
// it under the unit root and turn the offset by the owner's rotation: an unrotated owner at (10,
// 0, 5) with offset (1, 0, 0) places it at (11, 0, 5). The early returns leave scale and rotation
// as they were.
void ClientShow_ElvesLoader::SetAttachPointByShowType(ClientShow_ElvesShowType showType, plaf::GameObject* roleModel,
                                                      UnitController* owner, const plaf::Vector3& offset) {
    plaf::GameObject* root = m_elveRoot.Get();
    if (!root) return;
    const float scale = m_charProto ? m_charProto->modelScale : 1.0f;
    plaf::Transform& t = root->GetTransform();
    switch (showType) {
    case ClientShow_ElvesShowType::LocateOnPlayer: {
        plaf::GameObject* node = roleModel ? PlafHelper::Find(roleModel, kAttachNode) : nullptr;
        if (!node) {
            plaf::Log::Error(std::string("ClientShow_ElvesLoader: no \"") + kAttachNode + "\" node on the model of " +
                             root->Name());
            return;
        }
        root->SetParent(node, false);
        t.SetLocalPosition(offset);
        break;
    }
    case ClientShow_ElvesShowType::FollowPlayer_rotateAround:
    case ClientShow_ElvesShowType::FollowPlayer_moveItself: {
        root->SetParent(AppGame::UnitRoot(), true);
        if (owner) {
            const plaf::Transform& ownerT = owner->GetTransform();
            t.SetPosition(ownerT.Position() + plaf::Rotate(ownerT.Rotation(), offset));
        }
        break;
    }
    default: plaf::Log::Error("cant reach here ! "); return;
    }
    t.SetLocalScale({scale, scale, scale});
    t.SetLocalRotation({});
}

void ClientShow_ElvesLoader::OnElveLoadFinished(const LoadedObject&, LoadFinishedProcessor& _params) {
    // The cast relies on LoadElve having created the request as a LoadFinishedGameObject. Keeping
    // the holder is what lets UnloadElve release the bundle later.
    m_elveBundleHolder = static_cast<LoadFinishedGameObject&>(_params).mAssetBundleRefHolder;
    if (ClientShow_ElvesController* controller = m_elveController.Get()) controller->SetEnabled(true);
    if (m_cb) m_cb();
}

void ClientShow_ElvesLoader::OnElveLoadFailed(LoadFinishedProcessor&) {
    // Log before unloading, which resets the id to 0. The stored callback is not run on failure.
    plaf::Log::Error("load elve failed : " + std::to_string(m_elveItemID));
    UnloadElve(true);
}

void ClientShow_ElvesLoader::UnloadElve(bool destoryRoot) {
    m_elveItemID = 0;
    // Invalidates any load still in flight, even when no model has arrived yet.
    ++*mLoadSerial;
    // The controller is stopped and loses its owner and row pointers before the model's bundle
    // goes away.
    if (ClientShow_ElvesController* controller = m_elveController.Get()) {
        controller->SetEnabled(false);
        controller->SetBaseInfo(ClientShow_ElvesShowType::None, nullptr, nullptr, nullptr, {});
    }
    if (AssetBundleRefHolder* holder = m_elveBundleHolder.Get()) {
        holder->UnLoadAssetBundle();
        plaf::GameObject::Destroy(holder);
    }
    m_elveBundleHolder = nullptr;
    if (destoryRoot) {
        if (plaf::GameObject* root = m_elveRoot.Get()) plaf::GameObject::Destroy(root);
        m_elveRoot = nullptr;
        m_elveController = nullptr;
    }
}
