// The follower elf of one player model: reads the elf row of the equipped guard-pet item,
// loads the elf's model under a root object and places the root on the model's "ELve" node or
// in the world, with a ClientShow_ElvesController on it. Owned by the model assembler.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "presentation/appearance/ClientShow_ElvesController.h"
#include "resources/LoadFinishedProcessor.h"

class AssetBundleRefHolder;
class CharPrototype;
class ElfConfig;
class UnitController;
namespace plaf {
class GameObject;
}

class ClientShow_ElvesLoader {
public:
    static constexpr const char* kRootPrefix = "ClientShow_ElveRoot_";
    static constexpr const char* kAttachNode = "ELve";

    ClientShow_ElvesLoader();
    ~ClientShow_ElvesLoader();  // UnloadElve(true)
    ClientShow_ElvesLoader(const ClientShow_ElvesLoader&) = delete;
    ClientShow_ElvesLoader& operator=(const ClientShow_ElvesLoader&) = delete;

    uint32_t m_elveItemID = 0;  // 0: none
    plaf::Ref<plaf::GameObject> m_elveRoot;
    plaf::Ref<ClientShow_ElvesController> m_elveController;
    plaf::Ref<AssetBundleRefHolder> m_elveBundleHolder;
    const CharPrototype* m_charProto = nullptr;
    const ElfConfig* m_elfCfg = nullptr;
    std::function<void()> m_cb;  // when the model has loaded

    // `roleModel`: the model's skeleton; `name`: the owner's id (low 32 bits in decimal, or
    // ""); `itemID`: the equipped guard-pet item, 0 for none. True when a model load started.
    bool LoadElve(UnitController* owner, uint32_t itemID, plaf::GameObject* roleModel, const std::string& name,
                  std::function<void()> onLoadFinish);
    void UnloadElve(bool destoryRoot);
    void ResetElfControllerData(UnitController* owner, plaf::GameObject* roleModel);
    void Init(const std::string& name);
    void SetAttachPointByShowType(ClientShow_ElvesShowType showType, plaf::GameObject* roleModel, UnitController* owner,
                                  const plaf::Vector3& offset);
    void OnElveLoadFinished(const LoadedObject& obj, LoadFinishedProcessor& _params);
    void OnElveLoadFailed(LoadFinishedProcessor& _params);

private:
    // Each started load's number; a completion of an older one (or after the loader is gone)
    // is dropped.
    std::shared_ptr<uint64_t> mLoadSerial = std::make_shared<uint64_t>(0);
};
