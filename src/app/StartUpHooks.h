// What the start-up component (AppStart) calls in subsystems built after the core. An
// empty slot does nothing; the start video and the hot-fix step complete at once when
// their slot is empty, so start-up goes on without them.
#pragma once

#include <functional>
#include <string>

#include "platform/HookSlot.h"

namespace plaf {
class Component;
class GameObject;
}

struct StartUpHooks : plaf::HookGroupOf<StartUpHooks> {
    StartUpHooks() : HookGroupOf("StartUpHooks") {}

    HOOK_SLOT(InitPersistentPath, void());                                 // ResourcePath::InitPersistentPath
    // ResourcePath::GetPersistentFileURI (config.ini); empty: the storage folder's file
    HOOK_SLOT(PersistentFileURI, std::string(const std::string& fileName));
    HOOK_SLOT(PlayStartVideo, void(std::function<void()> onEnd));          // empty: no video
    HOOK_SLOT(ShowHotFixObject, void(bool visible));                      // the object carrying Pachu_Manager
    HOOK_SLOT(LoadHotFixPatch, void());                                    // Pachu_Manager::LoadHotFixPatch
    HOOK_SLOT(StartHotFix, void(std::function<void()> onEnd));             // Pachu_Manager::StartHotFix
    HOOK_SLOT(GenericBinaryHelperInit, void());                            // GenericBinaryHelper::DoInit
    HOOK_SLOT(AddPackageFileList, void(plaf::GameObject& startObject));    // the AndroidApKFiles component
    HOOK_SLOT(CreateCustomTexture2DMgr, void());                           // CustomTexture2DMgr::CreateInstance
    // The long-lived managers, each added to the start-up object, in this order (AppGame
    // goes between the device statistics and the resource manager).
    HOOK_SLOT(AddDeviceStatistics, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddResourceManager, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddEffectManager, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddSpellEffectManager, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddCoolDownMgr, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddQualityController, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddDownLoadManager, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddBubblingBoxManager, void(plaf::GameObject& startObject));
    HOOK_SLOT(AddWebRequestHelper, void(plaf::GameObject& startObject));
    HOOK_SLOT(AsyncLoadInitTexts, void(plaf::Component& host));            // DataManager::AsyncLoadInitTexts
};
HOOK_GROUP_EXTERN(StartUpHooks);
